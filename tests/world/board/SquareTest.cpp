/*
 * Pins down what a board square reports about its occupants, neighbours and directions, and how it
 * passes events on to them. Most tests take a fresh board from the fixture, put entities on it
 * with PlaceInGameEntity, then read the square or call a SquareHelper function on it. Where events
 * matter, log attaches a journal to an entity: the journal shows what reached it, and the answers
 * set there decide which events it accepts. Squares are addressed as column, then row, and rows
 * grow towards the south, so (2, 4) lies north of (2, 5).
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/base/Log.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/SpriteRenderer.h"
#include "world/board/DirectionHelper.h"
#include "world/board/LootLight.h"
#include "world/board/SquareHelper.h"

using namespace world;
using namespace boardtest;

namespace {

class SquareTest : public BoardTest {};

TEST_F(SquareTest, WalkabilityTestsFollowWhatStandsOnTheSquare) {
  auto* grid = board();
  // Stands at (0, 0), clear of rows 3 and 4 where the cases are laid out, and serves both as the
  // asker and as the occupant of one case.
  auto* enormous = place<Enormous>(grid, 0, 0, "forest_Troll");
  struct Case {
    const char* what;
    std::function<void(Square*)> fill;
    // The four answers are independent. A surface or a reservation ends free but leaves the square
    // walkable; a destroyable stops an ordinary walker but not an enormous one; a breakable can be
    // part of a valid path although nobody can step on it yet.
    bool free, walkable, walkableForEnormous, validPath;
  };
  const std::vector<Case> cases = {
      {"empty", [](Square*) {}, true, true, true, true},
      {"walkable element", [&](Square* s) { grid->PlaceInGameEntity(s, entity("forest_Grass", {1, 1}, true)); }, false, true, true, true},
      {"blocking element", [&](Square* s) { grid->PlaceInGameEntity(s, entity("forest_Rock")); }, false, false, false, false},
      {"destroyable element", [&](Square* s) { grid->PlaceInGameEntity(s, entity<Destroyable>("forest_Bush")); }, false, false, true, false},
      {"breakable element on a way through",
       [&](Square* s) { grid->PlaceInGameEntity(s, entity<Breakable>("forest_Door")); }, false, false, false, true},
      {"other character", [&](Square* s) { grid->PlaceInGameEntity(s, entity<Character>("forest_Goblin")); }, false, false, false, true},
      {"the enormous character itself", [&](Square* s) { s->SetCharacter(enormous); }, false, false, true, true},
      {"only a surface", [&](Square* s) { grid->PlaceInGameEntity(s, entity<Surface>("base_Puddle")); }, false, true, true, true},
      {"reserved for a loot", [](Square* s) { s->SetIsReservedForALoot(true); }, false, true, true, true},
  };
  int col = 0;
  for (const auto& c : cases) {
    // Each case gets its own square, six to a row, so no occupant leaks into the next case: the
    // first uses (0, 3), the seventh wraps to (0, 4) and the ninth ends at (2, 4).
    Square* s = grid->Square(col % 6, 3 + col / 6);
    ++col;
    c.fill(s);
    EXPECT_EQ(s->IsFree(), c.free) << c.what;
    EXPECT_EQ(s->IsWalkable(), c.walkable) << c.what;
    EXPECT_EQ(s->IsWalkableForEnormous(enormous), c.walkableForEnormous) << c.what;
    EXPECT_EQ(s->IsValidPath(), c.validPath) << c.what;
  }
}

TEST_F(SquareTest, NeighbourListsKeepTheirOwnOrders) {
  auto* grid = board();
  Square* s = grid->Square(2, 5);
  // The order is part of the contract: north, south, west, east here, and clockwise from the
  // north-west for the diagonals below. The lists are compared element by element, so a reordering
  // fails even when the same squares come back.
  EXPECT_EQ(coords(s->AdjacentSquares()), (Coords{{2, 4}, {2, 6}, {1, 5}, {3, 5}}));
  EXPECT_EQ(coords(s->DiagonalSquares()), (Coords{{1, 4}, {3, 4}, {3, 6}, {1, 6}}));
  // In the corner the squares off the board are left out rather than returned as null, and the
  // straight neighbours come before the diagonal one.
  EXPECT_EQ(coords(grid->Square(0, 0)->AdjacentAndDiagonalSquares()), (Coords{{0, 1}, {1, 0}, {1, 1}}));
  grid->PlaceInGameEntity(grid->Square(3, 5), entity("forest_Rock"));
  // A diagonal direction stands for its two straight halves. South-east of (2, 5) means (2, 6) and
  // (3, 5), and the rock on (3, 5) leaves only the first.
  EXPECT_EQ(coords(s->WalkableAdjacentSquaresFromDirection(Direction::SOUTH_EAST)), (Coords{{2, 6}}));
  EXPECT_EQ(coords(s->WalkableAdjacentSquaresFromDirection(Direction::NORTH_WEST)), (Coords{{2, 4}, {1, 5}}));
  EXPECT_TRUE(s->WalkableAdjacentSquaresFromDirection(Direction::NONE).empty());
  EXPECT_EQ(coords(s->InvalidPathAdjacentSquares()), (Coords{{3, 5}}));
}

TEST_F(SquareTest, WhereIsAndOppositeDirections) {
  auto* grid = board();
  Square* origin = grid->Square(2, 5);
  const std::vector<std::tuple<int, int, Direction>> cases = {
      {3, 4, Direction::NORTH_EAST}, {2, 4, Direction::NORTH}, {1, 4, Direction::NORTH_WEST},
      {3, 5, Direction::EAST},       {1, 5, Direction::WEST},  {2, 6, Direction::SOUTH},
      {3, 6, Direction::SOUTH_EAST}, {1, 6, Direction::SOUTH_WEST}, {2, 5, Direction::NONE}};
  for (auto [c, r, expected] : cases) EXPECT_EQ(SquareHelper::WhereIs(origin, grid->Square(c, r)), expected) << c << "," << r;

  // The table ends with a value outside the enum: 9 is past NONE, and must come back as NONE
  // instead of some direction.
  const std::vector<std::pair<Direction, Direction>> opposites = {
      {Direction::NORTH, Direction::SOUTH},          {Direction::SOUTH, Direction::NORTH},
      {Direction::WEST, Direction::EAST},            {Direction::EAST, Direction::WEST},
      {Direction::NORTH_EAST, Direction::SOUTH_WEST}, {Direction::SOUTH_EAST, Direction::NORTH_WEST},
      {Direction::SOUTH_WEST, Direction::NORTH_EAST}, {Direction::NORTH_WEST, Direction::SOUTH_EAST},
      {Direction::NONE, Direction::NONE},            {static_cast<Direction>(9), Direction::NONE}};
  for (auto [d, expected] : opposites) EXPECT_EQ(DirectionHelper::OppositeDirection(d), expected);
  // The numbers themselves are fixed, so adding or moving an enumerator ahead of these two fails
  // here.
  EXPECT_EQ(static_cast<int>(Direction::NORTH_WEST), 7);
  EXPECT_EQ(static_cast<int>(Direction::NONE), 8);
}

// The character is asked first. If it answers, the element gets no Interaction but still hears
// AfterInteraction. Otherwise the element is offered Interaction, followed by AfterInteraction
// only if it accepted. When neither accepts, the actor itself is sent MoveToSquare.
TEST_F(SquareTest, InteractOffersTheCharacterThenTheElementThenAMove) {
  struct Case {
    const char* what;
    bool character, characterAnswers, element, elementAnswers;
    bool expected;
    Journal actorSees, elementSees;
  };
  const std::vector<Case> cases = {
      {"empty square", false, false, false, false, true, {"MoveToSquare"}, {}},
      {"character answers, element present", true, true, true, false, true, {}, {"AfterInteraction"}},
      {"character does not answer, no element", true, false, false, false, true, {"MoveToSquare"}, {}},
      {"element does not answer", false, false, true, false, true, {"MoveToSquare"}, {"Interaction"}},
      {"element answers", false, false, true, true, true, {}, {"Interaction", "AfterInteraction"}},
  };
  int col = 0;
  for (const auto& c : cases) {
    auto* grid = board();
    auto* actor = place<Character>(grid, 0, 7, "base_Hero");
    Journal actorSees, elementSees, characterSees;
    // The actor accepts the move, which is why Interact returns true even in the cases where
    // nothing on the square answers.
    log(actor, actorSees)->answers = {"MoveToSquare"};
    Square* s = grid->Square(col++ % 6, 2);
    if (c.character) log(place<Character>(grid, s->ColumnIndex(), 2, "forest_Goblin"), characterSees)->answers = c.characterAnswers ? Journal{"Interaction"} : Journal{};
    if (c.element) {
      auto* element = entity("forest_Door");
      grid->PlaceInGameEntity(s, element);
      log(element, elementSees)->answers = c.elementAnswers ? Journal{"Interaction"} : Journal{};
    }
    EXPECT_EQ(s->Interact(actor), c.expected) << c.what;
    EXPECT_EQ(actorSees, c.actorSees) << c.what;
    EXPECT_EQ(elementSees, c.elementSees) << c.what;
  }
}

// The light is picked when SetLoot runs, from the rarity the loot has at that moment. That is why
// each step below changes the rarity first and then sets the same loot again.
TEST_F(SquareTest, ALyingLootLightsItsSquareByRarity) {
  auto* grid = board();
  // The root carries the light's colours and its own particle system; subParticleSystem names the
  // child, Glow, that is tinted along with it. Only the unusual colour is translucent, which lets
  // the test tell the alpha of the two systems apart.
  auto light = std::make_shared<engine::Template>(
      nlohmann::json::parse(R"({"name": "LootLight", "components": [{"type": "ParticleSystem"}, {"type": "LootLight",
        "subParticleSystem": "Glow", "banalLight": {"color": "#808080ff"}, "unusualLight": {"color": "#0000ff80"},
        "extraodinaryLight": {"color": "#00ff00ff"}, "fabledLight": {"color": "#ff0000ff"},
        "runicLight": {"color": "#ff00ffff"}}],
        "children": [{"name": "Glow", "components": [{"type": "ParticleSystem"}]}]})"),
      "LootLight", "test");
  Square* s = grid->Square(2, 2);
  s->SetLootParticlesTemplate(light);
  auto* loot = entity<Loot>("base_Sword");
  auto* role = loot->getComponent<Loot>();

  // RARE takes unusualLight, #0000ff80. Its alpha byte 80 is 128 in decimal, so the main system
  // gets 128 / 255, about 0.5, while Glow keeps the blue with alpha 1.
  role->rarity = RarityLevel::RARE;
  s->SetLoot(loot);
  engine::Object* first = s->LightObject();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parent(), s->object());
  EXPECT_EQ(first->localPosition, (engine::Vec3{0, 0, -0.3f}));
  EXPECT_NEAR(first->getComponent<LootLight>()->StartColor().a, 128 / 255.0f, 1e-6);
  EXPECT_NEAR(first->getComponent<engine::ParticleSystem>()->startColor.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(first->findChild("Glow")->getComponent<engine::ParticleSystem>()->startColor, (engine::Color{0, 0, 1, 1}))
      << "the sub-light is opaque";

  role->rarity = RarityLevel::COLLECTIBLE;
  s->SetLoot(loot);
  EXPECT_EQ(s->LightObject(), nullptr) << "a collectible has no light";
  // The old light can still be read through first because destruction is only requested at this
  // point.
  EXPECT_TRUE(first->destroyRequested()) << "the previous light goes";

  const engine::Color grey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
  // UNAVAILABLE has no colour of its own in the template and ends up with the banal grey.
  for (auto [rarity, colour] : std::vector<std::pair<RarityLevel, engine::Color>>{
           {RarityLevel::BANAL, grey},
           {RarityLevel::EXTRAORDINARY, {0, 1, 0, 1}},
           {RarityLevel::FABLED, {1, 0, 0, 1}},
           {RarityLevel::RUNIC, {1, 0, 1, 1}},
           {RarityLevel::UNAVAILABLE, grey}}) {
    role->rarity = rarity;
    s->SetLoot(loot);
    EXPECT_EQ(s->LightObject()->getComponent<LootLight>()->StartColor(), colour) << static_cast<int>(rarity);
  }
  engine::Object* second = s->LightObject();
  s->SetLoot(nullptr);
  EXPECT_TRUE(second->destroyRequested());
}

// The sprites below the square are collected on the first SetAlpha and reused afterwards, so a
// sprite attached later keeps its own alpha. The argument runs on a 0 to 255 scale: 10 becomes 10
// / 255 on the renderer.
TEST_F(SquareTest, AlphaReachesTheSpritesTheSquareHadAtTheFirstFade) {
  auto* grid = board();
  Square* s = grid->Square(1, 1);
  auto* ground = engine::Object::create("Ground", s->object())->addComponent<engine::SpriteRenderer>();
  s->SetAlpha(248);
  auto* late = engine::Object::create("Late", s->object())->addComponent<engine::SpriteRenderer>();
  s->SetAlpha(10);
  EXPECT_NEAR(ground->color.a, 10 / 255.0f, 1e-6);
  EXPECT_EQ(late->color.a, 1.0f) << "gathered once, on the first call";
  ground->object()->destroy();
  // The destruction has to be carried out before the next fade, or the collected list would still
  // point at a living sprite and the last call would prove nothing.
  driver.step();
  s->SetAlpha(3);  // a gathered sprite that is gone is skipped
}

// Both ends belong to the result, in walking order from the first square to the second; equal ends
// give that square once.
TEST_F(SquareTest, SquaresBetweenEndsEvenOffTheRowAndColumn) {
  auto* grid = board();
  EXPECT_EQ(coords(SquareHelper::SquaresBetween(grid->Square(1, 5), grid->Square(1, 2))),
            (Coords{{1, 5}, {1, 4}, {1, 3}, {1, 2}}));
  EXPECT_EQ(coords(SquareHelper::SquaresBetween(grid->Square(4, 3), grid->Square(1, 3))),
            (Coords{{4, 3}, {3, 3}, {2, 3}, {1, 3}}));
  EXPECT_EQ(coords(SquareHelper::SquaresBetween(grid->Square(1, 2), grid->Square(1, 2))), (Coords{{1, 2}}));
  EXPECT_EQ(coords(SquareHelper::SquaresBetween(grid->Square(1, 5), grid->Square(3, 2))), (Coords{{1, 5}, {3, 2}}))
      << "a diagonal target has nothing between";
  // Both boards have a square (1, 2), so a comparison by coordinates would stop the walk there and
  // list (1, 4) and (1, 3) too. Squares are told apart by identity, and a failed walk drops what
  // it passed and keeps just the two ends.
  auto* other = board();
  EXPECT_EQ(coords(SquareHelper::SquaresBetween(grid->Square(1, 5), other->Square(1, 2))), (Coords{{1, 5}, {1, 2}}))
      << "a square of another board is never reached: the walk ends at the edge";
}

TEST_F(SquareTest, FurthestSquareTakesTheFirstOnATie) {
  auto* grid = board();
  Square* origin = grid->Square(2, 2);
  EXPECT_EQ(SquareHelper::FurthestSquare(origin, {}), nullptr);
  // (0, 2) and (4, 2) are both two columns away from (2, 2). The earlier one in the list wins, so
  // a later square must be strictly further to replace it.
  EXPECT_EQ(SquareHelper::FurthestSquare(origin, {grid->Square(2, 3), grid->Square(0, 2), grid->Square(4, 2), grid->Square(3, 3)}),
            grid->Square(0, 2));
}

// On a 3 by 3 board with the hero in the middle, every other square touches him, the top corners
// only diagonally. The null result therefore shows that diagonals count as next to the hero.
TEST_F(SquareTest, NewFreeSquareKeepsAwayFromTheHeroAndTheBottomRow) {
  auto* grid = board(3, 3);
  hero(grid, 1, 1);
  EXPECT_EQ(SquareHelper::NewFreeSquare(*grid, false, &seed.RandomLevelGeneration()), nullptr)
      << "every free square is next to the hero or on the bottom row";
  // With true, squares beside the hero are allowed, but the bottom row, row 2 here, stays
  // excluded. The pick is drawn from the level generator, so the test checks the rule and not one
  // particular square.
  Square* found = SquareHelper::NewFreeSquare(*grid, true, &seed.RandomLevelGeneration());
  ASSERT_NE(found, nullptr);
  EXPECT_LT(found->RowIndex(), 2);
  EXPECT_NE(found, grid->Square(1, 1)) << "the hero's square is not free";
}

TEST_F(SquareTest, ClearDestroysEveryOccupantButKeepsTheReservation) {
  auto* grid = board();
  Square* s = grid->Square(2, 2);
  auto* rock = entity("forest_Rock");
  auto* goblin = entity<Character>("forest_Goblin");
  auto* puddle = entity<Surface>("base_Puddle");
  auto* sword = entity<Loot>("base_Sword");
  auto* bomb = entity<Depositable>("base_Bomb");
  // The five entities have different roles and so land in five different slots of the same square;
  // none pushes another out.
  for (auto* e : {rock, goblin, puddle, sword, bomb}) grid->PlaceInGameEntity(s, e);
  ASSERT_EQ(s->Depositable(), bomb);
  s->SetIsReservedForALoot(true);
  s->ShowIcon("Exclamation");
  s->Clear();
  for (auto* e : {rock, goblin, puddle, sword, bomb}) EXPECT_TRUE(e->object()->destroyRequested()) << e->Id();
  EXPECT_EQ(s->Element(), nullptr);
  EXPECT_EQ(s->Character(), nullptr);
  EXPECT_EQ(s->Surface(), nullptr);
  EXPECT_EQ(s->Loot(), nullptr);
  EXPECT_EQ(s->Depositable(), nullptr);
  // The reservation is a flag and not an occupant, so it outlives Clear, whereas the icon is taken
  // down.
  EXPECT_TRUE(s->IsReservedForALoot());
  EXPECT_FALSE(s->IconShown());
}

TEST_F(SquareTest, ASlotIsEmptiedOnlyForTheEntityItHolds) {
  auto* grid = board();
  Square* s = grid->Square(2, 2);
  auto* old = entity("forest_Rock");
  grid->PlaceInGameEntity(s, old);
  auto* newer = entity("forest_Tree");
  grid->PlaceInGameEntity(s, newer);  // placement replaces the slot's reference
  // The rock is no longer in the slot, yet its removal still reaches the square. Emptying the slot
  // without comparing the entity would lose the tree and make the square walkable.
  old->Destroy();
  EXPECT_EQ(s->Element(), newer) << "the orphan's removal keeps the newer element";
  EXPECT_FALSE(s->IsWalkable());
}

// On each stomp the walker is first asked IgnoreSurface, and only without a true answer does the
// surface hear SquareIsStomped. Two stomps thus leave two questions in the walker's journal but
// one entry in the puddle's. The walker is never placed on the board, since the call takes it as
// an argument.
TEST_F(SquareTest, AStompReachesTheSurfaceUnlessTheWalkerIgnoresIt) {
  auto* grid = board();
  Square* s = grid->Square(2, 2);
  auto* puddle = entity<Surface>("base_Puddle");
  grid->PlaceInGameEntity(s, puddle);
  Journal seen, walkerSees;
  log(puddle, seen);
  auto* walker = entity<Character>("forest_Goblin");
  auto* walkerLog = log(walker, walkerSees);
  s->SquareIsStomped(walker);
  walkerLog->answers = {"IgnoreSurface"};
  s->SquareIsStomped(walker);
  EXPECT_EQ(seen, (Journal{"SquareIsStomped"}));
  EXPECT_EQ(walkerSees, (Journal{"IgnoreSurface", "IgnoreSurface"}));
}

}  // namespace
