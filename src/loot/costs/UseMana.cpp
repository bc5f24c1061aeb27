/*
 * Follows the spell on this object to its owner's SpellCaster and reports the spell as used, doing
 * nothing if a link is absent.
 */
#include "loot/costs/UseMana.h"

#include "engine/objects/Object.h"
#include "loot/Spell.h"
#include "loot/spells/SpellCaster.h"

namespace loot {

bool UseMana::ApplyEffect(const std::string&, world::EventArgs*) {
  auto* spell = object()->getComponent<Spell>();
  world::InGameEntity* owner = spell ? spell->Owner() : nullptr;
  auto* caster = owner ? owner->object()->getComponent<SpellCaster>() : nullptr;
  if (caster) caster->SpellUsed(spell);
  return false;
}

}  // namespace loot
