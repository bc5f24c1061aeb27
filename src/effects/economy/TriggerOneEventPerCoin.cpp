/*
 * Spends the owner's coins one by one on repeats of an event. Attack and boring events only add a
 * proposal to the computer's list, while any other listed event starts the repetition at once.
 * Both ways end in Fire, which checks the purse again and starts Repeat as a routine on the owner.
 */
#include "effects/economy/TriggerOneEventPerCoin.h"

#include "effects/core/EffectRules.h"
#include "engine/base/ScopeExit.h"
#include "engine/time/Random.h"
#include "services/Lang.h"
#include "turn/ai/WeightedActionList.h"
#include "turn/characters/Character.h"
#include "world/board/InGameEntity.h"

namespace effects {

namespace {
int CoinsOf(const world::InGameEntity* entity) {
  auto* character = entity ? entity->object()->getComponent<turn::Character>() : nullptr;
  return character ? character->Coins() : 0;
}
}  // namespace

bool TriggerOneEventPerCoin::ApplyEffect(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "AttackAction" || eventId == "BoringAction") {
    if (!args) return false;
    return Propose(args->get<turn::WeightedActionList>(0), args->get<world::InGameEntity>(1));
  }
  return Fire();
}

bool TriggerOneEventPerCoin::Propose(turn::WeightedActionList* list, world::InGameEntity* actor) {
  if (CoinsOf(actor) < 1) return false;
  // The action may run later, so it holds a handle and does nothing if this component is gone by
  // then.
  engine::Handle<TriggerOneEventPerCoin> self(this);
  return EffectRules::Propose(list, engine::Random::shared().range(0, 100), [self] { return self && self->Fire(); });
}

bool TriggerOneEventPerCoin::Fire() {
  world::InGameEntity* owner = EffectRules::Owner(*object());
  if (CoinsOf(owner) < 1) return false;
  owner->startRoutine(Repeat(owner, effectId, endEffectId, timePerEffect));
  return true;
}

engine::Routine TriggerOneEventPerCoin::Repeat(engine::Handle<world::InGameEntity> owner, std::string effectId,
                                               std::string endEffectId, float timePerEffect) {
  owner->LockTurn();
  // Tied to the scope, the unlock runs on every way out of the routine, after the end event.
  engine::ScopeExit unlock([owner] {
    if (owner) owner->UnlockTurn();
  });
  // The count is taken once: with 3 coins there are at most 3 attempts, even if the purse changes
  // meanwhile. An unanswered attempt costs no coin and no wait, but is still used up.
  const int coins = CoinsOf(owner.get());
  bool success = false;
  for (int i = 0; i < coins; ++i) {
    if (!owner->FireEvent(effectId)) continue;
    success = true;
    owner->FireEvent("LoseCoins", world::EventArgs(1));
    co_await engine::WaitSeconds{timePerEffect};
    // The owner may have vanished during the wait, so the handle is tested before it is used
    // again.
    if (!owner || !owner->FireEvent("ContinueTriggerEffect")) break;
  }
  if (success && owner) owner->FireEvent(endEffectId);
}

std::string TriggerOneEventPerCoin::EffectDescription() {
  return services::Lang::Str("trigger_one_event_per_coin_effect");
}

}  // namespace effects
