/*
 * Instantiates a statue template and checks which sprite its dressing component leaves and how
 * many random draws that took. Expected choices come from a second SeededRandom with the same
 * seed, drawn in the same order, so the order of draws is itself under test. In a run, StartRun or
 * Reinit sets the source before Create uses it.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/drawing/SpriteRenderer.h"
#include "StageFixture.h"

namespace {

class DressingTest : public leveltest::StageTest {
 protected:
  // A dressed object as a template, created the way the board creates elements.
  engine::Object* Create(const std::string& dressing) {
    // The dressing is the text of one JSON component, placed after the SpriteRenderer whose sprite
    // it may replace.
    auto prefab = engine::Template::parse(
        R"({"name": "forest_Statue", "components": [{"type": "InGameEntity", "id": "forest_Statue"},
           {"type": "SpriteRenderer", "sprite": "forest_Statue"}, )" + dressing + "]}",
        "statue");
    return prefab->instantiate();
  }
  std::string Sprite(engine::Object* object) { return object->getComponent<engine::SpriteRenderer>()->sprite; }
};

TEST_F(DressingTest, ASpriteVariantComesWithTheChanceOutOfFiveAndDrawsOnlyWhenItComes) {
  for (int probability : {0, 1, 5}) {
    for (int levelSeed = 0; levelSeed < 20; ++levelSeed) {
      StartRun(levelSeed, 3);
      world::SeededRandom replay(levelSeed + 3);
      // Next leaves out its upper bound, so the draw is 0 to 4: a probability of 0 never varies, 1
      // varies on a 0, and 5 does so every time.
      const bool varies = replay.Next(0, 5) < probability;
      const int variant = varies ? replay.Next(0, 2) : -1;
      auto* statue = Create(R"({"type": "SpriteVariations", "spritesVariations": ["v0", "v1"],
                                "variationProbability": )" + std::to_string(probability) + "}");
      EXPECT_EQ(Sprite(statue), varies ? "v" + std::to_string(variant) : "forest_Statue");
      EXPECT_TRUE(leveltest::DrewExactly(L(), levelSeed + 3, varies ? 2 : 1)) << probability;
    }
  }
}

TEST_F(DressingTest, AHeadShowsThePortraitOfADrawnCharacter) {
  context.AddCharacter("Forest", "forest_Goblin", 1, 0);
  context.AddCharacter("Forest", "forest_Owl", 1, 0);
  context.AddCharacter("Forest", "forest_Bear", 1, 0);
  for (int levelSeed = 0; levelSeed < 10; ++levelSeed) {
    StartRun(levelSeed, 3);
    world::SeededRandom replay(levelSeed + 3);
    // The index follows the order of AllCharacterTemplates, so the head must draw over that same
    // order.
    const auto chosen = context.AllCharacterTemplates()[replay.Next(0, 3)]->name();
    EXPECT_EQ(Sprite(Create(R"({"type": "HeadSprite"})")), "portrait_" + chosen);
  }
}

TEST_F(DressingTest, NothingToDrawFromKeepsTheAuthoredSpriteAfterTheDraw) {
  StartRun(2, 3);
  engine::LogCapture log;
  auto* statue = Create(R"({"type": "SpriteVariations", "spritesVariations": [], "variationProbability": 5})");
  EXPECT_EQ(Sprite(statue), "forest_Statue");
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "forest_Statue: SpriteVariations has no sprites"));
  // A probability of 5 passes the first draw, and the second is taken although the list is empty.
  EXPECT_TRUE(leveltest::DrewExactly(L(), 2 + 3, 2));

  // Restarts the source, so the head's single draw is counted from the beginning.
  seed->Reinit(3);
  auto* head = Create(R"({"type": "HeadSprite"})");  // no character template at all
  EXPECT_EQ(Sprite(head), "forest_Statue");
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "HeadSprite finds no character template"));
  EXPECT_TRUE(leveltest::DrewExactly(L(), 2 + 3, 1));
}

TEST_F(DressingTest, OutsideARunNothingIsDressed) {
  engine::LogCapture log;
  // In a run, a probability of 5 would certainly change the sprite, so the authored one shows that
  // dressing was skipped.
  auto* statue = Create(R"({"type": "SpriteVariations", "spritesVariations": ["v0"], "variationProbability": 5})");
  EXPECT_EQ(Sprite(statue), "forest_Statue");
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

}  // namespace
