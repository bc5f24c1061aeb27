/*
 * Turns a listed event into a "GainCoins" event on the owner, carrying the current value. The
 * purse is not touched here; whatever answers that event on the owner does the rest. A rune raises
 * the value, and both descriptions share one builder.
 */
#include "effects/economy/GainCoins.h"

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "effects/economy/EconomyRules.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"

namespace effects {

bool GainCoins::DefaultEffect(world::EventArgs*) {
  world::InGameEntity* owner = EffectRules::Owner(*object());
  if (!owner) return false;
  owner->FireEvent("GainCoins", world::EventArgs(value));
  // The test is on what the component listens to, not on the event at hand, so one that lists both
  // events shows the bubble for both.
  if (Listens("OnNewLevel")) EconomyRules::ShowBubbleWithGameSprite(owner, "Coin");
  return true;
}

bool GainCoins::RunicUpgrade() {
  value += runeBonus;
  return true;
}

std::string GainCoins::Describe(int coins, const std::string& written) const {
  const std::string phrase = EffectText::TriggerPhrase(listenEvents, {"PickUpCoin", "OnNewLevel"});
  if (phrase.empty()) return "???";
  return phrase + " " + services::Lang::StrPlural("gain_coin_effect", {written}, coins);
}

std::string GainCoins::EffectDescription() { return Describe(value, std::to_string(value)); }

std::string GainCoins::RunicUpgradeDescription() {
  // The plural follows the upgraded count: with 1 coin and a bonus of 1, the sentence is the one
  // for 2.
  const int next = value + runeBonus;
  return Describe(next, EffectText::RuneNumber(value, next));
}

const EffectHandlers& GainCoins::Handlers() const {
  static const EffectHandlers handlers(Effect::Handlers(),
                                       {{"RunicUpgrade", EffectHandlers::of(&GainCoins::RunicUpgrade)}});
  return handlers;
}

}  // namespace effects
