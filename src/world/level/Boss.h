#pragma once
#include <string>
#include <vector>

#include "world/core/GameComponent.h"

namespace world {

// The boss of a character template: its name and portrait, the level templates of its stages
// and the award stage that follows it when it is the run's last. The level progression reads
// these from the template (BossData) without creating the boss.
class Boss : public GameComponent {
 public:
  std::string bossNameId;
  std::string sprite;
  // Content paths of level templates.
  std::vector<std::string> bossLevels;
  std::string awardLevel;

  bool OnEvent(const std::string&, EventArgs*) override { return false; }

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("bossNameId", &Boss::bossNameId)
        .add("sprite", &Boss::sprite)
        .add("bossLevels", &Boss::bossLevels)
        .add("awardLevel", &Boss::awardLevel);
  }
};

}  // namespace world
