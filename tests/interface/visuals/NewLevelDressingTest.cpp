// Board objects dressed by their row when a stage begins, following the new stage only while
// they are enabled.
#include <gtest/gtest.h>

#include "VisualsFixture.h"
#include "engine/base/Log.h"
#include "engine/drawing/Camera.h"
#include "interface/visuals/SetPositionWhenElementIsBelow.h"
#include "interface/visuals/SetScaleOnTop.h"
#include "interface/visuals/TopLayerOnNewLevel.h"
#include "interface/visuals/TransformOnNewLevel.h"
#include "turn/GameController.h"

namespace {

// The screen size is a static of the camera, so it is set before each test and again after it; a
// test that picks a tall screen then leaves no trace for the next.
class NewLevelDressingTest : public testsupport::VisualsFixture {
 protected:
  NewLevelDressingTest() { engine::Camera::setScreenSize(540, 960); }
  ~NewLevelDressingTest() override { engine::Camera::setScreenSize(540, 960); }

  static void NewLevel() { turn::GameController::OnNewLevel.raise(); }

  // A part hung under a board object of the square, carrying the dressing T.
  template <class T>
  T* Dressing(int column, int row, const std::string& id = "forest_PineTree") {
    // The dressing sits on a child of the board object, so moving or scaling the part leaves the
    // object itself alone. The sprite renderer comes first, as a dressing may work on it.
    auto* part = engine::Object::create("Part", Place(id, column, row)->object());
    part->addComponent<engine::SpriteRenderer>()->sprite = "Shadow";
    return part->addComponent<T>();
  }
};

// One column of elements below the part, and the shift it should lead to.
struct BelowCase {
  int qualifying;  // listed elements in a line straight below
  bool gap;        // one unlisted element after them, then one listed
  float steps;     // how many newPosition the part moves by
  friend void PrintTo(const BelowCase& c, std::ostream* os) { *os << c.qualifying << (c.gap ? " then a gap" : ""); }
};

class ElementsBelowTest : public NewLevelDressingTest, public ::testing::WithParamInterface<BelowCase> {};

TEST_P(ElementsBelowTest, ThePartMovesByTheListedElementsInALineBelow) {
  auto* dressing = Dressing<interface::SetPositionWhenElementIsBelow>(1, 0);
  dressing->newPosition = {0, 0.4f, 0};
  dressing->elementsId = {"forest_PineTree", "forest_Oak"};
  // A place far from the expected one shows that the position is set and not added to: with
  // nothing below, the part ends at zero and not at 9.
  dressing->object()->localPosition = {9, 9, 9};
  int row = 1;
  // The two listed kinds alternate down the column from row 1, so a line may mix them. Four
  // elements fill rows 1 to 4, down to the bottom.
  for (int i = 0; i < GetParam().qualifying; ++i) Place(i % 2 ? "forest_Oak" : "forest_PineTree", 1, row++);
  // With one element before it, the rock stands in row 2 and the oak in row 3. The oak must not
  // count, since the rock breaks the line.
  if (GetParam().gap) {
    Place("forest_Rock", 1, row++);
    Place("forest_Oak", 1, row++);
  }
  NewLevel();
  // Two elements give 2 x 0.4 = 0.8 in y.
  EXPECT_EQ(dressing->object()->localPosition, (engine::Vec3{0, 0.4f, 0}) * GetParam().steps);
  EXPECT_EQ(dressing->object()->localScale, (engine::Vec3{1, 1, 1})) << "a standard screen keeps the scale";
}

// The shift does not simply grow with the count: two elements move the part by two steps, but
// three or four move it by one, just as a single element does.
INSTANTIATE_TEST_SUITE_P(Counts, ElementsBelowTest,
                         ::testing::Values(BelowCase{0, false, 0}, BelowCase{1, false, 1}, BelowCase{2, false, 2},
                                           BelowCase{3, false, 1}, BelowCase{4, false, 1}, BelowCase{1, true, 1},
                                           BelowCase{0, true, 0}));

TEST_F(NewLevelDressingTest, OnATallScreenTheRowDressingsTakeTheirTallScale) {
  // 1000 / 480 is about 2.08, against about 1.78 for the standard 960 / 540. The size has to be
  // set before the stage begins, as that is when the scale is chosen.
  engine::Camera::setScreenSize(480, 1000);
  auto* shifted = Dressing<interface::SetPositionWhenElementIsBelow>(0, 1);
  // Row 1 is not the bottom row, so the tall scale applies even where this dressing leaves colours
  // and ground alone.
  auto* transformed = Dressing<interface::TransformOnNewLevel>(2, 1);
  NewLevel();
  EXPECT_EQ(shifted->object()->localScale, (engine::Vec3{0.75f, 0.75f, 1}));
  EXPECT_EQ(transformed->object()->localScale, (engine::Vec3{0.75f, 0.75f, 1}));
}

// What a row should lead to: row 0 is the top of the board and row 4 the bottom.
struct RowCase {
  int row;
  bool scaledOnTop;
  bool drawnOnTop;
  friend void PrintTo(const RowCase& c, std::ostream* os) { *os << "row " << c.row; }
};

class RowDressingTest : public NewLevelDressingTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowDressingTest, TheTopRowScalesAndTheBottomRowDrawsOverTheRest) {
  auto* scale = Dressing<interface::SetScaleOnTop>(0, GetParam().row);
  scale->newScale = {1.2f, 0.8f, 1};
  auto* layer = Dressing<interface::TopLayerOnNewLevel>(1, GetParam().row);
  NewLevel();
  // Each side is a yes or no, so a row that should not be dressed only has to differ from the
  // special scale or from the order of 100.
  EXPECT_EQ(scale->object()->localScale == (engine::Vec3{1.2f, 0.8f, 1}), GetParam().scaledOnTop);
  EXPECT_EQ(layer->object()->getComponent<engine::SpriteRenderer>()->sortingOrder == 100, GetParam().drawnOnTop);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowDressingTest,
                         ::testing::Values(RowCase{0, true, false}, RowCase{2, false, false}, RowCase{4, false, true}));

TEST_F(NewLevelDressingTest, TheBottomSquareTakesAnotherGroundAndItsElementAndGroundTheirColours) {
  auto* dressing = Dressing<interface::TransformOnNewLevel>(2, 4);
  dressing->squareEnvironment = "Base";
  dressing->elementColor = {0.5f, 0.5f, 1, 1};
  dressing->groundColor = {1, 0.5f, 0.5f, 1};
  dressing->newSprite = "forest_Oak";
  auto* square = grid->Square(2, 4);
  // A handle to the old ground tells a newly made ground from one that was merely recoloured.
  engine::Handle<engine::Object> oldGround(square->Ground());
  NewLevel();
  // The frame lets the replaced ground go before its handle is read.
  driver.step();
  EXPECT_FALSE(oldGround) << "the ground is made again";
  ASSERT_TRUE(square->Ground());
  auto* element = square->Element();
  EXPECT_EQ(element->SpriteRenderer()->color, (engine::Color{0.5f, 0.5f, 1, 1}));
  EXPECT_EQ(element->SpriteRenderer()->sprite, "forest_Oak");
  EXPECT_EQ(square->Ground()->getComponentInChildren<engine::SpriteRenderer>(true)->color,
            (engine::Color{1, 0.5f, 0.5f, 1}));
}

TEST_F(NewLevelDressingTest, AnUnknownEnvironmentLeavesTheSquareItsGround) {
  auto* dressing = Dressing<interface::TransformOnNewLevel>(2, 4);
  // No environment answers to this name. The stage must still begin, with an error logged and the
  // old ground kept in place of an empty square.
  dressing->squareEnvironment = "../Nowhere";
  engine::Handle<engine::Object> ground(grid->Square(2, 4)->Ground());
  // Has to exist before the stage begins, or the error would be logged unheard.
  engine::LogCapture logged;
  NewLevel();
  driver.step();
  EXPECT_TRUE(ground);
  EXPECT_TRUE(logged.contains(engine::LogLevel::Error, "Nowhere"));
}

TEST_F(NewLevelDressingTest, AboveTheBottomRowNothingIsDressed) {
  // Row 3 is directly above the bottom row, the nearest place where the element must keep its
  // default colour.
  auto* dressing = Dressing<interface::TransformOnNewLevel>(2, 3);
  dressing->elementColor = {0, 0, 0, 1};
  NewLevel();
  EXPECT_EQ(grid->Square(2, 3)->Element()->SpriteRenderer()->color, engine::Color{});
}

TEST_F(NewLevelDressingTest, ADisabledDressingIgnoresNewStagesUntilEnabledAgain) {
  auto* scale = Dressing<interface::SetScaleOnTop>(0, 0);
  scale->newScale = {2, 2, 1};
  // The new stage reaches the dressing through an event it hears only while enabled, so the first
  // stage leaves the scale at 1 and the second sets it.
  scale->setEnabled(false);
  NewLevel();
  EXPECT_EQ(scale->object()->localScale, (engine::Vec3{1, 1, 1}));
  scale->setEnabled(true);
  NewLevel();
  EXPECT_EQ(scale->object()->localScale, (engine::Vec3{2, 2, 1}));
}

}  // namespace
