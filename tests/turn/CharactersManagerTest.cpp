/*
 * Checks how the computer's side takes its turn and what becomes of its characters: playing order,
 * waiting, deaths and arrivals midway, event dispatch, spawning and the rewards of a kill.
 * PlayTurn runs straight through while nothing holds it up; otherwise it goes on as the driver
 * advances frames, and it finishes by recording "EndIATurn" in the controller's calls. Characters
 * are visited from the last listed to the first, so the order in which a test creates them decides
 * who acts first. The journal and the controller's calls are cleared after the set-up, since
 * building a board fires events too.
 */
#include "turn/characters/CharactersManager.h"

#include "engine/base/Log.h"
#include "engine/drawing/TextRenderer.h"

#include "turn/TurnFixture.h"
#include "turn/ai/WeightedActionList.h"
#include "world/core/IntObject.h"

using namespace turntest;

namespace {

class CharactersManagerTest : public TurnTest {
 protected:
  // The turn events of computer characters, without the point bookkeeping.
  Journal TurnEvents() const {
    // These events depend on points, health and walking. Leaving them out lets a test compare the
    // remaining order of the turn as one exact list.
    return Without({"GainActionPoints", "UseActionPoints", "ActionPointsPerTurnValue", "HealthMaxValue",
                    "HealthPointsChange", "OnMoveStart", "OnMoveStep", "OnMoveFinish", "AfterMoveFinish",
                    "MoveToSquare", "CheckCharacterSquare", "PreSpawn", "Spawn"});
  }
  // Makes the character's play move it one square down when it can.
  void WalkDownOnPlay(world::InGameEntity* e) {
    ScriptOf(e)->on["Play"] = [e](world::EventArgs*) {
      // On the bottom row there is no square below, so the result is false and no move is tried. A
      // true result means that the walk has begun.
      world::Square* below = e->CurrentSquare()->SquareBelow();
      return below && e->MoveToSquare(below, 1);
    };
  }
};

TEST_F(CharactersManagerTest, AComputerTurnPlaysEveryCharacterLastToFirstWithItsPointsAndWaits) {
  auto* grid = Board(4, 6);
  auto* hero = HeroAt(grid, 3, 5);
  auto* first = Computer(grid, 0, 0, {"forest_First", 1});
  auto* second = Computer(grid, 1, 0, {"forest_Second", 2});
  // With no points it still gets its turn start and end, but no action in between.
  auto* third = Computer(grid, 2, 0, {"forest_Third", 0});
  // With two points it walks twice, from row 0 to row 2, and the turn has to pause after each
  // step.
  WalkDownOnPlay(second);
  std::vector<std::string> turnsAnnounced;
  auto connection = turn::CharactersManager::OnCharacterTurn.connect(
      [&](world::InGameEntity* e) { turnsAnnounced.push_back(e->Id()); });
  std::vector<std::pair<std::string, int>> pointsAtGain;
  for (auto* e : {first, second, third})
    ScriptOf(e)->on["GainActionPoints"] = [&pointsAtGain, e](world::EventArgs*) {
      pointsAtGain.emplace_back(e->Id(), CharacterOf(e)->ActionPoints());
      return false;
    };
  journal.clear();

  manager->PlayTurn();
  // The second one walks: the turn waits for each of its steps.
  EXPECT_TRUE(manager->IsPlayingTurn());
  EXPECT_TRUE(controller.calls.empty());
  ASSERT_TRUE(driver.runUntil([&] { return !manager->IsPlayingTurn(); }, 5, "the end of the computer turn"));

  // The "TurnEnd" events come in a second pass, once everybody has played, again from last to
  // first.
  EXPECT_EQ(TurnEvents(), (Journal{"forest_Third:TurnStart",
                                   "forest_Second:TurnStart", "forest_Second:ActionStart", "forest_Second:Play",
                                   "forest_Second:ActionStart", "forest_Second:Play",
                                   "forest_First:TurnStart", "forest_First:ActionStart", "forest_First:Play",
                                   "forest_Third:TurnEnd", "forest_Second:TurnEnd", "forest_First:TurnEnd"}));
  EXPECT_EQ(turnsAnnounced, (std::vector<std::string>{"forest_Third", "forest_Second", "forest_First"}));
  // Each gains right after its own last action: 0 + 0, then 0 + 2, then 0 + 1.
  EXPECT_EQ(pointsAtGain, (std::vector<std::pair<std::string, int>>{
                              {"forest_Third", 0}, {"forest_Second", 2}, {"forest_First", 1}}));
  EXPECT_EQ(second->CurrentSquare(), grid->Square(1, 2));
  EXPECT_EQ(controller.calls, Journal{"EndIATurn"});
  // The signal is static while the handler writes to a local vector, so the connection must not
  // outlive this test.
  turn::CharactersManager::OnCharacterTurn.disconnect(connection);
  (void)hero;
}

TEST_F(CharactersManagerTest, ATurnInWhichNothingMovesEndsAtOnce) {
  auto* grid = Board();
  Computer(grid, 0, 0, {"forest_A", 2});
  Computer(grid, 1, 0, {"forest_B", 1});
  manager->PlayTurn();
  // No frame has been run: with nothing to wait for, the whole turn fits inside the call.
  EXPECT_FALSE(manager->IsPlayingTurn());
  EXPECT_EQ(controller.calls, Journal{"EndIATurn"});

  // With no computer character at all as well.
  manager->RemoveIACharacter(manager->IACharacters()[1].get());
  // One entry is left by now. Taking index 0 first would have left nothing at index 1 for the
  // other removal.
  manager->RemoveIACharacter(manager->IACharacters()[0].get());
  controller.calls.clear();
  manager->PlayTurn();
  EXPECT_EQ(controller.calls, Journal{"EndIATurn"});
}

TEST_F(CharactersManagerTest, ACharacterThatNeverRunsOutOfPointsIsCutShortAfterFiftyActions) {
  auto* grid = Board();
  Computer(grid, 0, 0, {"forest_Calm", 1});
  auto* endless = Computer(grid, 1, 0, {"forest_Endless", 1});
  ScriptOf(endless)->on["Play"] = [endless](world::EventArgs*) {
    // The action costs one point and the script hands one back, so the count returns to 1 each
    // time and only the limit on actions ends the loop.
    CharacterOf(endless)->GainActionPoints(1);
    return true;
  };
  journal.clear();
  // Has to exist before the turn, in order to catch the error logged when the limit is reached.
  engine::LogCapture log;
  manager->PlayTurn();
  EXPECT_EQ(Only("forest_Endless:Play").size(), 50u);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "forest_Endless"));
  // Calm is listed first and so plays after Endless, which is why its one action proves that the
  // turn went on.
  EXPECT_EQ(Only("forest_Calm:Play").size(), 1u) << "the turn goes on with the others";
  EXPECT_EQ(controller.calls, Journal{"EndIATurn"});
}

TEST_F(CharactersManagerTest, TheTurnWaitsForTheHerosMovesAndACharactersTurnLockButNotTheHerosLock) {
  auto* grid = Board(4, 6);
  auto* hero = HeroAt(grid, 3, 0);
  auto* goblin = Computer(grid, 0, 0, {"forest_Goblin", 1});
  bool lockOnPlay = true;
  ScriptOf(goblin)->on["Play"] = [goblin, &lockOnPlay](world::EventArgs*) {
    // The lock is taken in the middle of the turn, by the character that is playing, and the
    // points running out does not lift it.
    if (lockOnPlay) goblin->LockTurn();
    return true;
  };
  // Held through the whole first turn, to show that it plays no part in the waiting.
  hero->LockTurn();
  manager->PlayTurn();
  driver.step(3);
  EXPECT_TRUE(manager->IsPlayingTurn());  // its own lock holds the turn
  goblin->UnlockTurn();
  driver.step(1);
  EXPECT_FALSE(manager->IsPlayingTurn());  // the hero's lock does not

  hero->UnlockTurn();
  lockOnPlay = false;
  // The goblin neither moves nor locks this time, so the hero's three-square walk is the one thing
  // that can keep the turn open.
  ASSERT_TRUE(hero->MoveToSquare(grid->Square(3, 3), 3));
  manager->PlayTurn();
  EXPECT_TRUE(manager->IsPlayingTurn());
  ASSERT_TRUE(driver.runUntil([&] { return !hero->IsAnimated(); }, 3, "the hero's move"));
  // One more frame lets the manager notice that the hero has come to rest.
  driver.step(1);
  EXPECT_FALSE(manager->IsPlayingTurn());
}

TEST_F(CharactersManagerTest, DeathsAndBirthsDuringTheTurnNeitherSkipNorRepeatAnyone) {
  auto* grid = Board(5, 5);
  HeroAt(grid, 4, 4);
  auto* victim = Computer(grid, 0, 0, {"forest_Victim", 1, 1});
  auto* keeper = Computer(grid, 1, 0, {"forest_Keeper", 1});
  auto* suicidal = Computer(grid, 2, 0, {"forest_Suicidal", 3, 1});
  auto* killer = Computer(grid, 3, 0, {"forest_Killer", 1});
  // The killer is listed last and acts first. It takes away the first entry and appends a new one
  // while three characters are still to play, which would upset a plain walk over indices.
  ScriptOf(killer)->on["Play"] = [&](world::EventArgs*) {
    Hit(killer, victim, 5);                    // an earlier-listed one dies
    auto* newcomer = Make({"forest_Newcomer", 1});  // and a new one arrives
    grid->PlaceInGameEntity(grid->Square(0, 3), newcomer);
    manager->AddIACharacter(newcomer);
    return true;
  };
  ScriptOf(suicidal)->on["Play"] = [&](world::EventArgs*) {
    Hit(nullptr, suicidal, 5);  // killed during its own first action
    return true;
  };
  bool suicidalGained = false;
  // The assignment both records the event and answers it. A character killed in its own action
  // must not receive the points for its next turn.
  ScriptOf(suicidal)->on["GainActionPoints"] = [&](world::EventArgs*) { return suicidalGained = true; };
  journal.clear();

  manager->PlayTurn();
  EXPECT_EQ(Only("forest_Killer:Play").size(), 1u);
  EXPECT_EQ(Only("forest_Suicidal:Play").size(), 1u);  // 3 points, yet only one action
  EXPECT_FALSE(suicidalGained);
  EXPECT_EQ(Only("forest_Keeper:Play").size(), 1u);
  EXPECT_TRUE(Only("forest_Victim:TurnStart").empty());
  EXPECT_TRUE(Only("forest_Newcomer:TurnStart").empty());
  // The closing pass goes over the list as it is then, so a newcomer gets a "TurnEnd" without ever
  // having had a "TurnStart".
  EXPECT_EQ(Only("forest_Newcomer:TurnEnd").size(), 1u);  // listed by the end of the turn
  driver.step(1);
  std::vector<std::string> listed;
  for (const auto& e : manager->IACharacters()) listed.push_back(e->Id());
  // The survivors keep their order and the newcomer comes last.
  EXPECT_EQ(listed, (std::vector<std::string>{"forest_Keeper", "forest_Killer", "forest_Newcomer"}));
  (void)keeper;
}

TEST_F(CharactersManagerTest, EventsReachEveryComputerCharacterLastToFirstAndBlowsAnnounceTheBattle) {
  auto* grid = Board();
  auto* hero = HeroAt(grid, 0, 3);
  auto* a = Computer(grid, 0, 0, {"forest_A"});
  auto* b = Computer(grid, 1, 0, {"forest_B"});
  auto* c = Computer(grid, 2, 0, {"forest_C"});
  // B sends C away while the news goes round: C has heard it already, A still hears it.
  ScriptOf(b)->on["Alarm"] = [&](world::EventArgs*) {
    // The list shrinks in the middle of the dispatch, after C has been served and before A has
    // been.
    manager->RemoveIACharacter(c);
    return false;
  };
  journal.clear();
  manager->DispatchEvent("Alarm");
  EXPECT_EQ(journal, (Journal{"forest_C:Alarm", "forest_B:Alarm", "forest_A:Alarm"}));

  journal.clear();
  std::vector<std::pair<world::Entity*, world::Entity*>> battles;
  ScriptOf(a)->on["Battle"] = [&](world::EventArgs* args) {
    // The first argument is who struck and the second who was hit, which gives the pair {hero, b}
    // below.
    battles.emplace_back(args->get<world::Entity>(0), args->get<world::Entity>(1));
    return false;
  };
  // One blow is announced to the listed characters, the one hit included. C has left the list and
  // hears nothing, although it still stands on the board.
  Hit(hero, b, 1);
  EXPECT_EQ(Only("forest_A:Battle").size(), 1u);
  EXPECT_EQ(Only("forest_B:Battle").size(), 1u);
  EXPECT_TRUE(Only("forest_C:Battle").empty());
  EXPECT_EQ(battles, (std::vector<std::pair<world::Entity*, world::Entity*>>{{hero, b}}));
}

TEST_F(CharactersManagerTest, AnimatedOrLockedCharactersKeepTheTurnWaiting) {
  auto* grid = Board();
  auto* goblin = Computer(grid, 0, 0, {"forest_Goblin"});
  EXPECT_FALSE(manager->IsAnimated());
  goblin->LockTurn();
  EXPECT_TRUE(manager->IsAnimated());
  // Each cause is lifted before the next is set; otherwise an earlier one could make a later check
  // pass.
  goblin->UnlockTurn();
  world::GameData::turnLocked = 1;  // a loot in flight
  EXPECT_TRUE(manager->IsAnimated());
  world::GameData::turnLocked = 0;
  // An animation counts without any lock being held.
  goblin->SetIsAnimated(true);
  EXPECT_TRUE(manager->IsAnimated());
}

TEST_F(CharactersManagerTest, OnlyCharactersOnTheCarriedRowOfTheMainBoardStayInTheTurnOrder) {
  auto* grid = Board(4, 4);
  auto* other = Board(4, 4);
  controller.mainGrid = grid;
  Computer(grid, 0, 0, {"forest_OnTop"});
  Computer(grid, 1, 1, {"forest_Below"});
  // Starting on row 0 with a height of 2, it covers rows 0 and 1. Touching the top row is not
  // enough to stay.
  Computer(grid, 2, 0, {"forest_Tall", 1, 3, true, false, 1, {1, 2}});  // its bottom edge is row 1
  Computer(other, 0, 0, {"forest_Elsewhere"});
  auto* gone = Computer(grid, 3, 0, {"forest_Gone"});
  gone->object()->destroy();
  // Four of the five fail one condition each: the row, the bottom edge, the board, or having been
  // destroyed.
  manager->RemoveCharacters();
  ASSERT_EQ(manager->IACharacters().size(), 1u);
  EXPECT_EQ(manager->IACharacters()[0]->Id(), "forest_OnTop");
}

// --- spawning

class SpawnTest : public CharactersManagerTest {
 protected:
  void SetUp() override {
    // A "Health" node with a "Number" child that holds a text is the structure a character
    // searches on "UpdateUI".
    auto health = std::make_shared<engine::Template>(
        nlohmann::json{{"name", "Health"}, {"position", {0.5, 0.25, 0}}, {"children", {{{"name", "Number"}, {"components", {{{"type", "TextRenderer"}}}}}}}},
        "Health", "test");
    manager->SetHealthPrefabTemplate(health);
    Register("forest_Goblin", {1, 1});
    Register("forest_Troll", {2, 2});
  }
  void Register(const std::string& id, world::Point size) {
    // The least a spawned character needs: its identity and size, 2 action points per turn and 4
    // health points.
    nlohmann::json root{{"name", id},
                        {"components",
                         {{{"type", "InGameEntity"}, {"id", id}, {"size", {{"x", size.x}, {"y", size.y}}}},
                          {{"type", "Character"}, {"actionPointsPerTurn", 2}},
                          {{"type", "IsAlive"}, {"healthPointsMax", 4}}}}};
    manager->prefabsById[id] = std::make_shared<engine::Template>(root, id, "test");
  }
};

TEST_F(SpawnTest, ASpawnedCharacterStandsOnTheBoardWithItsHealthAndPointsAndTakesTurns) {
  auto* grid = Board(4, 4);
  world::InGameEntity* troll = manager->Spawn(grid->Square(1, 1), "forest_Troll");
  ASSERT_NE(troll, nullptr);
  // Placed at (1,1) with a size of 2 by 2, the troll also holds the opposite corner (2,2).
  EXPECT_EQ(grid->Square(2, 2)->Character(), troll);
  ASSERT_EQ(manager->IACharacters().size(), 1u);
  EXPECT_EQ(CharacterOf(troll)->ActionPoints(), 2);
  EXPECT_EQ(HealthOf(troll)->Health(), 4);
  engine::Object* indicator = troll->object()->findChild("Health");
  ASSERT_NE(indicator, nullptr);
  EXPECT_FLOAT_EQ(indicator->localScale.x, 1.2f);
  EXPECT_FLOAT_EQ(indicator->localScale.y, 1.2f);
  EXPECT_FLOAT_EQ(indicator->localScale.z, 0.0f);
  // The template's offset of 0.5 and 0.25 comes out doubled for this character of two squares each
  // way.
  EXPECT_FLOAT_EQ(indicator->localPosition.x, 1.0f);
  EXPECT_FLOAT_EQ(indicator->localPosition.y, 0.5f);
  ASSERT_NE(CharacterOf(troll)->GetPNJHealthText(), nullptr);  // found on "UpdateUI"
  EXPECT_EQ(CharacterOf(troll)->GetPNJHealthText()->text, "4");  // shown on "Spawn"
}

TEST_F(SpawnTest, AFailedPlacementOrAnUnknownTemplateSpawnsNothing) {
  auto* grid = Board(4, 4);
  engine::LogCapture log;
  // A 2 by 2 troll at (3,3) would need column 4 and row 4, which a 4 by 4 board does not have.
  EXPECT_EQ(manager->Spawn(grid->Square(3, 3), "forest_Troll"), nullptr);  // off the board
  EXPECT_EQ(manager->Spawn(grid->Square(0, 0), "forest_Nobody"), nullptr);
  EXPECT_EQ(manager->Spawn(nullptr, "forest_Goblin"), nullptr);
  EXPECT_TRUE(manager->IACharacters().empty());
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Impossible de charger forest_Nobody"));
  // One frame lets the removal of the rejected troll take place before the scene is searched for
  // it.
  driver.step(1);
  EXPECT_EQ(runtime.findByName("forest_Troll"), nullptr);
  EXPECT_EQ(grid->Square(3, 3)->Character(), nullptr);
}

// --- kills

TEST_F(CharactersManagerTest, AKillRewardsTheHeroByWhoKilledWhom) {
  // The three "by" flags choose the killer, and with all of them false there is none. The expected
  // calls and hero events are complete lists, so an extra reward fails as well.
  struct Case {
    const char* name;
    bool byHero, byHerosFriend, byStranger;
    bool creature, friendOfHero;
    Journal calls;
    Journal heroEvents;
  };
  for (const auto& c : std::vector<Case>{
           {"hero kills a hostile creature", true, false, false, true, false,
            {"RunicPoints 1", "CreatureDestroyed"}, {"base_Hero:IncreaseEnemyKilledScore"}},
           {"hero kills a hostile human", true, false, false, false, false, {"RunicPoints 1"},
            {"base_Hero:InnocentKilled"}},
           {"hero kills a friendly creature", true, false, false, true, true, {}, {"base_Hero:InnocentKilled"}},
           {"the hero's friend kills a creature", false, true, false, true, false, {"CreatureDestroyed"},
            {"base_Hero:IncreaseEnemyKilledScore"}},
           {"a stranger kills a creature", false, false, true, true, false, {}, {}},
           {"nobody kills a creature", false, false, false, true, false, {}, {}}}) {
    auto* grid = Board();
    auto* hero = HeroAt(grid, 0, 3);
    auto* victim = Computer(grid, 0, 0, {"forest_Victim", 1, 3, c.creature, !c.creature, 4});
    // Friendship is decided by the type ids a character lists, here the hero's. The same field
    // makes the other character the hero's friend.
    if (c.friendOfHero) victim->object()->getComponent<turn::PNJ>()->friendlyTypes = {"base_Hero"};
    auto* other = Computer(grid, 1, 0, {"forest_Other"});
    if (c.byHerosFriend) other->object()->getComponent<turn::PNJ>()->friendlyTypes = {"base_Hero"};
    world::Entity* killer = c.byHero ? hero : (c.byHerosFriend || c.byStranger) ? other : nullptr;
    controller.calls.clear();
    journal.clear();

    // Called directly, without a blow, so the journal holds nothing but what the kill itself
    // causes.
    manager->Kill(victim, killer, false);
    EXPECT_EQ(controller.calls, c.calls) << c.name;
    EXPECT_EQ(Only("base_Hero:"), c.heroEvents) << c.name;
    bool scored = !c.heroEvents.empty() && c.heroEvents[0] == "base_Hero:IncreaseEnemyKilledScore";
    EXPECT_EQ(HeroOf(hero)->EnemyKilledScore(), scored ? 5 : 0) << c.name;  // threat 4 + 1
    EXPECT_TRUE(victim->object()->destroyRequested()) << c.name;
    EXPECT_EQ(grid->Square(0, 0)->Character(), nullptr) << c.name;
    EXPECT_EQ(manager->IACharacters().size(), 1u) << c.name;
    // Clearing the scene takes the manager along, so the next case needs a new one.
    runtime.clearScene();
    manager = engine::Object::create("Characters")->addComponent<turn::CharactersManager>();
  }
}

TEST_F(CharactersManagerTest, ADeathDropsTheLootOnceAndEmptiesTheWholeFootprint) {
  auto* grid = Board(4, 4);
  auto* hero = HeroAt(grid, 0, 3);
  auto* troll = Computer(grid, 1, 0, {"forest_Troll", 1, 2, true, false, 3, {2, 2}});
  int drops = 0;
  ScriptOf(troll)->on["DropLootAction"] = [&](world::EventArgs* args) {
    // Whoever dies offers a weighted list to be filled. With this single entry the draw has one
    // possible result, and the counter shows how often it was carried out.
    args->get<turn::WeightedActionList>(0)->Add({10, [&] { return ++drops > 0; }});
    return false;
  };
  controller.calls.clear();
  // Two blows in the frame it dies, as a storm row or a wide swing gives.
  Hit(hero, troll, 2);
  // The first blow already uses up the 2 health points. This one and the direct Kill meet a
  // character that is dead, and neither may pay out again.
  Hit(hero, troll, 2);
  manager->Kill(troll, hero, true);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(controller.calls, (Journal{"RunicPoints 1", "CreatureDestroyed"}));
  // Threat 3 + 1, counted for one kill.
  EXPECT_EQ(HeroOf(hero)->EnemyKilledScore(), 4);
  for (auto [col, row] : std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {1, 1}, {2, 1}})
    EXPECT_EQ(grid->Square(col, row)->Character(), nullptr) << col << "," << row;
}

TEST_F(CharactersManagerTest, TheKilledHeroIsHiddenNotDestroyedAndKillingHimselfIsAnInnocentKilled) {
  auto* grid = Board();
  auto* hero = HeroAt(grid, 0, 3);
  manager->Kill(hero, hero, false);
  EXPECT_FALSE(hero->object()->activeSelf());
  // The object has to survive, since a revive shows this same hero again.
  EXPECT_FALSE(hero->object()->destroyRequested());
  EXPECT_EQ(grid->Square(0, 3)->Character(), nullptr);
  EXPECT_EQ(HeroOf(hero)->innocentKilled, 1);
}

}  // namespace
