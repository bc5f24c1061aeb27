#pragma once
#include "interface/inventory/LootListMenu.h"

namespace interface {

// The spells the hero carries: cast one (1 action point when cast; the cast button is off
// while his mana does not cover the cost) or throw it away. Opens on the first spell.
class SpellMenu : public LootListMenu<SpellMenu> {
 public:
  static constexpr const char* kTypeName = "SpellMenu";
  static inline const engine::Color kUnaffordableBackground{58 / 255.0f, 58 / 255.0f, 58 / 255.0f, 1};

 private:
  friend class LootListMenu<SpellMenu>;
  void Fill();
  void OnSelected(loot::Loot& spell);
  void Use(loot::Loot& spell);
  void Throw(loot::Loot& spell);
  static bool Affordable(const loot::Loot& spell, int mana);
};

}  // namespace interface
