/*
 * Validates the language files themselves, not the code that looks texts up. The pack is read into
 * one map per language, then compared key by key with English as the reference, in both
 * directions. A second test checks that plural keys have their singular.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/objects/ContentFolder.h"
#include "engine/base/Log.h"
#include "services/LangFile.h"

using engine::LogCapture;
using engine::LogLevel;
using services::LangFile;

namespace {

const char* const kLanguages[] = {"en", "fr"};

// Collects the distinct markers of a text. Digits are taken greedily, so "%10" is one marker and
// not "%1" plus a zero. Being a set, it ignores order and repeats, so a translation may move a
// marker or use it twice.
std::set<std::string> placeholders(const std::string& text) {
  static const std::regex marker("%[0-9]+");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), marker);
       it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// Every language of the pack, key to text; a file that does not load fails the test.
std::map<std::string, std::map<std::string, std::string>> loadPack() {
  engine::ContentFolder::set("");
  std::map<std::string, std::map<std::string, std::string>> pack;
  for (const char* code : kLanguages) {
    LogCapture log;
    auto entries = LangFile::read(code);
    EXPECT_TRUE(entries.has_value()) << code;
    EXPECT_EQ(log.count(LogLevel::Error), 0) << code;
    // The failure is already recorded. Skipping leaves this language out of the pack, so the size
    // assertion in the first test then fails as well.
    if (!entries) continue;
    for (const auto& entry : *entries) {
      EXPECT_TRUE(pack[code].emplace(entry.key, entry.text).second)
          << "key given twice in " << code << ": " << entry.key;
      EXPECT_FALSE(entry.text.empty()) << code << ": " << entry.key;
    }
  }
  return pack;
}

TEST(LangContent, EveryKeyInEveryLanguageWithTheSamePlaceholders) {
  auto pack = loadPack();
  ASSERT_EQ(pack.size(), std::size(kLanguages));
  const auto& english = pack["en"];
  EXPECT_FALSE(english.empty());
  for (const auto& [code, texts] : pack) {
    for (const auto& [key, text] : english) {
      auto other = texts.find(key);
      if (other == texts.end()) {
        ADD_FAILURE() << "missing in " << code << ": " << key;
        // Moving on after a missing key lets one run report all the gaps.
        continue;
      }
      EXPECT_EQ(placeholders(other->second), placeholders(text)) << code << ": " << key;
    }
    for (const auto& [key, text] : texts)
      EXPECT_TRUE(english.count(key)) << "missing in en: " << key;
  }
}

// The game asks for key + "_s" above one and for the key itself otherwise: a plural needs both.
TEST(LangContent, EveryPluralHasItsSingularInEveryLanguage) {
  for (const auto& [code, texts] : loadPack())
    for (const auto& [key, text] : texts) {
      // The length check leaves out a bare "_s", whose singular would be an empty key. For
      // "coin_s", cutting two characters leaves "coin", which must exist in the same language.
      if (key.size() < 3 || key.compare(key.size() - 2, 2, "_s") != 0) continue;
      EXPECT_TRUE(texts.count(key.substr(0, key.size() - 2))) << code << ": " << key << " has no singular";
    }
}

}  // namespace
