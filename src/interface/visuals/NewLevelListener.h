#pragma once
#include "engine/base/Vector.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Signal.h"

namespace world {
class InGameEntity;
class Square;
}

namespace interface {

// Base of the dressings that react to each new stage: they hear the game controller's
// OnNewLevel while enabled only.
class NewLevelListener : public engine::Component {
 protected:
  void onEnable() override;
  void onDisable() override;
  virtual void OnNewLevel() = 0;

  // The board object this dressing belongs to, and the square it stands on; none when off a board.
  world::InGameEntity* Entity() const;
  world::Square* EntitySquare() const;
  bool OnTopRow() const;
  bool OnBottomRow() const;
  // On a screen 0.5 wide for 1 high or taller (18:9 and up), the object takes that scale.
  void ScaleOnTallScreen(engine::Vec3 scale18_9);

  static constexpr float kTallAspect = 0.5f;

 private:
  engine::ScopedConnection<> newLevel_;
};

}  // namespace interface
