/*
 * Turns the events a loot hears into a request to the picker's carrier and a round of calls to the
 * loot's other components. "PickUp" becomes, for an item, "PickUpItem" fired on the picker with
 * this loot as argument. The kind answers through Handle first, then PassOn asks the rest unless
 * Withholds keeps the event back.
 */
#include "loot/EquippableLoot.h"

#include "engine/objects/Object.h"
#include "loot/LootList.h"
#include "loot/Upgradable.h"
#include "world/core/Entity.h"

namespace loot {

bool EquippableLoot::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "PickUp")
    PickUp(args ? args->get<world::Entity>(0) : nullptr);
  else if (eventId == "GetUpgradableLoots")
    AddIfUpgradable(args);
  const bool handled = Handle(eventId, args);
  // A withheld event still went through Handle, so the kind's own answer is returned.
  if (Withholds(eventId)) return handled;
  return PassOn(eventId, args) || handled;
}

void EquippableLoot::PickUp(world::Entity* picker) {
  if (picker) picker->FireEvent("PickUp" + CarrierType(), world::EventArgs(this));
}

void EquippableLoot::AddIfUpgradable(world::EventArgs* args) {
  auto* list = args ? args->get<LootList>(0) : nullptr;
  auto* upgradable = object()->getComponent<Upgradable>();
  if (list && upgradable && upgradable->IsUpgradable()) list->loots.emplace_back(this);
}

bool EquippableLoot::PassOn(const std::string& eventId, world::EventArgs* args) {
  // The call stands left of the || so that an earlier true cannot cut it short. Skipping this
  // component keeps OnEvent from calling itself without end.
  bool answered = false;
  // Fetched afresh: a component may leave or arrive while the event goes round.
  for (auto* component : object()->getComponents<world::GameComponent>())
    if (component != this) answered = component->OnEvent(eventId, args) || answered;
  return answered;
}

}  // namespace loot
