#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Template.h"
#include "world/level/LevelTemplate.h"

namespace world {

// What the level progression reads of a boss: the "Boss" record of its character template,
// read without creating the boss (its stage templates and the award stage after the last boss).
struct BossData {
  std::string id;
  // The language key of its name.
  std::string bossNameId;
  std::vector<LevelTemplatePtr> bossLevels;
  LevelTemplatePtr awardLevel;

  const std::vector<LevelTemplatePtr>& BossLevels() const { return bossLevels; }
  const LevelTemplatePtr& AwardLevel() const { return awardLevel; }

  // None (logged, naming the boss) without a template or without a "Boss" record. Boss level
  // paths that do not load are logged and left out.
  static std::shared_ptr<const BossData> FromTemplate(const std::string& bossId,
                                                      const std::shared_ptr<const engine::Template>& prefab);
};

}  // namespace world
