/*
 * Checks which names count as plain and that ContentFolder refuses paths climbing out of its
 * folder, using a temporary pack with a file beside it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/objects/ContentFolder.h"
#include "engine/base/Log.h"
#include "engine/base/PlainName.h"
#include "support/TempDataFolder.h"

namespace {

TEST(PlainNameTest, OnlyLettersDigitsUnderscoresAndHyphensPass) {
  // The last name is given its length, because a plain literal would end at the zero byte and
  // leave "a", which passes.
  const std::pair<std::string, bool> cases[] = {
      {"Forest", true},
      {"forest_GoblinChief", true},
      {"box-2", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../../../somewhere", false},
      {"Forest/Characters", false},
      {"a\\b", false},
      {"C:", false},
      {"forest_Goblin.json", false},
      {"Village,Mine", false},
      {"hero id", false},
      {"h\xC3\xA9ros", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& [name, plain] : cases) EXPECT_EQ(engine::isPlainName(name), plain) << name;
}

TEST(PlainNameTest, NoContentPathLeadsOutOfThePack) {
  testsupport::TempDataFolder root;
  std::filesystem::create_directories(root.path() / "pack" / "Forest");
  // The file really exists, so find() fails because of the path and not because nothing is there.
  std::ofstream(root.path() / "outside.json") << "{}";
  engine::ContentFolder::set(root.path() / "pack");
  engine::LogCapture log;
  EXPECT_FALSE(engine::ContentFolder::find("../outside.json"));
  EXPECT_FALSE(engine::ContentFolder::find("Forest/../../outside.json"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "leads out of the content pack"));
  EXPECT_TRUE(engine::ContentFolder::find("Forest"));
  // The folder is shared state and would outlast this test.
  engine::ContentFolder::set({});
}

}  // namespace
