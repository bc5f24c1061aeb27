/*
 * Reads a boss's stages straight from its template's JSON. A missing template or record gives
 * null, while a missing or mistyped field only leaves its member empty, so callers must expect a
 * boss without levels or award.
 */
#include "world/level/BossData.h"

#include "engine/base/Log.h"

namespace world {

std::shared_ptr<const BossData> BossData::FromTemplate(
    const std::string& bossId, const std::shared_ptr<const engine::Template>& prefab) {
  if (!prefab) {
    engine::Log::error("Boss " + bossId + " has no template: its stage is an ordinary one");
    return nullptr;
  }
  const nlohmann::json* record = prefab->component("Boss");
  if (!record) {
    engine::Log::error("Boss " + bossId + " has no Boss component: its stage is an ordinary one");
    return nullptr;
  }
  auto boss = std::make_shared<BossData>();
  boss->id = bossId;
  if (auto name = record->find("bossNameId"); name != record->end() && name->is_string())
    boss->bossNameId = name->get<std::string>();
  if (auto levels = record->find("bossLevels"); levels != record->end() && levels->is_array()) {
    // Order is kept but gaps close: if the second of three paths fails to load, the third becomes
    // the second level.
    for (const auto& path : *levels)
      if (path.is_string())
        if (auto level = LevelTemplate::Load(path.get<std::string>())) boss->bossLevels.push_back(level);
  }
  // An empty path means no award stage, so no load is tried and awardLevel stays null.
  if (auto award = record->find("awardLevel"); award != record->end() && award->is_string() &&
                                               !award->get<std::string>().empty())
    boss->awardLevel = LevelTemplate::Load(award->get<std::string>());
  return boss;
}

}  // namespace world
