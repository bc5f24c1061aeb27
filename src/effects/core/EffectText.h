#pragma once
#include <string>
#include <vector>

namespace effects {

// How effect descriptions and rune previews are written.
class EffectText {
 public:
  // The colour of a number that the next rune changes.
  static constexpr const char* kRuneColourOpen = "<color=#00e327>";
  static constexpr const char* kRuneColourClose = "</color>";

  // The phrase of the first event of `order` that the effect listens to; "" for none.
  static std::string TriggerPhrase(const std::vector<std::string>& listenEvents, const std::vector<std::string>& order);
  // The phrase, one blank and the sentence of the key with its values; the sentence alone
  // without a phrase.
  static std::string Describe(const std::string& phrase, const std::string& key, const std::vector<std::string>& values);
  // Under a RandomEffect, the RandomEffect describes the whole.
  static bool UnderRandomEffect(const std::vector<std::string>& listenEvents);

  // A number as the next rune leaves it: coloured when it differs from the current one.
  static std::string RuneNumber(int current, int next);
  static std::string Coloured(const std::string& text);
  // "3" for equal bounds, else "2-4".
  static std::string Range(int min, int max);
};

}  // namespace effects
