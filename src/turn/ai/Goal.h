#pragma once
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace world {
class GridWorld;
class InGameEntity;
}  // namespace world

namespace turn {

// Something a computer character pursues. Goals sit on the character's object, receive no
// events and are asked by its brain, in turn, to act.
class Goal : public engine::Component {
 public:
  // A finished goal that is destructible is removed from the object.
  virtual bool IsDestructible() { return true; }
  virtual bool Finished() = 0;
  // True when the goal did something.
  virtual bool TakeAction() = 0;

  world::InGameEntity* Entity();
  // The board the character stands on, none when it stands nowhere.
  world::GridWorld* Board();

 protected:
  void awake() override;

 private:
  engine::Handle<world::InGameEntity> entity_;
};

}  // namespace turn
