#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "loot/SpellCasterRole.h"
#include "turn/characters/Hero.h"
#include "world/core/GameComponent.h"

namespace loot {

class Spell;

// A character's mana: spells are cast against it and paid from it once they took effect.
// Its maximum is a value query, and every read of the maximum brings the mana down to it.
class SpellCaster : public world::GameComponent, public SpellCasterRole, public turn::ManaSource {
 public:
  mutable int mana = 3;
  int manaMax = 10;

  int Mana() const override { return mana; }
  // The "ManaMaxValue" query on the caster's entity.
  int ManaMax() const override;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  // Gives the spell "SpellEffect" when the mana covers its cost; casting spends nothing.
  bool CastSpell(Spell* spell);
  void SpellUsed(Spell* spell) override;
  bool RestoreManaPoints(int points);
  bool RestoreMana(int percent);
  // Raises the maximum and keeps the mana's share of it.
  void IncreaseManaMax(int n);

  static void describeFields(engine::Fields<SpellCaster>& f) {
    f.add("mana", &SpellCaster::mana).add("manaMax", &SpellCaster::manaMax);
  }

 private:
  void ReportMana();
  void ShowGain(int gain);
};

}  // namespace loot
