/*
 * Exercises a single character on small hand-built boards: action points, coins, bumping into
 * neighbours, alliances, the health number and the facing of its sprite. Events are fired on an
 * entity and attached scripts answer them, while the journal keeps what was fired as "id:event"
 * entries. An event's return value says whether something answered it, which is separate from
 * whether it had an effect. Game time advances through the driver, so walking and the pruning of
 * allies need frames to be run before their results can be read.
 */
#include "turn/characters/Character.h"

#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/TextRenderer.h"
#include "turn/TurnFixture.h"
#include "turn/characters/ProfileCharacterFlipper.h"
#include "turn/characters/Speaker.h"
#include "world/board/Direction.h"
#include "world/core/IntObject.h"

using namespace turntest;

namespace {

using CharacterTest = TurnTest;

// The event argument is the old value minus the new one after the cap, not the number asked for.
// Gaining 3 at 4 points stops at 5 and reports 4 - 5 = -1.
TEST_F(CharacterTest, GainsAreCappedAtFiveAndSpendingHasNoFloor) {
  struct Step {
    const char* op;
    int number, pointsAfter, argument;
  };
  auto* grid = Board();
  auto* goblin = Computer(grid, 1, 1, {"forest_Goblin", /*points=*/0});
  auto* character = CharacterOf(goblin);
  std::vector<int> arguments;
  // The three events share one vector, so comparing it with a single element also proves that an
  // operation fires exactly one of them.
  for (auto event : {"GainActionPoints", "UseActionPoints", "ActionPointsLost"})
    ScriptOf(goblin)->on[event] = [&arguments](world::EventArgs* args) {
      arguments.push_back(*args->integer(0));
      return false;
    };
  // The rows form a chain: each starts from the points the row before left. Using 6 of 5 gives -1,
  // and gaining 1 then gives 0. A gain of 0 still fires its event.
  for (const auto& step : std::vector<Step>{{"gain", 4, 4, -4},
                                            {"gain", 3, 5, -1},
                                            {"gain", 0, 5, 0},
                                            {"use", 6, -1, 6},
                                            {"gain", 1, 0, -1},
                                            {"lose", 2, -2, 2},
                                            {"gain", 9, 5, -7}}) {
    arguments.clear();
    std::string op = step.op;
    if (op == "gain") {
      character->GainActionPoints(step.number);
    } else if (op == "use") {
      character->UseActionPoints(step.number);
    } else {
      // Removal succeeds even here, at 0 points, and leaves -2.
      EXPECT_TRUE(character->RemoveActionPoints(step.number));
    }
    EXPECT_EQ(character->ActionPoints(), step.pointsAfter) << op << " " << step.number;
    EXPECT_EQ(arguments, std::vector<int>{step.argument}) << op << " " << step.number;  // old minus new
  }
}

TEST_F(CharacterTest, APlacedCharacterStartsWithItsPointsPerTurnAsModified) {
  auto* grid = Board();
  auto* goblin = Make({"forest_Goblin", /*points=*/2});
  // The script has to be in place before the entity is put on the board, because placement is when
  // the starting points are read. The handler changes the number carried by the event, so 2
  // becomes 3.
  ScriptOf(goblin)->on["ActionPointsPerTurnValue"] = [](world::EventArgs* args) {
    args->get<world::IntObject>(0)->Add(1);
    return false;
  };
  ASSERT_TRUE(grid->PlaceInGameEntity(grid->Square(0, 0), goblin));
  EXPECT_EQ(CharacterOf(goblin)->ActionPoints(), 3);
  // Asking again gives 3 once more: the modifier works on the base value of 2 and does not pile up
  // to 4.
  EXPECT_EQ(CharacterOf(goblin)->ActionPointsPerTurn(), 3);
}

TEST_F(CharacterTest, PointAndCoinEventsAnswerAsTheyShould) {
  auto* grid = Board();
  auto* goblin = Computer(grid, 0, 0, {"forest_Goblin", 0});
  EXPECT_TRUE(goblin->FireEvent("RemoveActionPoints", world::EventArgs(1)));  // even with none
  EXPECT_EQ(CharacterOf(goblin)->ActionPoints(), -1);
  // False means that nobody answered, not that the coins were refused; they count in the total
  // below.
  EXPECT_FALSE(goblin->FireEvent("GainCoins", world::EventArgs(5)));
  goblin->FireEvent("LoseCoins", world::EventArgs(2));
  goblin->FireEvent("PickUpCoin");
  // 5 gained, 2 lost and 1 picked up leave 4.
  EXPECT_EQ(CharacterOf(goblin)->Coins(), 4);
}

TEST_F(CharacterTest, ADirectionalActionInteractsWithTheSquaresBeyondThatEdge) {
  auto* grid = Board(4, 4);
  auto* hero = HeroAt(grid, 1, 2);
  // Up: an empty square, so the hero walks there.
  EXPECT_TRUE(hero->FireEvent("ActionUp"));
  // The step is animated, so the hero has to come to rest before the next action is tried.
  driver.runUntil([&] { return !hero->IsAnimated(); }, 2, "the hero's step");
  EXPECT_EQ(hero->CurrentSquare(), grid->Square(1, 1));
  // Right: a goblin that does not answer: the hero cannot walk into it.
  auto* goblin = Computer(grid, 2, 1, {"forest_Goblin"});
  // The goblin hears "Interaction" first. As it gives no answer, the hero tries to walk, finds the
  // square taken and the whole action stays unanswered.
  EXPECT_FALSE(hero->FireEvent("ActionRight"));
  EXPECT_EQ(Only("forest_Goblin:Interaction").size(), 1u);
  // Left: a wall that answers; then, from the left column, nothing at all.
  auto* wall = Computer(grid, 0, 1, {"forest_Wall"});
  ScriptOf(wall)->on["Interaction"] = [](world::EventArgs*) { return true; };
  EXPECT_TRUE(hero->FireEvent("ActionLeft"));
  // Column 0 has no square to its left, so there is nothing to interact with or walk to.
  ASSERT_TRUE(grid->PlaceInGameEntity(grid->Square(0, 2), hero));
  EXPECT_FALSE(hero->FireEvent("ActionLeft"));
  (void)goblin;
}

TEST_F(CharacterTest, AWideCharacterStopsAtTheFirstEdgeSquareWhoseInteractionReachesIt) {
  auto* grid = Board(4, 4);
  // Two columns wide and one row high, the ogre covers (1,2) and (2,2). Its upper edge therefore
  // borders (1,1) and (2,1), where the other two stand.
  auto* ogre = Computer(grid, 1, 2, {"forest_Ogre", 1, 3, true, false, 1, {2, 1}});
  auto* left = Computer(grid, 1, 1, {"forest_Left"});
  auto* right = Computer(grid, 2, 1, {"forest_Right"});
  // Neither answers: the ogre is asked to move onto the first square, which empties its
  // list of edge squares, so the second one is never tried.
  journal.clear();
  EXPECT_FALSE(ogre->FireEvent("ActionUp"));
  EXPECT_EQ(Only("forest_Left:Interaction").size(), 1u);
  EXPECT_TRUE(Only("forest_Right:Interaction").empty());
  // An answer that fires nothing on the ogre lets the walk go on to the second square (a
  // PNJ would fire on the ogre, so the scripts alone answer here).
  for (auto* bumped : {left, right}) bumped->object()->getComponent<turn::PNJ>()->destroy();
  // Carries out the requested removals now, so that the scripts set next are the ones to answer.
  runtime.destroyPending();
  ScriptOf(left)->on["Interaction"] = [](world::EventArgs*) { return true; };
  ScriptOf(right)->on["Interaction"] = [](world::EventArgs*) { return false; };
  journal.clear();
  ogre->FireEvent("ActionUp");
  EXPECT_EQ(Only("forest_Right:Interaction").size(), 1u);
}

TEST_F(CharacterTest, AlliesEndFullyConnectedAndTheHerosAlliesShowTheHeart) {
  auto* grid = Board();
  auto* hero = HeroAt(grid, 0, 3);
  auto* a = Computer(grid, 0, 0, {"forest_A"});
  auto* b = Computer(grid, 1, 0, {"forest_B"});
  auto* c = Computer(grid, 2, 0, {"forest_C"});
  // The heart is the sprite of a child named "Health", so it has to exist before the alliances
  // change.
  auto* heart = engine::Object::create("Health", a->object())->addComponent<engine::SpriteRenderer>();
  heart->sprite = "Heart";
  CharacterOf(a)->AddAlly(b);
  CharacterOf(b)->AddAlly(c);
  CharacterOf(a)->AddAlly(a);  // never its own ally
  auto allies = [](world::InGameEntity* e) {
    std::vector<std::string> ids;
    for (const auto& ally : CharacterOf(e)->Allies()) ids.push_back(ally->Id());
    // Sorted because the order in which allies are listed is not part of the rule.
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  using Ids = std::vector<std::string>;
  EXPECT_EQ(allies(a), (Ids{"forest_B", "forest_C"}));
  EXPECT_EQ(allies(b), (Ids{"forest_A", "forest_C"}));
  EXPECT_EQ(allies(c), (Ids{"forest_A", "forest_B"}));
  EXPECT_EQ(heart->sprite, "Heart");
  // The hero joins through C, yet the heart of A changes, because a new ally is linked with the
  // whole group: A-B and B-C had already made A-C.
  CharacterOf(c)->AddAlly(hero);
  EXPECT_EQ(heart->sprite, "AllyHeart");
}

TEST_F(CharacterTest, AlliesThatAreGoneArePrunedAFewSecondsAfterANewStage) {
  auto* grid = Board();
  auto* a = Computer(grid, 0, 0, {"forest_A"});
  auto* b = Computer(grid, 1, 0, {"forest_B"});
  CharacterOf(a)->AddAlly(b);
  // The list still counts the entry of a destroyed ally. It goes about 3 s after the signal:
  // present at 2.9 s, gone at 3.1 s.
  b->object()->destroy();
  turn::GameControllerSignals::OnNewLevel.raise();
  driver.runFor(2.9);
  EXPECT_EQ(CharacterOf(a)->Allies().size(), 1u);
  driver.runFor(0.2);
  EXPECT_TRUE(CharacterOf(a)->Allies().empty());
}

TEST_F(CharacterTest, AComputerCharactersHealthNumberFollowsItsHealthAndTheHeroShowsNone) {
  auto* grid = Board();
  for (bool isHero : {false, true}) {
    auto* e = isHero ? HeroAt(grid, 0, 3) : Computer(grid, 0, 0, {"forest_Goblin", 1, 3});
    auto* indicator = engine::Object::create("Health", e->object());
    auto* number = engine::Object::create("Number", indicator)->addComponent<engine::TextRenderer>();
    // The indicator was added after the entity was placed, so this event is what makes the
    // character look up "Health" and its child "Number".
    e->FireEvent("UpdateUI");
    EXPECT_EQ(CharacterOf(e)->GetPNJHealthText(), number);
    EXPECT_EQ(number->sortingLayerName, "TopUI");
    EXPECT_EQ(indicator->activeSelf(), !isHero);  // the hero's number stays hidden
    // Both characters have 3 health here, so the two blows show 2 and then 1. The hero's text is
    // kept up to date although its indicator is hidden.
    Hit(nullptr, e, 1);
    EXPECT_EQ(number->text, "2");
    Hit(nullptr, e, 1);
    EXPECT_EQ(number->text, "1");
  }
}

}  // namespace

namespace {

TEST_F(CharacterTest, ASideViewSpriteFacesTheWayItsCharacterSetsOff) {
  auto* grid = Board(4, 4);
  auto* goblin = Make({"forest_Goblin"});
  auto* sprite = goblin->object()->addComponent<engine::SpriteRenderer>();
  goblin->object()->addComponent<turn::ProfileCharacterFlipper>();
  ASSERT_TRUE(grid->PlaceInGameEntity(grid->Square(1, 1), goblin));
  struct Case {
    world::Direction direction;
    bool flipped;
  };
  // Starting unflipped: north, south and none keep whatever it was.
  for (const auto& c : std::vector<Case>{{world::Direction::EAST, true},
                                         {world::Direction::NORTH, true},
                                         {world::Direction::SOUTH_WEST, false},
                                         {world::Direction::NONE, false},
                                         {world::Direction::NORTH_EAST, true},
                                         {world::Direction::NORTH_WEST, false},
                                         {world::Direction::SOUTH_EAST, true},
                                         {world::Direction::WEST, false}}) {
    // The flipper reacts without claiming the event. The cases run in sequence, so NORTH keeps the
    // true left by EAST and NONE keeps the false left by SOUTH_WEST.
    EXPECT_FALSE(goblin->FireEvent("AnimationStart", world::EventArgs(static_cast<int>(c.direction))));
    EXPECT_EQ(sprite->flipX, c.flipped) << static_cast<int>(c.direction);
  }
  // The last case left the sprite unflipped, so a flip now can only come from this move.
  ASSERT_TRUE(goblin->MoveToSquare(grid->Square(3, 1), 2));  // "OnMoveStart" towards the east
  EXPECT_TRUE(sprite->flipX);
}

TEST_F(CharacterTest, BubblesOpenAtTheSpeakersMouthOrItsOwnPlaceWithoutOne) {
  auto* node = engine::Object::create("speaker");
  node->localPosition = {2, 3, 0};
  auto* speaker = node->addComponent<turn::Speaker>();
  EXPECT_EQ(speaker->MouthPosition(), (engine::Vec3{2, 3, 0}));
  auto* mouth = engine::Object::create("Mouth", node);
  mouth->localPosition = {0.25f, 0.5f, 0};
  // Until a mouth is set, the speaker's own position is used. With one, the world position counts:
  // 2 + 0.25 and 3 + 0.5.
  speaker->mouthPosition.object = mouth;
  EXPECT_EQ(speaker->MouthPosition(), (engine::Vec3{2.25f, 3.5f, 0}));
  // The component is also found through its role type, so callers need not know the concrete
  // class.
  EXPECT_EQ(node->getComponent<world::SpeakerRole>(), speaker);
}

}  // namespace
