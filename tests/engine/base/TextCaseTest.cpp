/*
 * Checks upper-casing of accented text, and of rich text whose tags must stay as written.
 */
#include <gtest/gtest.h>

#include "engine/base/TextCase.h"

using engine::upperCase;
using engine::upperCaseRichText;

TEST(TextCase, UpperCasesFrenchLettersAndKeepsTheRest) {
  // The ß keeps its form. The stray-byte literals are split because "\xffb" would read the b as
  // part of the escape.
  const std::pair<std::string, std::string> cases[] = {
      {"été", "ÉTÉ"},
      {"àâæçèéêëîïôœùûüÿ", "ÀÂÆÇÈÉÊËÎÏÔŒÙÛÜŸ"},
      {"pas assez de mana\u00a0!", "PAS ASSEZ DE MANA\u00a0!"},
      {"straße 3 ÷ 2", "STRAßE 3 ÷ 2"},
      {"łódź", "ŁÓDŹ"},
      {"fire 🔥 mage", "FIRE 🔥 MAGE"},
      // A stray byte that is not UTF-8 survives, and so does what follows it.
      {"a\xff" "b\xc3", "A\xff" "B\xc3"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(upperCase(text), expected) << text;
}

TEST(TextCase, RichTextKeepsItsTags) {
  EXPECT_EQ(upperCaseRichText("gain <color=#00e327>5</color> coins <sprite index=0>"),
            "GAIN <color=#00e327>5</color> COINS <sprite index=0>");
  // A "<" that opens no tag does not stop the conversion.
  EXPECT_EQ(upperCaseRichText("a < b"), "A < B");
}
