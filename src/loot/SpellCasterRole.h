#pragma once

namespace loot {

class Spell;

// Whoever pays the mana of the spells it carries. The effects find it on the spell's object or
// above it and call it once a spell took effect; the character's mana keeper derives from it.
struct SpellCasterRole {
  virtual ~SpellCasterRole() = default;
  virtual void SpellUsed(Spell* spell) = 0;
};

}  // namespace loot
