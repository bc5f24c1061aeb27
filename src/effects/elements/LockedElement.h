#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
}

namespace effects {

// A lock on an element (a chest, a door). Touching it tells the hero why it stays shut;
// "Unlock" fires `unlockEvent` on the element, whose other components open it, and the lock
// is gone. An entrance opens only from below its top row or from one of its own squares.
class LockedElement : public world::GameComponent {
 public:
  std::string lockedMessageId;
  std::string unlockEvent;
  bool isAnEntrance = false;

  bool IsAnEntrance() const { return isAnEntrance; }

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<LockedElement>& f) {
    f.add("lockedMessageId", &LockedElement::lockedMessageId)
        .add("unlockEvent", &LockedElement::unlockEvent)
        .add("isAnEntrance", &LockedElement::isAnEntrance);
  }

 private:
  void ShowLockedMessage(const world::InGameEntity* actor) const;
  bool MayOpenFrom(const world::InGameEntity* actor, const world::InGameEntity* element) const;
  void Open(world::InGameEntity* actor);

  bool opened_ = false;
};

}  // namespace effects
