/*
 * Checks text lookup from the choice of language file down to the labels that show the result.
 * Lang keeps one static table, filled at the first lookup from the content folder and the device's
 * locale, and holds it until Unload or SetLanguage. Tests therefore set the folder or the
 * environment first and then drop the table. Lookup failures are not fatal: they are logged and
 * the key stands in for the text. The last tests cover the two label components, first alone and
 * then created from a template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/ContentFolder.h"
#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "services/ServicesComponents.h"
#include "services/Lang.h"
#include "services/RichTextTranslateText.h"
#include "services/TranslateText.h"
#include "support/ScopedEnvironment.h"

using engine::LogCapture;
using engine::LogLevel;
using services::Lang;
using testsupport::localeOnly;
using testsupport::ScopedEnvironment;

namespace {

// Language files from a fixture folder, on an English device unless a test says otherwise.
class LangTest : public ::testing::Test {
 protected:
  void SetUp() override { useFixture("good"); }
  void TearDown() override {
    // Folder and table are both static, so they are put back here for the tests that follow.
    engine::ContentFolder::set("");
    Lang::Unload();
  }
  static void useFixture(const std::string& name) {
    engine::ContentFolder::set(std::string(UPWARD_TEST_FIXTURES) + "/lang/" + name);
    // A new folder has no effect on a table that is already loaded. Dropping it makes the next
    // lookup read from the new place.
    Lang::Unload();
  }

  // Built with the fixture, before SetUp, and destroyed after TearDown. Environments opened inside
  // a test body end before this one does.
  ScopedEnvironment english_{localeOnly({{"LANG", "en_GB.UTF-8"}})};
};

TEST_F(LangTest, FillsPlaceholdersTextuallyInOrder) {
  struct Case {
    std::string key;
    std::vector<std::string> values;
    std::string expected;
  };
  const std::vector<std::string> ten = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
  // Values are put in one after another over the whole text. In the last "duel" row, "%1" first
  // gives "%2 %1 strikes %2, and %2 %1 wins". Then "%2" becomes "Bob" everywhere, including inside
  // the first value, while the "%1" that value brought in stays. Surplus values are ignored, and a
  // marker without a value stays as written.
  const Case cases[] = {
      {"welcome", {"Ann"}, "Welcome, Ann!"},
      {"greeting", {"unused", "too"}, "Hello"},
      {"welcome", {}, "Welcome, %1!"},
      {"duel", {"Ann", "Bob"}, "Ann strikes Bob, and Ann wins"},
      // "%10" is reached by the "%1" replacement first.
      {"ten", ten, "a0 / a"},
      // A value is replaced again by the placeholders that come after it, never by its own.
      {"duel", {"%2 %1", "Bob"}, "Bob %1 strikes Bob, and Bob %1 wins"},
      {"reward", {"5"}, "Gain 5 gold"},
      {"summer", {}, "été"},
  };
  for (const auto& c : cases) EXPECT_EQ(Lang::Str(c.key, c.values), c.expected) << c.key;
}

TEST_F(LangTest, PluralKeyIsUsedAboveOne) {
  // Zero and negative counts take the singular, so the plural starts at 2.
  const std::pair<int, std::string> cases[] = {
      {-1, "hero"}, {0, "hero"}, {1, "hero"}, {2, "heroes"}, {40, "heroes"}};
  for (const auto& [count, expected] : cases)
    EXPECT_EQ(Lang::StrPlural("hero", count), expected) << count;

  // The count only chooses the key. The number shown comes from the list of values, so a caller
  // passes it twice.
  EXPECT_EQ(Lang::StrPlural("coin", {"1"}, 1), "1 coin");
  EXPECT_EQ(Lang::StrPlural("coin", {"2"}, 2), "2 coins");
}

TEST_F(LangTest, MissingKeyIsLoggedAndShownAsTheKey) {
  LogCapture log;
  EXPECT_EQ(Lang::Str("no_such_key"), "no_such_key");
  // The key that stands in for a missing text still has its markers filled, which turns "lost_%1"
  // into "lost_x".
  EXPECT_EQ(Lang::Str("lost_%1", {"x"}), "lost_x");
  // A plural that was never written shows its "_s" key.
  EXPECT_EQ(Lang::StrPlural("greeting", 3), "greeting_s");
  EXPECT_TRUE(log.contains(LogLevel::Error, "The specified string does not exist: no_such_key"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "The specified string does not exist: greeting_s"));
  // One error for each of the three failed lookups above, the one with a value included.
  EXPECT_EQ(log.count(LogLevel::Error), 3);
}

TEST_F(LangTest, DeviceLanguageChoosesTheFile) {
  struct Case {
    ScopedEnvironment::Values environment;
    std::string code;
    std::string greeting;
  };
  // LC_ALL wins over LANG, and the region does not matter: fr_CA gives "fr". A language without a
  // file of its own, such as German, or no locale at all gives "en".
  const Case cases[] = {
      {{{"LANG", "fr_FR.UTF-8"}}, "fr", "Bonjour"},
      {{{"LC_ALL", "fr_CA"}, {"LANG", "en_US"}}, "fr", "Bonjour"},
      {{{"LANG", "de_DE.UTF-8"}}, "en", "Hello"},
      {{{"LANG", "en_US.UTF-8"}}, "en", "Hello"},
      {{}, "en", "Hello"},
  };
  for (const auto& c : cases) {
    ScopedEnvironment environment(localeOnly(c.environment));
    // Without this, the table from the previous row would answer and the new environment would go
    // unnoticed.
    Lang::Unload();
    EXPECT_EQ(Lang::LanguageCode(), c.code);
    EXPECT_EQ(Lang::Str("greeting"), c.greeting) << c.code;
  }
}

TEST_F(LangTest, TableIsLoadedOnceAndKept) {
  EXPECT_EQ(Lang::Str("greeting"), "Hello");
  // The device turns French after the table was loaded, and the next lookup must still answer in
  // English. Only the explicit SetLanguage changes it.
  ScopedEnvironment french(localeOnly({{"LANG", "fr_FR"}}));
  EXPECT_EQ(Lang::Str("greeting"), "Hello");
  Lang::SetLanguage("fr");
  EXPECT_EQ(Lang::Str("greeting"), "Bonjour");
  LogCapture log;
  // A key the French table lacks comes back as the key. There is no second try in English.
  EXPECT_EQ(Lang::Str("welcome"), "welcome");
}

TEST_F(LangTest, UnusableFileLeavesEveryTextAsItsKey) {
  struct Case {
    std::string fixture;
    std::string language;
    std::string cause;
  };
  // An explicitly chosen language gets no fallback: "de" fails here, although a German device is
  // given "en".
  const Case cases[] = {
      {"damaged", "en", "Damaged language file Lang/en.xml"},
      {"damaged", "fr", "The specified language does not exist: fr"},
      {"good", "de", "Content file not found: Lang/de.xml"},
  };
  for (const auto& c : cases) {
    useFixture(c.fixture);
    LogCapture log;
    Lang::SetLanguage(c.language);
    EXPECT_EQ(Lang::Str("greeting"), "greeting") << c.fixture << " " << c.language;
    EXPECT_TRUE(log.contains(LogLevel::Error, c.cause)) << c.cause;
    EXPECT_TRUE(log.contains(LogLevel::Error, "The specified language does not exist: " + c.language));
    EXPECT_TRUE(log.contains(LogLevel::Error, "The specified string does not exist: greeting"));
  }
}

TEST_F(LangTest, DamagedDeviceFileIsNotRetriedAtEveryLookup) {
  useFixture("damaged");
  LogCapture log;
  Lang::Str("greeting");
  // The table counts as loaded even after a failure, so this second lookup adds only its own error
  // and does not read the file again.
  Lang::Str("greeting");
  EXPECT_EQ(log.count(LogLevel::Error), 4);  // the damage, the language, then one per lookup
}

TEST_F(LangTest, FirstLanguageElementCountsAndARepeatedKeyKeepsTheFirst) {
  useFixture("odd");
  LogCapture log;
  EXPECT_EQ(Lang::Str("greeting"), "Hello");
  EXPECT_EQ(Lang::Str("farewell"), "Goodbye");
  EXPECT_TRUE(log.contains(LogLevel::Error, "given twice in Lang/en.xml, the first is kept: greeting"));
  // Getting the key back shows that no text was loaded for it.
  EXPECT_EQ(Lang::Str("later"), "later");
}

TEST_F(LangTest, LabelsTakeTheirKeysText) {
  services::TranslateText plain;
  plain.langID = "summer";
  EXPECT_EQ(plain.LabelText(), "été");
  plain.uppercase = true;
  plain.lineBreak = 2;
  // The line breaks go in front of the text, and the upper-casing reaches accented letters as well
  // as plain ones.
  EXPECT_EQ(plain.LabelText(), "\n\nÉTÉ");

  services::RichTextTranslateText rich;
  rich.langID = "coin";
  rich.uppercase = true;
  // A label passes no values, so the marker stays in its text for other code to fill.
  EXPECT_EQ(rich.LabelText(), "%1 COIN");

  LogCapture log;
  EXPECT_EQ(services::TranslateText{}.LabelText(), "");
  EXPECT_TRUE(log.contains(LogLevel::Error, "The specified string does not exist: "));
}

TEST_F(LangTest, AuthoredLabelsTakeTheirTextWhenTheyAreCreated) {
  // The template names its components by type, so the types have to be registered before it is
  // used.
  services::registerServicesComponents();
  engine::Runtime runtime;
  auto labels = engine::Template::parse(R"({"name": "Labels", "children": [
      {"name": "Plain", "components": [{"type": "Text", "richText": false},
          {"type": "TranslateText", "langID": "summer", "lineBreak": 2}]},
      {"name": "Rich", "components": [{"type": "Text"},
          {"type": "RichTextTranslateText", "langID": "coin", "uppercase": true}]},
      {"name": "Bare", "components": [{"type": "RichTextTranslateText", "langID": "coin"}]}]})",
                                        "Labels.json");
  ASSERT_TRUE(labels);
  // Opened after the parse, so the check at the end sees only what creating the copy logs.
  LogCapture log;
  engine::Object* copy = labels->instantiate();
  // No frame is driven in this test: the label texts must be in place as soon as instantiate
  // returns.
  EXPECT_EQ(copy->findChild("Plain")->getComponent<engine::ui::Text>()->text, "\n\nété");
  EXPECT_EQ(copy->findChild("Rich")->getComponent<engine::ui::Text>()->text, "%1 COIN");
  // "Bare" has no Text component to write to. That is logged with the object's name, and its
  // siblings still get their texts.
  EXPECT_TRUE(log.contains(LogLevel::Error, "RichTextTranslateText on \"Bare\": no rich-text label"));
}

}  // namespace
