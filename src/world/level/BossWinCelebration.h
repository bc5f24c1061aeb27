#pragma once
#include "engine/objects/Handle.h"
#include "engine/time/Routine.h"
#include "world/GameContext.h"
#include "world/core/GameComponent.h"

namespace world {

class InGameEntity;

// The moment after a boss falls: the music stops and the hero waits, the boss chest shows
// itself with the victory sound after 0.5 s, and 1 s later the environment's music plays
// again (unless the award stage has begun, with music of its own) and the hero is free. It
// lives on an object of its own, so neither the end of the board nor a change of music can cut
// it short and leave the hero waiting for ever; it ends with the run's scene.
class BossWinCelebration : public GameComponent {
 public:
  static constexpr double kChestDelay = 0.5;
  static constexpr double kMusicDelay = 1.0;

  bool OnEvent(const std::string&, EventArgs*) override { return false; }

  // Starts on a new object; the chest is none on the award stage.
  static void Start(InGameEntity* hero, engine::Object* chest);

 protected:
  void onDestroy() override;

 private:
  engine::Routine Celebrate();
  void ShowChest();
  void Release();
  void End();

  GameContextHandle context_;
  engine::Handle<InGameEntity> hero_;
  engine::Handle<engine::Object> chest_;
  bool holding_ = false;
};

}  // namespace world
