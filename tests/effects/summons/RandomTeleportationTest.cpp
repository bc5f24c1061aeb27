/*
 * Fires Blink at a bearer and checks that it lands where its whole footprint fits, or stays where
 * it is and answers no. Crowd fills the small board so that one landing place at most remains,
 * which settles the random choice without scripting a draw. The bearer is placed before the crowd,
 * and its squares are passed to Crowd so that nobody is put on them.
 */
#include <gtest/gtest.h>

#include "effects/core/Effect.h"
#include "effects/summons/SummonsFixture.h"

namespace summonstest {
namespace {

constexpr const char* kTeleport = R"({"type": "RandomTeleportation", "listenEvents": ["Blink"]})";

// A 3 x 3 board: the crowd fills it but for the squares a test leaves open.
class RandomTeleportationTest : public SummonsTest {
 protected:
  RandomTeleportationTest() { grid = Board(3, 3); }
  std::vector<world::InGameEntity*> Crowd(const std::vector<std::pair<int, int>>& open,
                                          const std::vector<std::pair<int, int>>& taken) {
    // Open and taken squares are skipped alike, so a square the bearer holds may stand in either
    // list.
    std::vector<world::InGameEntity*> crowd;
    for (int col = 0; col < 3; ++col)
      for (int row = 0; row < 3; ++row) {
        const std::pair<int, int> at{col, row};
        if (std::find(open.begin(), open.end(), at) != open.end()) continue;
        if (std::find(taken.begin(), taken.end(), at) != taken.end()) continue;
        // Row 1 gets goblins and rows 0 and 2 get walls, so both characters and elements have to
        // block a landing.
        crowd.push_back(row % 2 ? Fighter("forest_Goblin", col, row) : Wall(col, row));
      }
    return crowd;
  }
  bool Teleport(world::InGameEntity* bearer) { return bearer->FireEvent("Blink"); }
  void ExpectCrowdInPlace(const std::vector<world::InGameEntity*>& crowd) {
    for (world::InGameEntity* one : crowd) {
      world::Square* at = one->CurrentSquare();
      // A failed ASSERT returns from this helper alone; the test that called it goes on.
      ASSERT_NE(at, nullptr);
      EXPECT_TRUE(at->Character() == one || at->Element() == one) << one->Id();
    }
  }
};

TEST_F(RandomTeleportationTest, WithNoSquareLeftTheBearerStaysAndTheAnswerIsNo) {
  world::InGameEntity* bearer = Bearer("forest_Sprite", 1, 1, kTeleport);
  const auto crowd = Crowd({}, {{1, 1}});
  EXPECT_FALSE(Teleport(bearer));
  EXPECT_EQ(bearer->CurrentSquare(), At(1, 1));
  EXPECT_EQ(At(1, 1)->Character(), bearer);
  ExpectCrowdInPlace(crowd);
}

TEST_F(RandomTeleportationTest, WithOneSquareLeftTheBearerLandsThereAndIsToldOfIt) {
  world::InGameEntity* bearer = Bearer("forest_Sprite", 1, 1, kTeleport);
  const auto crowd = Crowd({{2, 2}}, {{1, 1}});
  ASSERT_TRUE(Teleport(bearer));
  EXPECT_EQ(bearer->CurrentSquare(), At(2, 2));
  EXPECT_EQ(At(2, 2)->Character(), bearer);
  EXPECT_EQ(At(1, 1)->Character(), nullptr);
  EXPECT_EQ(bearer->SortingOrder(), 20);
  EXPECT_TRUE(HeardOn(bearer)->Got("OnMoveFinish"));
  ExpectCrowdInPlace(crowd);
}

TEST_F(RandomTeleportationTest, ALargeBearerGoesOnlyWhereItsWholeFootprintFits) {
  // The 2 x 2 bearer stands on the top left; the only other room for it is the bottom right.
  world::InGameEntity* bearer = Bearer("forest_Ent", 0, 0, kTeleport, {2, 2});
  // The crowd comes down to walls at (2, 0) and (0, 2). The landing place overlaps the bearer at
  // (1, 1), so its own body must not count as an obstacle.
  auto crowd = Crowd({{1, 2}, {2, 2}, {2, 1}, {1, 1}}, {{0, 0}, {1, 0}, {0, 1}});
  ASSERT_TRUE(Teleport(bearer));
  EXPECT_EQ(bearer->CurrentSquare(), At(1, 1));
  for (auto [col, row] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 2}, {2, 2}})
    EXPECT_EQ(At(col, row)->Character(), bearer) << col << "," << row;
  EXPECT_EQ(At(0, 0)->Character(), nullptr);
  ExpectCrowdInPlace(crowd);
  // Now a goblin takes one square of its only other room: nowhere to go.
  crowd.push_back(Fighter("forest_Goblin", 0, 0));
  // The goblin blocks (0, 0) and the walls block (1, 0) and (0, 1). The place the bearer already
  // stands on is no destination, so the answer is no.
  EXPECT_FALSE(Teleport(bearer));
  EXPECT_EQ(bearer->CurrentSquare(), At(1, 1));
  ExpectCrowdInPlace(crowd);
}

TEST_F(RandomTeleportationTest, ATrapWhereItLandsStrikesAtOnce) {
  world::InGameEntity* bearer =
      Bearer("forest_Sprite", 1, 1, std::string(kTeleport) + R"(, {"type": "IsAlive", "healthPointsMax": 5})");
  Crowd({{2, 2}}, {{1, 1}});
  auto* trap = Made<effects::Effect>(
      "forest_Spikes", R"({"type": "Surface"}, {"type": "RandomDamage", "listenEvents": ["SquareIsStomped"],
                          "attackMin": 1, "attackMax": 1})");
  // The trap goes on the one open square; its damage runs from 1 to 1, so the bearer's 5 health
  // must end at 4.
  ASSERT_TRUE(grid->PlaceInGameEntity(At(2, 2), EntityOf(trap)));
  ASSERT_TRUE(Teleport(bearer));
  EXPECT_EQ(Health(bearer), 4);
}

}  // namespace
}  // namespace summonstest
