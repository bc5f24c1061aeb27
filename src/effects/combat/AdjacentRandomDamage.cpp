/*
 * Strikes the characters on the squares around an attacker and words that effect for the player.
 * DefaultEffect() finds the attacker, Targets() picks whom to hit, and one DamageRoll built from
 * the fields deals the blows. RunicUpgrade() raises both ends of the range, and its description
 * announces that same step beforehand.
 */
#include "effects/combat/AdjacentRandomDamage.h"

#include <algorithm>

#include "effects/combat/DamageRoll.h"
#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

const EffectHandlers& AdjacentRandomDamage::Handlers() const {
  // Extends the base's handlers by one entry. The table is built once and shared by all instances,
  // so it must hold nothing that belongs to a single one.
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"RunicUpgrade", EffectHandlers::of(&AdjacentRandomDamage::RunicUpgrade)}});
  return table;
}

bool AdjacentRandomDamage::DefaultEffect(world::EventArgs*) {
  world::InGameEntity* attacker = EffectRules::OwnerOrSelf(*object());
  if (!attacker) return false;
  DamageRoll roll{attackMin, attackMax, damageType};
  auto* weapon = object()->getComponent<world::InGameEntity>();
  // The targets are gathered in full before the first blow, so what a blow changes on the board
  // does not alter who is struck. The effect counts as done even when nobody stood in reach.
  for (world::InGameEntity* target : Targets(*attacker)) roll.Strike(attacker, target, weapon);
  return true;
}

std::vector<world::InGameEntity*> AdjacentRandomDamage::Targets(const world::InGameEntity& attacker) const {
  std::vector<world::Square*> squares =
      diagonalDamage ? attacker.DiagonalAndAdjacentSquares() : attacker.AdjacentSquares();
  if (sameSquareDamage && attacker.CurrentSquare()) squares.push_back(attacker.CurrentSquare());
  std::vector<world::InGameEntity*> targets;
  for (world::Square* square : squares) {
    world::InGameEntity* character = square->Character();
    // A character bearing it never strikes itself; an enormous one counts once.
    if (!character || character == &attacker) continue;
    if (std::find(targets.begin(), targets.end(), character) == targets.end()) targets.push_back(character);
  }
  return targets;
}

bool AdjacentRandomDamage::RunicUpgrade() {
  ++attackMin;
  ++attackMax;
  return true;
}

std::string AdjacentRandomDamage::Describe(const std::string& range) const {
  // The range is filled in either way: a spell's sentence would otherwise show its raw "%1".
  const std::string phrase = Listens("AfterMoveFinish") ? services::Lang::Str("after_a_move") : "";
  return EffectText::Describe(phrase, "adjacent_random_damage_effect", {range});
}

std::string AdjacentRandomDamage::EffectDescription() { return Describe(EffectText::Range(attackMin, attackMax)); }

std::string AdjacentRandomDamage::RunicUpgradeDescription() {
  // Has to match RunicUpgrade(): a range of 2 to 4 is announced as 3 to 5.
  return Describe(EffectText::Coloured(EffectText::Range(attackMin + 1, attackMax + 1)));
}

}  // namespace effects
