/*
 * Builds the sentences shown for effects out of language entries, trigger phrases and numbers. A
 * description usually starts with TriggerPhrase, whose result goes into Describe as the opening
 * words, while RuneNumber and Range prepare the values for the sentence.
 */
#include "effects/core/EffectText.h"

#include <algorithm>
#include <map>

#include "services/Lang.h"

namespace effects {

namespace {
// Maps event ids to language keys. The map is built at the first call and shared afterwards; an
// event missing here has no phrase, even if an effect listens to it.
const std::map<std::string, std::string>& PhraseKeys() {
  static const std::map<std::string, std::string> keys{
      {"OnNewLevel", "at_the_start_of_each_stage"},    {"TakeDamage", "when_you_take_damage"},
      {"AfterMoveFinish", "after_a_move"},             {"PickUpMana", "when_you_pick_up_mana_bubble"},
      {"PickUpHeart", "when_you_pick_up_hearth"},      {"PickUpCoin", "when_you_pick_up_coin"},
      {"ApplyDamageEffect", "when_you_deal_damage"},   {"MowFinish", "when_you_mow"},
      {"HealthRestored", "when_you_regain_health"},
  };
  return keys;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// The sequence of `order` decides, not that of `listenEvents`: listening to PickUpCoin and
// OnNewLevel with OnNewLevel first in `order` gives the stage phrase. A listened event without a
// key does not end the search; the next one in `order` is tried.
std::string EffectText::TriggerPhrase(const std::vector<std::string>& listenEvents,
                                      const std::vector<std::string>& order) {
  for (const std::string& eventId : order) {
    if (!Contains(listenEvents, eventId)) continue;
    auto key = PhraseKeys().find(eventId);
    if (key != PhraseKeys().end()) return services::Lang::Str(key->second);
  }
  return "";
}

std::string EffectText::Describe(const std::string& phrase, const std::string& key,
                                 const std::vector<std::string>& values) {
  std::string sentence = values.empty() ? services::Lang::Str(key) : services::Lang::Str(key, values);
  return phrase.empty() ? sentence : phrase + " " + sentence;
}

bool EffectText::UnderRandomEffect(const std::vector<std::string>& listenEvents) {
  return Contains(listenEvents, "RandomEffect");
}

// RuneNumber(2, 3) gives a coloured 3, RuneNumber(3, 3) a plain one.
std::string EffectText::RuneNumber(int current, int next) {
  std::string text = std::to_string(next);
  return next == current ? text : Coloured(text);
}

std::string EffectText::Coloured(const std::string& text) { return kRuneColourOpen + text + kRuneColourClose; }

std::string EffectText::Range(int min, int max) {
  return min == max ? std::to_string(min) : std::to_string(min) + "-" + std::to_string(max);
}

}  // namespace effects
