/*
 * Decides whether a character takes the loot it stands on, and plugs that rule into the character
 * hooks through Install. A loot that the character's collector refuses, or that has no matching
 * carrier, is left alone.
 */
#include "loot/PNJLootChoice.h"

#include "engine/objects/Object.h"
#include "loot/Loot.h"
#include "loot/LootCarrierHelper.h"
#include "loot/LootCollector.h"
#include "loot/carriers/LootCarrier.h"
#include "turn/characters/PNJLootHooks.h"
#include "world/board/InGameEntity.h"

namespace loot {

void PNJLootChoice::OnLoot(world::InGameEntity& character, engine::Object& lootObject, bool mayChoose) {
  Loot* loot = LootOf(&lootObject);
  auto* collector = character.object()->getComponent<LootCollector>();
  if (!loot || !collector || !collector->IsPickable(loot)) return;
  LootCarrier* carrier = LootCarrierHelper::LootCarrierByType(character.object(), loot->Type());
  if (!carrier) return;
  // Free room means taking without comparing; only a full carrier weighs the offer against what it
  // holds, and only if mayChoose allows it.
  if (carrier->CanPickLoot())
    character.FireEvent("PickUpLoot", world::EventArgs(&lootObject));
  else if (mayChoose)
    carrier->CanChoose(loot);
}

void PNJLootChoice::Install() { turn::PNJLootHooks::OnLoot = &PNJLootChoice::OnLoot; }

}  // namespace loot
