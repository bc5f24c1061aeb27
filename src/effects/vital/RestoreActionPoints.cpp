/*
 * Turns events into action points for the loot's owner, or for the object itself when it has none.
 * The event methods differ in their test, by chance or by instance id, and then meet in Gain or
 * GainAndConsume. Computer characters come in through the three action methods, which offer a
 * deferred GainAndConsume to a weighted list instead of acting at once. The description depends on
 * whether the effect listens for the end of a move.
 */
#include "effects/vital/RestoreActionPoints.h"

#include <algorithm>

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "effects/vital/VitalRules.h"
#include "engine/time/Random.h"
#include "services/Lang.h"
#include "turn/ai/WeightedActionList.h"
#include "turn/characters/Character.h"
#include "world/board/InGameEntity.h"
#include "world/core/Constants.h"

namespace effects {

namespace {
constexpr int kAttackPriority = 75;
// Shared by defence and idle turns; an attack offers the same gain at three times this priority,
// 75 against 25.
constexpr int kQuietPriority = 25;
constexpr int kMaxProbability = 100;
}  // namespace

const EffectHandlers& RestoreActionPoints::Handlers() const {
  using Self = RestoreActionPoints;
  // Built on the first call and shared by all instances, so it must not depend on the fields of
  // one effect.
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"AfterMoveFinish", EffectHandlers::of(&Self::AfterMoveFinish)},
                                     {"UseItem", EffectHandlers::of(&Self::UseItem)},
                                     {"ProjectileDamage", EffectHandlers::of(&Self::ProjectileDamage)},
                                     {"SquareSelectionDone", EffectHandlers::of(&Self::SquareSelectionDone)},
                                     {"AttackAction", EffectHandlers::of(&Self::AttackAction)},
                                     {"DefenseAction", EffectHandlers::of(&Self::DefenseAction)},
                                     {"BoringAction", EffectHandlers::of(&Self::BoringAction)},
                                     {"RunicUpgrade", EffectHandlers::of(&Self::RunicUpgrade)}});
  return table;
}

// Gives the points without touching the item. It returns false when there is no target or the
// target has no Character, and callers rely on that to stop before CheckItem.
bool RestoreActionPoints::Gain() {
  world::InGameEntity* target = EffectRules::OwnerOrSelf(*object());
  auto* character = target ? target->object()->getComponent<turn::Character>() : nullptr;
  if (!character) return false;
  character->GainActionPoints(actionPoints);
  if (playAnimation) VitalRules::PlayAt(*target, "RestoreActionPoints");
  return true;
}

bool RestoreActionPoints::GainAndConsume() {
  if (!Gain()) return false;
  CheckItem();
  return true;
}

// The roll comes first, so a failed chance neither gives points nor reaches the item.
bool RestoreActionPoints::AfterMoveFinish() { return EffectRules::Chance(probability) && GainAndConsume(); }

bool RestoreActionPoints::UseItem() { return GainAndConsume(); }

bool RestoreActionPoints::DefaultEffect(world::EventArgs*) { return GainAndConsume(); }

// An event about another instance is refused before any points are given.
bool RestoreActionPoints::ProjectileDamage(world::InGameEntity*, world::InGameEntity*, world::InstanceIdArg id) {
  return EffectRules::IsOwnInstance(*object(), id) && GainAndConsume();
}

// Calls Gain alone, so unlike the other events this one does not check the item.
bool RestoreActionPoints::SquareSelectionDone(world::Square*, world::InstanceIdArg id) {
  return EffectRules::IsOwnInstance(*object(), id) && Gain();
}

bool RestoreActionPoints::AttackAction(turn::WeightedActionList* list, world::InGameEntity*, world::InGameEntity*) {
  return Propose(list, kAttackPriority);
}

bool RestoreActionPoints::DefenseAction(turn::WeightedActionList* list) { return Propose(list, kQuietPriority); }

bool RestoreActionPoints::BoringAction(turn::WeightedActionList* list, world::InGameEntity*) {
  return Propose(list, kQuietPriority);
}

// Offers the gain only when it fits under the cap. With 3 points to give and a cap of, say, 10, a
// character at 7 passes and one at 8 does not.
bool RestoreActionPoints::Propose(turn::WeightedActionList* list, int priority) {
  // Takes Owner, not OwnerOrSelf: an object without an owner can still gain points by an event,
  // but it proposes no action.
  world::InGameEntity* owner = EffectRules::Owner(*object());
  auto* character = owner ? owner->object()->getComponent<turn::Character>() : nullptr;
  // Only a gain that fits whole under the cap is worth an action.
  if (!character || world::Constants::ACTION_POINTS_MAX - character->ActionPoints() < actionPoints) return false;
  // Only a draw of exactly 1 goes on, so a gain that fits is not offered every time.
  if (engine::Random::shared().range(0, 2) != 1) return false;
  // The action may run after this effect is gone. The handle is tested at that moment, where a
  // bare this would dangle.
  engine::Handle<RestoreActionPoints> self(this);
  return EffectRules::Propose(list, priority, [self] { return self && self->GainAndConsume(); });
}

// Gives upgrade and preview the same number. With a step of 10, 85 becomes 95 and then 100, not
// 105; without a rune for Probability the current value comes back.
int RestoreActionPoints::NextProbability() const {
  if (!EffectRules::RuneNames(*object(), "Probability")) return probability;
  return std::min(kMaxProbability, probability + probabilityRunicUpgrade);
}

bool RestoreActionPoints::RunicUpgrade() {
  // Tested here as well as in NextProbability, which answers with the unchanged value and so
  // cannot tell the caller that the rune was refused.
  if (!EffectRules::RuneNames(*object(), "Probability")) return false;
  probability = NextProbability();
  return true;
}

std::string RestoreActionPoints::Text(const std::string& probabilityText) const {
  const std::string points = std::to_string(actionPoints);
  // Only AfterMoveFinish rolls the chance, so without that event the text leaves probabilityText
  // out and names the points alone.
  if (!Listens("AfterMoveFinish")) return services::Lang::Str("restore_action_points_effect", {points});
  return EffectText::Describe(services::Lang::Str("after_a_move"), "restore_action_points_probability_effect",
                              {points, probabilityText});
}

std::string RestoreActionPoints::EffectDescription() {
  if (EffectText::UnderRandomEffect(listenEvents)) return "";
  return Text(std::to_string(probability));
}

std::string RestoreActionPoints::RunicUpgradeDescription() {
  return Text(EffectText::RuneNumber(probability, NextProbability()));
}

}  // namespace effects
