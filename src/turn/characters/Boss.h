#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
}

namespace turn {

// A boss: its name and portrait, the level templates of its stages and the award stage that
// follows it when it is the run's last (the level progression reads these from the template).
// It grows stronger with every boss the run has beaten, and its death clears the stage of
// hostile creatures and records the win.
class Boss : public world::GameComponent {
 public:
  std::string bossNameId;
  std::string sprite;
  // Content paths of level templates.
  std::vector<std::string> bossLevels;
  std::string awardLevel;

  std::string BossName() const;
  const std::vector<std::string>& BossLevels() const { return bossLevels; }
  const std::string& AwardLevel() const { return awardLevel; }

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("bossNameId", &Boss::bossNameId)
        .add("sprite", &Boss::sprite)
        .add("bossLevels", &Boss::bossLevels)
        .add("awardLevel", &Boss::awardLevel);
  }

 private:
  void Spawn();
  void Death();
  void ClearHostileCreatures(world::InGameEntity& self);
  void DestroyElementsUnder(world::InGameEntity& self);
  void RecordTheWin(world::InGameEntity& self);
};

}  // namespace turn
