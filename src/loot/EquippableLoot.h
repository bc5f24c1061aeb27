#pragma once
#include <string>

#include "loot/Loot.h"

namespace world {
class Entity;
}

namespace loot {

// A kind that a carrier takes and that passes the events its holder receives on to the other
// components of the loot (its effects and modifiers).
class EquippableLoot : public Loot {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  // Asks the picker's carrier of this kind to take it ("PickUpRing" [ring]).
  void PickUp(world::Entity* picker);
  // The carrier type that takes it: "Ring", "OffHandItem"...
  virtual std::string CarrierType() const = 0;

 protected:
  // The event this kind keeps from its loot's other components.
  virtual bool Withholds(const std::string& eventId) const { return eventId == "RunicUpgrade"; }
  // A kind's own answer to an event before it is passed on (weapons and spells have some);
  // it is OR-ed with the answers of the loot's other components.
  virtual bool Handle(const std::string&, world::EventArgs*) { return false; }

 private:
  void AddIfUpgradable(world::EventArgs* args);
  bool PassOn(const std::string& eventId, world::EventArgs* args);
};

}  // namespace loot
