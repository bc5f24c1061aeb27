#pragma once
#include <string>

#include "engine/objects/Component.h"
#include "world/core/EventArgs.h"

namespace world {

class Entity;

// Base of every behaviour attached to a board object. Components of one object talk through
// the events fired on its Entity. `args` is null when the event was fired without a list.
class GameComponent : public engine::Component {
 public:
  ~GameComponent() override;
  // True when the component handled the event or acted on it.
  virtual bool OnEvent(const std::string& eventId, EventArgs* args) = 0;
  // Texts the interface shows for the component.
  virtual std::string EffectDescription() { return ""; }
  virtual std::string RunicUpgradeDescription() { return ""; }

  Entity* entity() const;
};

}  // namespace world
