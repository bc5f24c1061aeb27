#include <gtest/gtest.h>

#include "StageFixture.h"
#include "engine/objects/Handle.h"
#include "world/level/StageBuilder.h"

namespace {

// The stage change: the old board's top row becomes the new board's bottom row, with the hero.
class StageBuilderTest : public leveltest::StageTest {
 protected:
  std::shared_ptr<const engine::Template> boardPrefab =
      engine::Template::parse(R"({"name": "Board", "components": [{"type": "GridWorld"}]})", "Board");

  // "T" a stone, "C" a character, "H" the hero, anything else an open square.
  void TopRow(const std::string& layout) {
    for (int col = 0; col < grid->Cols(); ++col) {
      world::Square* square = grid->Square(col, 0);
      switch (layout[static_cast<std::size_t>(col)]) {
        case 'T': grid->PlaceElement(square, "base_Stone"); break;
        case 'C': grid->PlaceInGameEntity(square, Character()); break;
        case 'H': grid->PlaceInGameEntity(square, context.hero); break;
        default: break;
      }
    }
  }
  world::InGameEntity* Character() {
    auto* object = engine::Object::create("Goblin");
    object->addComponent<leveltest::TestCharacter>();
    return object->addComponent<world::InGameEntity>();
  }
  // The next stage on an empty level; the old board is gone afterwards.
  world::GridWorld* NextBoard() {
    auto levelTemplate = std::make_shared<world::LevelTemplate>();
    levelTemplate->environment = "Forest";
    for (int row = 0; row < 7; ++row) levelTemplate->rows.text += row ? "\no,o,o,o,o,o" : "o,o,o,o,o,o";
    world::LevelForSeedV1 level(levelTemplate);
    world::GridWorld* old = grid;
    world::GridWorld* next = world::StageBuilder::Build(*boardPrefab, level, old, "Forest").grid;
    old->object()->destroy();
    runtime.destroyPending();
    return next;
  }
};

TEST_F(StageBuilderTest, TheHeroGoesOnToTheNextBoardEvenUnderAClosedTopRow) {
  const std::vector<std::pair<std::string, int>> cases = {
      // the old top row, column of the hero on the new bottom row
      {"TToTTT", 2},  // the first open square
      {"oooHoo", 3},  // he stands on the top row already
      {"TTTTTT", 0},  // closed: the first square without a character
      {"CCTTTT", 2},
  };
  for (const auto& [layout, column] : cases) {
    StartRun(3, 2);
    MakeBoard();
    TopRow(layout);
    engine::Handle<world::InGameEntity> hero(context.hero);
    world::GridWorld* next = NextBoard();
    ASSERT_TRUE(hero) << layout << ": the hero went down with the old board";
    EXPECT_EQ(hero->CurrentSquare(), next->Square(column, 7)) << layout;
    EXPECT_EQ(next->Square(column, 7)->Character(), hero.get()) << layout;
    EXPECT_TRUE(hero->object()->isDescendantOf(next->object())) << layout;
    next->object()->destroy();
    runtime.destroyPending();
  }
}

}  // namespace
