/*
 * Withholds an event whose id contains "Action" from a spell costing more than the holder's mana;
 * without a ManaSource the event is withheld too.
 */
#include "loot/carriers/SpellCarrier.h"

#include "engine/objects/Object.h"
#include "loot/Spell.h"
#include "turn/characters/Hero.h"

namespace loot {

bool SpellCarrier::CanPropagateEvent(const std::string& eventId, const Loot& loot, world::EventArgs*) const {
  if (eventId.find("Action") == std::string::npos) return true;
  auto* spell = loot.getComponent<Spell>();
  auto* caster = object()->getComponent<turn::ManaSource>();
  return spell && caster && caster->Mana() >= spell->ManaCost();
}

}  // namespace loot
