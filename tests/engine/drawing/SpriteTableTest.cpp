/*
 * Loads sprite tables from JSON text and checks which entries are kept, how their fields are read
 * and what is logged. A faulty entry is dropped on its own and reported, while text that is no
 * JSON object leaves the table empty. A log capture is opened first in each test, so it catches
 * the errors of the load as well as those of later lookups.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/drawing/SpriteTable.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::SpriteTable;

namespace {

TEST(SpriteTableTest, ReadsGlyphTintFlipAndScaleAndSkipsBadEntries) {
  LogCapture log;
  SpriteTable table;
  table.load(R"({
    "tree":   { "glyph": "🌲" },
    "chest":  { "glyph": "🧰", "tint": "#46c846", "flip": true, "scale": 0.5 },
    "upside": { "glyph": "⬆️", "tint": [1, 0, 0, 0.5], "flipY": true },
    "empty":  { "glyph": "" },
    "noGlyph": { "tint": "#ffffff" },
    "badTint": { "glyph": "🪨", "tint": "green" },
    "flat":   { "glyph": "🪨", "scale": 0 },
    "bare":   "🪨" })",
             "sprites.json");
  // Eight entries go in; five are faulty and give one error each, which leaves three.
  EXPECT_EQ(table.size(), 3u);
  const auto* chest = table.find("chest");
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->glyph, "🧰");
  ASSERT_TRUE(chest->tint);
  // A tint may be hex text or an array of numbers; here the green byte c8 is 200.
  EXPECT_NEAR(chest->tint->g, 200 / 255.0f, 1e-4f);
  EXPECT_TRUE(chest->flipX);
  EXPECT_FALSE(chest->flipY);
  EXPECT_FLOAT_EQ(chest->scale, 0.5f);
  EXPECT_FALSE(table.find("tree")->tint);
  EXPECT_TRUE(table.find("upside")->flipY);
  EXPECT_EQ(log.count(LogLevel::Error), 5);
  for (const char* id : {"empty", "noGlyph", "badTint", "flat", "bare"})
    EXPECT_TRUE(log.contains(LogLevel::Error, std::string("sprite \"") + id + "\" left out")) << id;
}

TEST(SpriteTableTest, MissingIdIsLoggedOnceAndBrokenTableLoadsNothing) {
  LogCapture log;
  SpriteTable table;
  table.load(R"({ "tree": { "glyph": "🌲" } })", "sprites.json");
  EXPECT_EQ(table.find("ghost"), nullptr);
  EXPECT_EQ(table.find("ghost"), nullptr);
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  // The table held one sprite before this, so a failed load also drops the earlier entries.
  table.load("{ not json", "sprites.json");
  EXPECT_EQ(table.size(), 0u);
  EXPECT_TRUE(log.contains(LogLevel::Error, "not a JSON object"));
}

TEST(SpriteTableTest, ThePackTableLoadsClean) {
  LogCapture log;
  SpriteTable table;
  table.reloadFromContent();
  EXPECT_GT(table.size(), 0u);
  EXPECT_TRUE(table.contains("Square"));
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

}  // namespace
