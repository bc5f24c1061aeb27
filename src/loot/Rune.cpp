/*
 * Applies a rune either when it is picked up or when its owner uses it from the inventory. Both
 * events lead to Effect, which opens the hero's screen or falls back to IAUse; that raises a
 * random loot and then consumes the rune. The fromItemInventory flag travels the whole way,
 * because a carried rune and one on the board are removed differently.
 */
#include "loot/Rune.h"

#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "loot/LootList.h"
#include "loot/LootScreens.h"
#include "loot/Upgradable.h"
#include "loot/carriers/ItemCarrier.h"
#include "services/Lang.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace loot {

bool Rune::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "PickUp")
    Effect(args ? args->get<world::InGameEntity>(0) : nullptr, false);
  else if (eventId == "UseItem" && Owner())
    Effect(Owner(), true);
  return false;
}

std::string Rune::EffectDescription() { return services::Lang::Str("rune_effect"); }

void Rune::Effect(world::InGameEntity* entity, bool fromItemInventory) {
  if (!entity) return;
  // The hero chooses on the rune screen, which releases him when it closes; without one his
  // rune works as anyone else's, so the run goes on.
  if (entity == world::GameContext::instance().Hero() && LootScreens::ShowRuneUpgrade) {
    entity->SetIsAnimated(true);
    if (LootScreens::ShowRuneUpgrade(*this, fromItemInventory)) return;
    // The screen did not open, so nothing else would release the hero.
    entity->SetIsAnimated(false);
  }
  IAUse(entity, fromItemInventory);
}

void Rune::IAUse(world::InGameEntity* entity, bool fromItemInventory) {
  auto list = std::make_shared<LootList>();
  // The list is shared with the event's listeners, which fill it before FireEvent returns.
  entity->FireEvent("GetUpgradableLoots", world::EventArgs(list));
  if (!list->loots.empty()) {
    // The upper bound is excluded: three loots give an index of 0, 1 or 2.
    const int index = engine::Random::shared().range(0, static_cast<int>(list->loots.size()));
    Loot* chosen = list->loots[index].get();
    auto* upgradable = chosen ? chosen->getComponent<Upgradable>() : nullptr;
    if (upgradable && upgradable->IsUpgradable()) upgradable->Upgrade(true);
  }
  // The rune is spent even when no loot could be raised.
  Consume(entity, fromItemInventory);
}

void Rune::Consume(world::InGameEntity* entity, bool fromItemInventory) {
  if (fromItemInventory) {
    if (auto* carrier = entity->object()->getComponentInParent<ItemCarrier>()) carrier->ItemUsed(this);
    return;
  }
  TakeOffSquare();
  object()->destroy();
}

void Rune::TakeOffSquare() {
  world::InGameEntity* self = Entity();
  if (!self) return;
  // The loot slot is freed before the object is destroyed.
  if (world::Square* square = self->CurrentSquare()) square->Vacate(world::Slot::Loot, self);
  self->SetCurrentSquare(nullptr);
}

}  // namespace loot
