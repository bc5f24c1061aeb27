/*
 * Adds a RageState to the owner, either at once through DefaultEffect or later through an action
 * proposed to a WeightedActionList. Both ways end in Enrage, which sets up the state and settles
 * the item and the spell. NextNumTurns and NextBoost work out what a rune adds, for the upgrade
 * and for its description, so the two agree.
 */
#include "effects/combat/Rage.h"

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "effects/states/RageState.h"
#include "engine/time/Random.h"
#include "services/Lang.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"

namespace effects {

namespace {
constexpr int kAttackPriority = 25;
constexpr int kBoringPriority = 50;
}  // namespace

bool Rage::DefaultEffect(world::EventArgs*) { return Enrage(); }

bool Rage::Enrage() {
  world::InGameEntity* owner = EffectRules::Owner(*object());
  if (!owner) return false;
  auto* rage = State::Add<RageState>(*owner->object());
  rage->SetNumTurns(numTurns);
  rage->SetBoost(boost);
  CheckItem();
  CheckSpell();
  return true;
}

bool Rage::AttackAction(turn::WeightedActionList* list, world::InGameEntity*, world::InGameEntity*) {
  return Propose(list, kAttackPriority);
}

bool Rage::BoringAction(turn::WeightedActionList* list, world::InGameEntity*) { return Propose(list, kBoringPriority); }

bool Rage::Propose(turn::WeightedActionList* list, int priority) {
  // The draw gives 0, 1 or 2, and only 0 goes on, hence one chance in three. The owner is tested
  // first, so a rage nobody carries draws no number.
  if (!EffectRules::Owner(*object()) || engine::Random::shared().range(0, 3) != 0) return false;
  // The list may run the action after this effect is gone. The handle then reads as null and the
  // action answers false, where a captured this would dangle.
  engine::Handle<Rage> self(this);
  return EffectRules::Propose(list, priority, [self] { return self && self->Enrage(); });
}

// Answers whether the rune changed anything, so both new values are compared with the old ones
// before they are stored. With 3 turns and a boost of 2, a rune naming only Boost gives 3 and 3
// and true; one naming neither gives false.
bool Rage::RunicUpgrade() {
  const int turns = NextNumTurns(), more = NextBoost();
  const bool named = turns != numTurns || more != boost;
  numTurns = turns;
  boost = more;
  return named;
}

int Rage::NextNumTurns() const { return numTurns + (EffectRules::RuneNames(*object(), "NumTurns") ? 1 : 0); }

int Rage::NextBoost() const { return boost + (EffectRules::RuneNames(*object(), "Boost") ? 1 : 0); }

std::string Rage::EffectDescription() {
  return services::Lang::Str("rage_bonus_effect", {std::to_string(numTurns), std::to_string(boost)});
}

std::string Rage::RunicUpgradeDescription() {
  return services::Lang::Str("rage_bonus_effect", {EffectText::RuneNumber(numTurns, NextNumTurns()),
                                                   EffectText::RuneNumber(boost, NextBoost())});
}

const EffectHandlers& Rage::Handlers() const {
  static const EffectHandlers handlers(Effect::Handlers(),
                                       {{"AttackAction", EffectHandlers::of(&Rage::AttackAction)},
                                        {"BoringAction", EffectHandlers::of(&Rage::BoringAction)},
                                        {"RunicUpgrade", EffectHandlers::of(&Rage::RunicUpgrade)}});
  return handlers;
}

}  // namespace effects
