/*
 * Feeds option validators tables of good and bad values; a validator answers with an empty string
 * for a good value and a message for a bad one, so empty() is compared with the verdict in the
 * table. The name checks depend on the content folder, so their fixture builds a small pack on
 * disk and points engine::ContentFolder at it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/OptionChecks.h"
#include "engine/objects/ContentFolder.h"
#include "support/TempDataFolder.h"

namespace {

TEST(OptionChecks, AWholeNumberIsPlainDecimalWithinItsBounds) {
  const std::pair<std::string, bool> cases[] = {
      {"0", true},   {"7", true},  {"-2", false}, {"8", false},  {"", false},
      {" 1", false}, {"1 ", false}, {"+1", false}, {"1e0", false}, {"99999999999999999999", false},
  };
  // Both bounds are allowed: 0 and 7 pass, 8 does not. The twenty nines exceed even 64 bits and
  // must be refused, not wrapped round.
  CLI::Validator check = app::wholeNumber(0, 7);
  for (const auto& [text, good] : cases) {
    std::string value = text;
    EXPECT_EQ(check(value).empty(), good) << "\"" << text << "\"";
  }
  std::string bad = "x";
  EXPECT_EQ(check(bad), "takes a whole number from 0 to 7, not \"x\"");
}

// A pack of one box with one character, and a folder that is no box.
class PackNames : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_.path() / "pack/Forest/Characters");
    std::filesystem::create_directories(folder_.path() / "pack/Lang");
    std::ofstream(folder_.path() / "pack/Forest/Characters/forest_Goblin.json") << "{}";
    engine::ContentFolder::set(folder_.path() / "pack");
  }
  // The setting lies outside the fixture, so it is cleared here, before folder_ goes.
  void TearDown() override { engine::ContentFolder::set({}); }

  testsupport::TempDataFolder folder_;
};

TEST_F(PackNames, AreThePacksOwnAndPlain) {
  // Forest/.. leads to the pack itself, which exists, so finding a folder at the path is not
  // enough.
  const std::pair<std::string, bool> boxes[] = {
      {"Forest", true}, {"forest", false}, {"Lang", false}, {"Forest/..", false}, {"", false},
  };
  for (const auto& [name, good] : boxes) {
    std::string value = name;
    EXPECT_EQ(app::contentBox()(value).empty(), good) << "box \"" << name << "\"";
  }
  const std::pair<std::string, bool> characters[] = {
      {"forest_Goblin", true}, {"forest_goblin", false}, {"forest_Nobody", false}, {"base_Goblin", false},
      {"Goblin", false},       {"_Goblin", false},       {"forest_../Goblin", false},
  };
  for (const auto& [id, good] : characters) {
    std::string value = id;
    EXPECT_EQ(app::characterId()(value).empty(), good) << "character \"" << id << "\"";
  }
}

}  // namespace
