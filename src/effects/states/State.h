#pragma once
#include <optional>
#include <string>

#include "engine/objects/Handle.h"
#include "engine/objects/Object.h"
#include "engine/objects/Signal.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
class Square;
}

namespace effects {

// A status an effect puts on a board object at run time. It acts once at the end of every
// computer turn while it is enabled, and ends by destroying its animation and itself.
class State : public world::GameComponent {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  // Called by whoever adds the state, right after adding it.
  virtual void OnStateAdded() = 0;

  // Attaches a new state of the kind to the object and starts it.
  template <class S>
  static S* Add(engine::Object& target) {
    S* state = target.addComponent<S>();
    state->OnStateAdded();
    return state;
  }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  // One end of a computer turn.
  virtual void OnEndIATurn() = 0;

  void End();
  world::InGameEntity* Bearer() const;
  engine::Object* Animation() const { return animation_.get(); }
  // The animation of that id under the object, `height` above its position; none when it is
  // unknown or, with onlyOnHeroBoard, when the object is not on the hero's board.
  engine::Object* PlayAnimation(const std::string& id, float height, bool onlyOnHeroBoard);
  // The animation's particles draw just in front of the object's sprite, one order each.
  void SortParticlesAboveSprite() const;
  static std::optional<std::string> RegisteredSprite(const std::string& id);

 private:
  engine::ScopedConnection<> endIATurn_;
  engine::Handle<engine::Object> animation_;
};

}  // namespace effects
