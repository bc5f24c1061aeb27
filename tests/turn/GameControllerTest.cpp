// The run in the game scene, played headless: the scene "Game" of the content pack with fixed
// seeds, a scripted hero and, in place of the stage's own computer characters (taken off the
// board but in one test), scripted ones built here.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>

#include "TurnFixture.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/drawing/Camera.h"
#include "engine/time/FrameDriver.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/time/Random.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Template.h"
#include "interface/GameComponents.h"
#include "services/SoundManager.h"
#include "services/TutorialManager.h"
#include "services/save/HeroesGamesSaveHelper.h"
#include "services/save/HeroesScoreSaveHelper.h"
#include "services/save/SaveHelper.h"
#include "services/save/TutorialSaveHelper.h"
#include "support/PackGame.h"
#include "support/TempDataFolder.h"
#include "turn/BoardPlacement.h"
#include "turn/BossIntroduction.h"
#include "turn/GameController.h"
#include "turn/InterfaceHooks.h"
#include "turn/SquareSelection.h"
#include "world/RunSeed.h"
#include "world/board/Arrow.h"
#include "world/board/BoardRoles.h"
#include "world/core/Constants.h"
#include "world/level/LevelHelper.h"
#include "world/level/LevelManager.h"

namespace {

using turntest::Journal;
using turntest::Script;

constexpr double kBound = 10.0;  // seconds of game time any wait of the turn loop may take here

// The engine's source: the revive draw (0 to 99) is scripted, every other draw seeded.
struct ReviveDraws : engine::RandomSource {
  // The fixed seed keeps the remaining draws of a run the same from one execution to the next.
  engine::Random rest{17};
  std::deque<int> scripted;
  // Given to draws in that range past the script (the single proposals of walking and sight
  // draw there too), instead of failing.
  std::optional<int> unscripted;
  // Counts the draws of 0 to 99, scripted or not, so that a test can tell how often the offer was
  // drawn.
  int made = 0;
  int range(int minInclusive, int maxExclusive) override {
    // A revive draw is recognised by its range alone, so another draw over the same range would
    // use up a scripted value too.
    if (minInclusive != 0 || maxExclusive != 100) return rest.range(minInclusive, maxExclusive);
    ++made;
    if (scripted.empty() && unscripted) return *unscripted;
    if (scripted.empty()) {
      // The failure does not stop the test. The 0 returned then counts as an offer, as draws up to
      // 59 do.
      ADD_FAILURE() << "unscripted revive draw";
      return 0;
    }
    int value = scripted.front();
    scripted.pop_front();
    return value;
  }
  float range(float minInclusive, float maxInclusive) override { return rest.range(minInclusive, maxInclusive); }
  using engine::RandomSource::range;
};

void Hit(world::InGameEntity* source, world::InGameEntity* target, int amount) {
  world::DamageObject::Create(source, amount, "Physical")->ApplyDamage(target);
}

class GameControllerTest : public ::testing::Test {
 protected:
  Journal journal;
  ReviveDraws draws;
  // Stands between the draws and the runtime on purpose: members are destroyed in reverse order,
  // so the scene goes down while this source of draws is still in place.
  engine::ScopedRandom scopedRandom{draws};
  // The signals are static and outlive the fixture, so each connection is kept with its signal to
  // be undone at the end.
  std::vector<std::pair<engine::Signal<>*, engine::ConnectionId>> connections;
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  turn::GameController* game = nullptr;
  turn::CharactersManager* manager = nullptr;
  world::InGameEntity* hero = nullptr;
  Script* heroScript = nullptr;
  int spawnedOnFirstStage = 0;

  GameControllerTest() {
    interface::registerGameComponents();  // the scene holds the interface's parts too
    // This state is static and shared by the tests. It is reset before the seeds are set, since a
    // later reset would lose them.
    world::GameData::Reset();
    turn::InterfaceHooks::Reset();
    // Fixed seeds and a fixed boss make the stages come out alike in each execution.
    world::GameData::envSeed = 20261226;
    world::GameData::levelSeed = -777;
    world::GameData::bossIds = "forest_BossTroll";
    engine::Camera::setScreenSize(540, 960);
    Listen(turn::GameController::OnStart, "OnStart");
    Listen(turn::GameController::OnCreateHero, "OnCreateHero");
    Listen(turn::GameController::OnNewLevel, "OnNewLevel");
    Listen(turn::GameController::OnHeroTurnStart, "OnHeroTurnStart");
    Listen(turn::GameController::OnHeroActionStart, "OnHeroActionStart");
    Listen(turn::GameController::OnIATurn, "OnIATurn");
    Listen(turn::GameController::OnEndIATurn, "OnEndIATurn");
    // The hero's script is there from his creation on.
    connections.emplace_back(&turn::GameController::OnCreateHero,
                             turn::GameController::OnCreateHero.connect([this] { ScriptTheHero(); }));
  }

  ~GameControllerTest() override {
    // The handlers capture this fixture, so they have to go before it does.
    for (auto& [signal, id] : connections) signal->disconnect(id);
    turn::InterfaceHooks::Reset();
    // One test stores a function here that refers to its own local variables, which are gone by
    // now.
    turn::GameController::drawSeed = nullptr;
    world::GameData::Reset();
    engine::Camera::setScreenSize(540, 960);
  }

  void Listen(engine::Signal<>& signal, const std::string& name) {
    // Signals and the hero's events go into one journal, told apart by the prefix, so their order
    // relative to each other can be compared.
    connections.emplace_back(&signal, signal.connect([this, name] { journal.push_back("game:" + name); }));
  }

  // Runs each time a run creates its hero, so both pointers refer to the hero of the latest run.
  // Handlers a test sets on the script do not carry over to the next one.
  void ScriptTheHero() {
    hero = turn::GameController::instance()->Hero();
    heroScript = hero->object()->addComponent<Script>();
    heroScript->label = "hero";
    heroScript->journal = &journal;
  }

  // Loads the scene and plays up to the hero's first action, with no computer character left.
  void Start() {
    game = testsupport::StartPackGame(runtime, driver, kBound);
    // A failed ASSERT leaves this function only. A test that calls Start more than once has to
    // check for the failure itself.
    ASSERT_NE(game, nullptr);
    manager = turn::CharactersManager::instance;
    ASSERT_NE(manager, nullptr);
    // Counted before the board is cleared, because the first test wants to know that the stage
    // spawned somebody.
    spawnedOnFirstStage = static_cast<int>(manager->IACharacters().size());
    ClearComputerCharacters();
  }

  void ClearComputerCharacters() {
    // A copy, since the removals below change the manager's own list during the loop.
    auto listed = manager->IACharacters();
    for (auto& character : listed) {
      if (!character) continue;
      manager->RemoveIACharacter(character.get());
      character->Destroy();
    }
    // Destruction is deferred until such a pass. Running it here means the removed characters are
    // gone when the test goes on.
    runtime.destroyPending();
  }

  turn::Character* HeroPoints() const { return hero->object()->getComponent<turn::Character>(); }

  // A computer character of one action point per turn on a free square of the main board.
  world::InGameEntity* Computer(const std::string& id) {
    auto* node = engine::Object::create(id);
    auto* entity = node->addComponent<world::InGameEntity>();
    entity->id = id;
    auto* script = node->addComponent<Script>();
    script->label = id;
    script->journal = &journal;
    node->addComponent<turn::Character>()->actionPointsPerTurn = 1;
    node->addComponent<world::IsAlive>()->healthPointsMax = 3;
    world::Square* square = nullptr;
    // Takes the last free square that is on neither the top nor the bottom row, which leaves the
    // row handed on to the next stage and the hero's starting row alone.
    for (auto* s : game->MainGrid()->FreeSquares())
      if (s->RowIndex() > 0 && s->RowIndex() < game->MainGrid()->Rows() - 1) square = s;
    // An ASSERT cannot be used in a function that returns a value, so this failure is recorded and
    // the code goes on.
    EXPECT_NE(square, nullptr);
    EXPECT_TRUE(game->MainGrid()->PlaceInGameEntity(square, entity));
    // Standing on the board does not bring a turn by itself; the character also has to be listed
    // with the manager.
    manager->AddIACharacter(entity);
    return entity;
  }

  // Puts the hero on a cleared square of the main board's top row.
  void HeroToTopRow() {
    world::Square* square = game->MainGrid()->Row(0).front();
    // Takes the occupant out of the turn order before its square is cleared.
    if (auto* other = square->Character(); other && other != hero) manager->RemoveIACharacter(other);
    // Skipped when the hero is already here, so that he is not cleared away with the square.
    if (square->Character() != hero) square->Clear();
    runtime.destroyPending();
    ASSERT_TRUE(game->MainGrid()->PlaceInGameEntity(square, hero));
  }

  // One stage further through an action that costs nothing, ready for the hero's next action.
  void NextStage() {
    const int stage = game->StageNumber();
    HeroToTopRow();
    // A cost of 0 still resolves an action. On the top row, with points left and the stage
    // unlocked, that changes the stage at once and leaves his points as they were.
    game->HeroUseAction(0);
    ASSERT_EQ(game->StageNumber(), stage + 1);
    // The new stage number is there immediately, but the hero is free only when the boards have
    // stopped sliding.
    ASSERT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, kBound, "the slide's end"));
  }

  // A computer character whose action deals the hero a blow he cannot survive.
  world::InGameEntity* Killer(bool staysBusy = false) {
    world::InGameEntity* killer = Computer("test_Killer");
    killer->object()->getComponent<Script>()->on["Play"] = [this, killer, staysBusy](world::EventArgs*) {
      Hit(killer, hero, 100);
      // Set after the blow, this keeps the computer turn open over the hero's death until the test
      // lets go of it.
      if (staysBusy) killer->SetIsAnimated(true);
      return true;
    };
    return killer;
  }

  // The revive screen, answered by the test.
  int reviveShown = 0;
  // Stays at -1 until the screen is shown. The time is game time, so it can be set against the
  // moment of death.
  double reviveShownAt = -1;
  int defeatShown = 0;
  double defeatShownAt = -1;
  void RecordScreens(std::function<void()> onRevive = nullptr) {
    turn::InterfaceHooks::ShowReviveMenu = [this, onRevive](const world::EntitySimpleStruct&) {
      ++reviveShown;
      reviveShownAt = engine::Time::time();
      // Runs inside the hook. A test that accepts from here does so at the very moment the screen
      // would open.
      if (onRevive) onRevive();
    };
    turn::InterfaceHooks::ShowEndGameDefeat = [this](const world::EntitySimpleStruct&) {
      ++defeatShown;
      defeatShownAt = engine::Time::time();
    };
  }

  // The journal from the hero's death on.
  double diedAt = -1;
  void MarkTheDeath() {
    // Needs the hero's script, so it can be called only after Start.
    heroScript->on["Death"] = [this](world::EventArgs*) {
      diedAt = engine::Time::time();
      journal.push_back("-- death");
      return false;
    };
  }
  Journal SinceTheDeath(const std::vector<std::string>& wanted) const {
    // Begins at the first marker, so a second run in the same test has to clear the journal.
    // Without a marker the result is empty, and an empty expectation then proves nothing.
    auto death = std::find(journal.begin(), journal.end(), "-- death");
    Journal kept;
    for (auto it = death; it != journal.end(); ++it)
      if (std::find(wanted.begin(), wanted.end(), *it) != wanted.end()) kept.push_back(*it);
    return kept;
  }

  engine::Vec3 HeroPosition() const { return hero->object()->worldPosition(); }

  void Touch(float dx, float dy) {
    const engine::Vec3 at = HeroPosition();
    // Goes straight to the controller, past the input and the camera, so the effect is there when
    // the call returns. The offset is in world units from the hero.
    game->OnTouchBegan(0, {at.x + dx, at.y + dy, 0});
  }

  // The journal's entries among these, in order.
  Journal Only(const std::vector<std::string>& wanted) const {
    // Compares whole entries, so the wanted lines must carry their prefix. An event left out of
    // the list is not checked at all.
    Journal kept;
    for (const auto& line : journal)
      if (std::find(wanted.begin(), wanted.end(), line) != wanted.end()) kept.push_back(line);
    return kept;
  }
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
  }
};

// --- a whole turn

TEST_F(GameControllerTest, RunStartsWithHeroCreatedStageBuiltAndFirstActionOffered) {
  // Read before the start, because the run raises the stored number and its earlier value is not
  // known here.
  const int adFree = services::SaveHelper::NumGamesWithoutAds();
  Start();
  EXPECT_EQ(services::SaveHelper::NumGamesWithoutAds(), adFree + 1) << "a run without advertisement";
  EXPECT_EQ(game->StageNumber(), 1);
  EXPECT_EQ(hero->CurrentSquare()->Grid(), game->MainGrid());
  EXPECT_EQ(HeroPoints()->ActionPoints(), 3);
  EXPECT_FALSE(game->CharacterTemplates("Forest").empty()) << "the registries load the run's boxes at its start";
  EXPECT_GT(spawnedOnFirstStage, 0) << "the stage spawns from the characters' registry";
  EXPECT_EQ(Only({"game:OnStart", "game:OnCreateHero", "hero:UpdateUI", "game:OnNewLevel", "hero:HeroGameStart",
                  "hero:TurnStart", "game:OnHeroActionStart", "hero:ActionStart", "game:OnHeroTurnStart"}),
            // Placed on the first board, he takes his two starter loots, each refreshing his display.
            (Journal{"game:OnStart", "game:OnCreateHero", "hero:UpdateUI", "hero:UpdateUI", "game:OnNewLevel",
                     "hero:HeroGameStart", "hero:TurnStart", "game:OnHeroActionStart", "hero:ActionStart",
                     "game:OnHeroTurnStart"}));
}

TEST_F(GameControllerTest, TheMovePromptIsAskedForOneSecondAfterTheFirstTurnStarts) {
  testsupport::TempDataFolder folder;
  // The prompts' manager of the interface, with the one prompt asked for here.
  engine::ConnectionId prompts = turn::GameController::OnStart.connect([] {
    // A manager the scene brought along is kept, so there are never two of them.
    if (services::TutorialManager::instance) return;
    auto scene = engine::Template::parse(R"({ "name": "Tutorials", "components": [ { "type": "TutorialManager",
        "tutorialData": [ { "id": "Move", "messageBubble": "Move" } ] } ],
        "children": [ { "name": "Move", "active": false } ] })", "tutorials");
    ASSERT_TRUE(scene);
    scene->instantiate();
  });
  // Handed to the fixture, which disconnects it along with its own connections.
  connections.emplace_back(&turn::GameController::OnStart, prompts);
  Start();
  EXPECT_FALSE(services::TutorialSaveHelper::WasSeen("Move"));
  // The two waits enclose the delay: nothing after 0.9 s, shown after 1.1 s.
  driver.runFor(0.9);
  EXPECT_FALSE(services::TutorialSaveHelper::WasSeen("Move"));
  driver.runFor(0.2);
  EXPECT_TRUE(services::TutorialSaveHelper::WasSeen("Move"));
}

TEST_F(GameControllerTest, ScriptedTouchesPlayAWholeTurnTheComputerTurnAndTheNextTurnStart) {
  Start();
  Computer("test_Dummy");
  // Nothing lies below the bottom row: only the script answers a touch below the hero.
  heroScript->on["ActionDown"] = [](world::EventArgs*) { return true; };
  std::int64_t turnEndFrame = -1, turnStartFrame = -1;
  // The comma operator stores the frame and then returns false, so the event is observed without
  // being answered.
  heroScript->on["TurnEnd"] = [&](world::EventArgs*) { return turnEndFrame = engine::Time::frameCount(), false; };
  heroScript->on["TurnStart"] = [&](world::EventArgs*) { return turnStartFrame = engine::Time::frameCount(), false; };
  journal.clear();
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // Counts down the points expected after each touch: 2, 1 and 0.
  for (int left = 2; left >= 0; --left) {
    ASSERT_TRUE(
        driver.runUntil([this] { return game->HeroCanPlay() || Count("hero:TurnEnd"); }, kBound, "the hero's action"));
    // The one test that takes the full path of a touch, from the screen through the camera to the
    // board. The point 0.8 below the hero is off the board.
    engine::Input::tap(camera->worldToScreen(HeroPosition() + engine::Vec3{0, -0.8f, 0}));
    ASSERT_TRUE(driver.runUntil([&] { return HeroPoints()->ActionPoints() == left; }, kBound, "the touch's cost"));
  }
  ASSERT_TRUE(driver.runUntil([this] { return Count("hero:TurnStart") == 1; }, kBound, "the next hero turn"));
  // Three touches but only two "ActionStart" entries before the computer's turn: the last point
  // spent leads to "TurnEnd" instead of another action.
  EXPECT_EQ(
      Only({"hero:ActionDown", "hero:ActionStart", "hero:TurnEnd", "game:OnIATurn", "test_Dummy:TurnStart",
            "test_Dummy:Play", "test_Dummy:TurnEnd", "game:OnEndIATurn", "hero:TurnStart", "game:OnHeroTurnStart"}),
      (Journal{"hero:ActionDown", "hero:ActionStart", "hero:ActionDown", "hero:ActionStart", "hero:ActionDown",
               "hero:TurnEnd", "game:OnIATurn", "test_Dummy:TurnStart", "test_Dummy:Play", "test_Dummy:TurnEnd",
               "game:OnEndIATurn", "hero:TurnStart", "hero:ActionStart", "game:OnHeroTurnStart"}));
  EXPECT_GE(turnStartFrame - turnEndFrame, 2) << "the end of a turn waits 0.03 s";
  EXPECT_EQ(HeroPoints()->ActionPoints(), 3);
  EXPECT_TRUE(game->HeroCanPlay());
}

TEST_F(GameControllerTest, TheEndOfTheHerosTurnDoesNotWaitForHisOwnTurnLock) {
  Start();
  Computer("test_Dummy");
  heroScript->on["TurnEnd"] = [this](world::EventArgs*) {
    // Taken while his own turn ends, so the lock is held all through the computer turn.
    hero->LockTurn();
    return false;
  };
  game->HeroUseAction(3);
  // The short limit is part of the check: waiting for the hero's lock would run past it.
  ASSERT_TRUE(driver.runUntil([this] { return Count("game:OnEndIATurn") == 1; }, 0.5, "the computer turn"));
  EXPECT_EQ(Count("test_Dummy:Play"), 1);
  EXPECT_EQ(HeroPoints()->ActionPoints(), 3) << "the points of his next turn";
  EXPECT_FALSE(game->HeroCanPlay()) << "still locked";
  hero->UnlockTurn();
  EXPECT_TRUE(game->HeroCanPlay());
}

// --- touches and their cost

TEST_F(GameControllerTest, TouchDirectionIsVerticalOnlyWhenStrictlyFartherVertically) {
  Start();
  // A tie goes to the horizontal: (0.25, 0.25) is right, while (0.1, 0.2) is up. With no
  // horizontal offset either, as at (0, 0), the result is left.
  const struct {
    float dx, dy;
    const char* event;
  } cases[] = {
      {0, 0, "ActionLeft"},           {0.25f, 0.25f, "ActionRight"}, {-0.25f, 0.25f, "ActionLeft"},
      {0.25f, -0.25f, "ActionRight"}, {0.1f, 0.2f, "ActionUp"},      {0.1f, -0.2f, "ActionDown"},
      {-0.3f, 0.1f, "ActionLeft"},
  };
  for (const auto& c : cases) {
    // Fills the points up to the cap, so that none of the cases ends the turn. The journal is
    // cleared afterwards and holds this one touch.
    HeroPoints()->GainActionPoints(5);
    ASSERT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, kBound, "the hero's action"));
    journal.clear();
    Touch(c.dx, c.dy);
    Journal directions;
    // The direction events share a prefix with "ActionStart", which follows an answered touch and
    // has to be left out.
    for (const auto& line : journal)
      if (line.rfind("hero:Action", 0) == 0 && line != "hero:ActionStart") directions.push_back(line);
    EXPECT_EQ(directions, Journal{std::string("hero:") + c.event}) << c.dx << ", " << c.dy;
  }
}

TEST_F(GameControllerTest, AnUnansweredActionCostsNothingAndAnAnsweredOneExactlyOnePoint) {
  Start();
  Touch(0, -0.8f);  // below the bottom row: nobody answers
  EXPECT_EQ(HeroPoints()->ActionPoints(), 3);
  EXPECT_TRUE(game->HeroCanPlay()) << "no action was resolved";

  // Two components answering: still one point.
  heroScript->on["ActionDown"] = [](world::EventArgs*) { return true; };
  // A second component on the same entity. The cost goes by the event having been answered, not by
  // the number of answers.
  auto* second = hero->object()->addComponent<Script>();
  second->on["ActionDown"] = [](world::EventArgs*) { return true; };
  Touch(0, -0.8f);
  EXPECT_EQ(HeroPoints()->ActionPoints(), 2);
}

TEST_F(GameControllerTest, AnAnsweredSquareClickCostsOnePointAndFiresNoDirection) {
  Start();
  world::Square* touched = nullptr;
  heroScript->on["SquareClicked"] = [&](world::EventArgs* args) {
    // The event may arrive without arguments, so the pointer is checked before it is used.
    touched = args ? args->get<world::Square>(0) : nullptr;
    return true;
  };
  journal.clear();
  // Lies inside the hero's own square. Unanswered, the tie of the offsets would make it
  // "ActionRight", so that event's absence shows that the click came first.
  Touch(0.1f, 0.1f);
  EXPECT_EQ(touched, hero->CurrentSquare());
  EXPECT_EQ(Count("hero:ActionRight"), 0);
  EXPECT_EQ(HeroPoints()->ActionPoints(), 2);
}

struct RecordingSelector : turn::SquareSelection {
  // Keeps the clicks it is given, so a touch that went elsewhere or came twice shows up in the
  // list.
  std::vector<world::Square*> clicked;
  void SquareClicked(world::Square* square) override { clicked.push_back(square); }
  void SubmitSquareSelection() override {}
  void CancelSquareSelection() override {}
};

TEST_F(GameControllerTest, WithAnActiveSelectorATouchedSquareGoesToItOnlyAndATouchOffTheBoardDoesNothing) {
  Start();
  RecordingSelector selector;
  game->SetSquareSelector(&selector);
  journal.clear();
  // The first touch is on the hero's square, the second below the board. One click in the list
  // shows that the second was dropped and did not become a direction.
  Touch(0, 0);
  Touch(0, -0.8f);
  // The controller was given a pointer to a local object, so it is taken back before the test
  // ends.
  game->SetSquareSelector(nullptr);
  EXPECT_EQ(selector.clicked, std::vector<world::Square*>{hero->CurrentSquare()});
  EXPECT_EQ(Count("hero:SquareClicked"), 0);
  EXPECT_EQ(Count("hero:ActionLeft") + Count("hero:ActionDown"), 0);
  EXPECT_EQ(HeroPoints()->ActionPoints(), 3);
}

TEST_F(GameControllerTest, ATouchOnANoClickZoneIsIgnored) {
  Start();
  // This script would answer a click that got through, so silence means that the touch was stopped
  // before it reached the hero.
  heroScript->on["SquareClicked"] = [](world::EventArgs*) { return true; };
  engine::Object* zone = engine::Object::create("Panel");
  zone->tag = "NoClickZone";
  // Same x and y as the touch, with only the depth changed, so the zone covers the point being
  // touched.
  zone->setWorldPosition(HeroPosition() + engine::Vec3{0, 0, -1});
  zone->addComponent<engine::BoxCollider2D>();
  journal.clear();
  Touch(0, 0);
  EXPECT_EQ(Count("hero:SquareClicked") + Count("hero:ActionLeft"), 0);
  EXPECT_EQ(HeroPoints()->ActionPoints(), 3);
}

TEST_F(GameControllerTest, TouchesAreRefusedWhileTheHeroCannotPlay) {
  Start();
  // Makes a touch that slips through cost a point, which is how the loop notices it.
  heroScript->on["ActionDown"] = [](world::EventArgs*) { return true; };
  const struct {
    const char* why;
    std::function<void()> block, unblock;
  } cases[] = {
      {"a screen is open", [] { turn::InterfaceHooks::MenuOpen = [] { return true; }; },
       [] { turn::InterfaceHooks::MenuOpen = nullptr; }},
      {"the hero is animated", [this] { hero->SetIsAnimated(true); }, [this] { hero->SetIsAnimated(false); }},
      {"the hero is turn-locked", [this] { hero->LockTurn(); }, [this] { hero->UnlockTurn(); }},
      {"the loot is flying", [] { ++world::GameData::turnLocked; }, [] { --world::GameData::turnLocked; }},
      {"it is not his turn", [this] { game->SetIsHeroTurn(false); }, [this] { game->SetIsHeroTurn(true); }},
  };
  for (const auto& c : cases) {
    // One obstacle at a time, lifted again before the next. That the hero can play after each
    // shows that it was the only thing in the way.
    c.block();
    EXPECT_FALSE(game->HeroCanPlay()) << c.why;
    Touch(0, -0.8f);
    c.unblock();
    EXPECT_EQ(HeroPoints()->ActionPoints(), 3) << c.why;
    EXPECT_TRUE(game->HeroCanPlay()) << c.why;
  }
  // Running out of points stops him without any lock or animation.
  HeroPoints()->RemoveActionPoints(3);
  EXPECT_FALSE(game->HeroCanPlay()) << "no points left";
}

TEST_F(GameControllerTest, AnActionOutsideTheHeroTurnSpendsNothing) {
  Start();
  game->SetIsHeroTurn(false);
  game->HeroUseAction(1);
  EXPECT_EQ(HeroPoints()->ActionPoints(), 3);
  // A few frames, in case something had been left to happen later.
  driver.step(3);
  EXPECT_FALSE(game->IsHeroTurn()) << "no action was resolved";
}

// --- stages

int ArrowsOnTopRow(world::GridWorld* grid) {
  // Counts the arrows that stay. A destroyed one remains a child until the removals are carried
  // out, so those already marked are passed over.
  int arrows = 0;
  for (world::Square* square : grid->Row(0))
    for (engine::Object* child : square->object()->children())
      if (child->getComponent<world::Arrow>() && !child->destroyRequested()) ++arrows;
  return arrows;
}

TEST_F(GameControllerTest, TheTopRowWithPointsLeftChangesStageAtOnceAndTheHeroKeepsHisPoints) {
  Start();
  HeroToTopRow();
  // Kept because the squares handed on do not change column.
  const int column = hero->CurrentSquare()->ColumnIndex();
  // A neighbour on the row handed on goes along, in the turn order.
  world::InGameEntity* neighbour = Computer("test_Neighbour");
  world::Square* next = game->MainGrid()->Square(column + 1, 0);
  next->Clear();
  runtime.destroyPending();
  ASSERT_TRUE(game->MainGrid()->PlaceInGameEntity(next, neighbour));
  world::GridWorld* first = game->MainGrid();
  // Answers the touch, so it costs one point and leaves 2 of 3. With points left, the stage
  // changes inside the touch itself.
  heroScript->on["SquareClicked"] = [](world::EventArgs*) { return true; };
  const int games = services::HeroesGamesSaveHelper::NumGames(hero->Id());
  journal.clear();
  Touch(0, 0);
  EXPECT_EQ(game->StageNumber(), 2);
  EXPECT_EQ(services::HeroesGamesSaveHelper::NumGames(hero->Id()), games + 1) << "stage 1 left: one run counted";
  EXPECT_NE(game->MainGrid(), first);
  EXPECT_EQ(hero->CurrentSquare()->Grid(), game->MainGrid());
  // The old top row has become the bottom row of the new board, with the hero still on it.
  EXPECT_EQ(hero->CurrentSquare()->RowIndex(), game->MainGrid()->Rows() - 1);
  EXPECT_EQ(hero->CurrentSquare()->ColumnIndex(), column);
  EXPECT_FALSE(game->IsHeroTurn()) << "the boards slide";
  EXPECT_EQ(Count("game:OnNewLevel"), 1) << "raised when the board is built";
  EXPECT_EQ(Count("hero:OnNewLevel") + Count("test_Neighbour:OnNewLevel"), 0) << "fired when the slide ends";

  // The slide takes 0.6 s. At 0.55 s it still holds the hero, and the following wait allows no
  // more than 0.1 s.
  driver.runFor(0.55);
  EXPECT_FALSE(game->HeroCanPlay());
  ASSERT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, 0.1, "the end of the 0.6 s slide"));
  EXPECT_EQ(HeroPoints()->ActionPoints(), 2);
  EXPECT_EQ(Only({"game:OnNewLevel", "hero:OnNewLevel", "test_Neighbour:OnNewLevel", "hero:ActionStart",
                  "hero:TurnEnd", "hero:TurnStart"}),
            (Journal{"game:OnNewLevel", "hero:OnNewLevel", "test_Neighbour:OnNewLevel", "hero:ActionStart"}))
      << "a stage change does not end the turn";
}

// Gives an entity the enormous role and nothing else: it answers no event.
struct Huge : world::GameComponent, world::EnormousRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

TEST_F(GameControllerTest, AnEnormousCharacterOfTheOldBoardLeavesAtOnceAndFreesTheSquaresHandedOn) {
  Start();
  world::GridWorld* old = game->MainGrid();
  // Empties the 2 by 2 block of columns 3 and 4 and rows 0 and 1. The hero goes to the first
  // square of the top row, away from it.
  for (int column : {3, 4})
    for (int row : {0, 1}) old->Square(column, row)->Clear();
  runtime.destroyPending();
  world::InGameEntity* huge = Computer("test_Huge");
  huge->object()->addComponent<Huge>();
  // Set after the character was placed as a single square. It is then placed again with the new
  // size.
  huge->size = {2, 2};
  ASSERT_TRUE(old->PlaceInGameEntity(old->Square(3, 0), huge));
  // The squares themselves move over to the next board, so pointers taken now show their new grid
  // and whether they were emptied.
  std::vector<world::Square*> handedOn{old->Square(3, 0), old->Square(4, 0)};
  ASSERT_EQ(handedOn[0]->Character(), huge);
  HeroToTopRow();
  game->HeroUseAction(0);
  ASSERT_EQ(game->StageNumber(), 2);
  for (world::Square* square : handedOn) {
    EXPECT_EQ(square->Grid(), game->MainGrid());
    EXPECT_EQ(square->Character(), nullptr) << "column " << square->ColumnIndex();
  }
  for (auto& character : manager->IACharacters()) EXPECT_NE(character.get(), huge);
}

// Only computer characters stay behind for their size: the hero goes on with the top row.
TEST_F(GameControllerTest, AnEnormousHeroGoesOnToTheNextStage) {
  Start();
  hero->object()->addComponent<Huge>();
  hero->size = {1, 2};
  // A handle tells whether the hero still exists, which a plain pointer could not do after a
  // destruction.
  engine::Handle<world::InGameEntity> kept(hero);
  HeroToTopRow();
  game->HeroUseAction(0);
  ASSERT_EQ(game->StageNumber(), 2);
  // If the change of stage had marked the hero for removal, this pass would take him.
  runtime.destroyPending();
  ASSERT_TRUE(kept) << "destroyed with the old board";
  EXPECT_EQ(kept->CurrentSquare()->Grid(), game->MainGrid());
}

TEST_F(GameControllerTest, ReachingTheTopRowWithTheLastPointChangesStageAtTheNextTurnAfterTheComputerTurn) {
  Start();
  Computer("test_Dummy");
  HeroToTopRow();
  // Leaves one of the 3 points, which the touch below spends.
  HeroPoints()->RemoveActionPoints(2);
  heroScript->on["SquareClicked"] = [](world::EventArgs*) { return true; };
  journal.clear();
  Touch(0, 0);
  // Without a point left the turn ends first. The stage changes only when his next turn begins,
  // between "TurnStart" and the offer of an action.
  EXPECT_EQ(game->StageNumber(), 1);
  ASSERT_TRUE(driver.runUntil([this] { return game->StageNumber() == 2; }, kBound, "the stage change"));
  EXPECT_EQ(Only({"hero:TurnEnd", "test_Dummy:Play", "hero:TurnStart", "game:OnNewLevel", "game:OnHeroTurnStart"}),
            (Journal{"hero:TurnEnd", "test_Dummy:Play", "hero:TurnStart", "game:OnNewLevel", "game:OnHeroTurnStart"}));
  ASSERT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, kBound, "the slide's end"));
  EXPECT_EQ(HeroPoints()->ActionPoints(), 3) << "the points gained at the end of his turn";
}

TEST_F(GameControllerTest, BossAndAwardStagesStayLockedUntilUnlockedAndABossWithoutIntroductionDoesNotHang) {
  Start();
  for (int stage = 2; stage <= 12; ++stage) {
    NextStage();  // each ends with the hero free to act: no stage hangs
    // A failed ASSERT in NextStage returns from that helper only, so the loop has to stop itself.
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(world::LevelHelper::IsBossLevel());
  // Without an introduction on the board nobody else would start the turn, so the stage has to do
  // it itself.
  ASSERT_FALSE(turn::BossIntroduction::AnyOnBoard());
  world::InGameEntity* boss = nullptr;
  for (auto& character : manager->IACharacters())
    if (character && character->Id() == "forest_BossTroll") boss = character.get();
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(game->LevelLocked());
  // The arrows on the top row go with the lock: none while the stage is closed, some once it
  // opens.
  EXPECT_EQ(ArrowsOnTopRow(game->MainGrid()), 0);
  HeroToTopRow();
  game->HeroUseAction(0);
  EXPECT_EQ(game->StageNumber(), 12) << "the top row does not lead on";
  EXPECT_TRUE(game->HeroCanPlay());

  // The last boss beaten unlocks the stage; the next one is the award stage, locked again.
  game->LevelManager()->BossWin(boss->CurrentSquare());
  EXPECT_FALSE(game->LevelLocked());
  EXPECT_GT(ArrowsOnTopRow(game->MainGrid()), 0);
  // The victory holds the hero as animated for a while, and NextStage needs him free.
  ASSERT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, kBound, "the end of the boss's fall"));
  NextStage();
  ASSERT_TRUE(world::LevelHelper::IsAwardLevel());
  EXPECT_TRUE(game->LevelLocked());
  EXPECT_EQ(ArrowsOnTopRow(game->MainGrid()), 0);
  HeroToTopRow();
  game->HeroUseAction(0);
  EXPECT_EQ(game->StageNumber(), 13);

  game->UnlockLevel();
  EXPECT_GT(ArrowsOnTopRow(game->MainGrid()), 0);
  // He already stands on the top row, so after the unlocking a free action is enough to move on.
  game->HeroUseAction(0);
  EXPECT_EQ(game->StageNumber(), 14);
}

// The last boss falls at the end of the computer turn while the hero stands on the top row:
// the award stage begins within the victory pause, and its music stops every routine of the
// sound manager. The pause runs apart from them and frees the hero all the same.
TEST_F(GameControllerTest, TheAwardStageBegunWithinTheVictoryPauseStillFreesTheHero) {
  Start();
  for (int stage = 2; stage <= 12; ++stage) {
    NextStage();
    if (HasFatalFailure()) return;
  }
  world::InGameEntity* boss = nullptr;
  for (auto& character : manager->IACharacters())
    if (character && character->Id() == "forest_BossTroll") boss = character.get();
  ASSERT_NE(boss, nullptr);
  game->LevelManager()->BossWin(boss->CurrentSquare());
  // Confirms that the pause is running before the stage is changed underneath it.
  ASSERT_TRUE(hero->IsAnimated());
  HeroToTopRow();
  // Called directly, to bring the next hero turn, and with it the change of stage, into the pause.
  game->EndIATurn();
  ASSERT_EQ(game->StageNumber(), 13);
  ASSERT_TRUE(world::LevelHelper::IsAwardLevel());
  ASSERT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, kBound, "the end of the victory pause"));
  EXPECT_FALSE(hero->IsAnimated());
}

// The player leaves the game within the pause after a boss's death: the pause outlives the
// scene and must not reach for the run's controller, which went with it.
TEST_F(GameControllerTest, LeavingTheSceneDuringTheBossVictoryPauseEndsThePause) {
  for (double leftAfter : {0.2, 0.7}) {  // before the chest shows itself, then before the music
    Start();
    if (HasFatalFailure()) return;
    // No square is given, so no real boss is needed to start the pause.
    game->LevelManager()->BossWin(nullptr);
    ASSERT_NE(runtime.findByName("BossWin"), nullptr);
    driver.runFor(leftAfter);
    runtime.clearScene();
    // The controller went with the scene while the "BossWin" object lives on, and that is the
    // situation to get through.
    ASSERT_EQ(turn::GameController::instance(), nullptr);
    // Long enough for what is left of the pause. The object has to be gone afterwards by itself.
    driver.runFor(1.5);
    EXPECT_EQ(runtime.findByName("BossWin"), nullptr) << leftAfter;
  }
}

// An introduction added while the stage's notification is raised: it is not notified then,
// so the test hands the turn back as an introduction would.
struct Introduction : turn::BossIntroduction {
 protected:
  // No steps and no closing wait: its presence on the board is all that matters here.
  std::vector<Step> Steps() const override { return {}; }
  double FinalWaitSeconds() const override { return 0; }
};

TEST_F(GameControllerTest, ABossStageWithAnIntroductionWaitsForItToStartTheTurn) {
  Start();
  for (int stage = 2; stage <= 11; ++stage) {
    NextStage();
    if (HasFatalFailure()) return;
  }
  engine::ConnectionId dressing = turn::GameController::OnNewLevel.connect([this] {
    // Acts on stage 12 alone, and checks that the list is not empty before front() is used.
    if (game->StageNumber() == 12 && !manager->IACharacters().empty())
      manager->IACharacters().front()->object()->addComponent<Introduction>();
  });
  connections.emplace_back(&turn::GameController::OnNewLevel, dressing);
  HeroToTopRow();
  game->HeroUseAction(0);
  ASSERT_EQ(game->StageNumber(), 12);
  ASSERT_TRUE(turn::BossIntroduction::AnyOnBoard());
  // Far longer than the slide, so it is the introduction that still holds the hero back.
  driver.runFor(3);
  EXPECT_FALSE(game->HeroCanPlay());
  // The call that starts the turn in the place of the introduction.
  game->NewTurn();
  EXPECT_TRUE(game->HeroCanPlay());
}

TEST_F(GameControllerTest, AStageThatCannotBeBuiltLeavesTheHeroPlayingOnTheBoardHeHas) {
  Start();
  world::GridWorld* board = game->MainGrid();
  world::InGameEntity* dummy = Computer("test_Dummy");
  // No template exists under this path, so the next stage fails when its board is to be created.
  game->gridPrefab = "Base/Board/Missing";
  engine::LogCapture log;
  HeroToTopRow();
  game->HeroUseAction(0);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Base/Board/Missing"));
  ASSERT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, kBound, "the hero's next action"));
  EXPECT_EQ(game->MainGrid(), board);
  EXPECT_EQ(hero->CurrentSquare()->Grid(), board);
  // The board stays at the height of a first board, so no slide has moved it.
  EXPECT_FLOAT_EQ(board->object()->worldPosition().y, turn::BoardPlacement::ForAspect(game->Aspect()).firstY);
  EXPECT_EQ(manager->IACharacters().size(), 1u) << "the characters of the board stay in the turn order";
  EXPECT_EQ(manager->IACharacters().front().get(), dummy);
  // Read after the failed attempt, so the check holds whatever number that attempt left behind.
  const int stage = game->StageNumber();
  game->HeroUseAction(0);
  EXPECT_EQ(game->StageNumber(), stage) << "the top row no longer asks for the stage that cannot be built";
  EXPECT_TRUE(game->HeroCanPlay());
}

// A screen size and the placement expected for its ratio of width to height.
struct Aspect {
  int width, height;
  turn::BoardPlacement placement;
};

class BoardPlacementTest : public GameControllerTest, public ::testing::WithParamInterface<Aspect> {};

TEST_P(BoardPlacementTest, BoardsStandAndSlideByTheCameraAspect) {
  const Aspect& aspect = GetParam();
  // Set before the start, since the first board is placed while the run begins.
  engine::Camera::setScreenSize(aspect.width, aspect.height);
  Start();
  const turn::BoardPlacement& p = aspect.placement;
  engine::Object* first = game->MainGrid()->object();
  EXPECT_FLOAT_EQ(first->worldPosition().x, p.x);
  EXPECT_FLOAT_EQ(first->worldPosition().y, p.firstY);
  EXPECT_FLOAT_EQ(first->localScale.x, p.scale);
  EXPECT_FLOAT_EQ(first->localScale.y, p.scale);
  EXPECT_FLOAT_EQ(first->localScale.z, 1);

  HeroToTopRow();
  game->HeroUseAction(0);
  engine::Object* next = game->MainGrid()->object();
  EXPECT_FLOAT_EQ(next->worldPosition().x, p.x);
  // The new board is made above the old one at createdY, and both then slide down.
  EXPECT_FLOAT_EQ(next->worldPosition().y, p.createdY);
  // The old board may be destroyed when the slide ends, so it is looked at through a handle and
  // its position checked only if it is still there.
  engine::Handle<engine::Object> old(first);
  driver.runFor(0.6);
  EXPECT_FLOAT_EQ(next->worldPosition().y, p.slide);
  if (old) {
    EXPECT_FLOAT_EQ(old->worldPosition().y, -p.slide);
  }
}

// The ratios are 0.48, exactly 0.5 and 0.5002. The last two lie at an edge between bands: 0.5 has
// a placement of its own, and the slightest bit more belongs to the next one.
INSTANTIATE_TEST_SUITE_P(Bands, BoardPlacementTest,
                         ::testing::Values(Aspect{480, 1000, {0.46f, 2.53f, 8.62f, 0.87f, 2.53f}},
                                           Aspect{500, 1000, {0.46f, 2.9f, 9.34f, 0.92f, 2.9f}},
                                           Aspect{5002, 10000, {0.5f, 3.5f, 10.5f, 1, 3.5f}}));

void ExpectPlacedAs(const engine::Object& board, const turn::BoardPlacement& p) {
  EXPECT_FLOAT_EQ(board.worldPosition().x, p.x);
  EXPECT_FLOAT_EQ(board.worldPosition().y, p.firstY);
  EXPECT_FLOAT_EQ(board.localScale.x, p.scale);
  EXPECT_FLOAT_EQ(board.localScale.y, p.scale);
}

TEST_P(BoardPlacementTest, AWindowResizedIntoAnotherBandPlacesTheBoardAgain) {
  Start();  // in the portrait window, above 0.5
  engine::Object* board = game->MainGrid()->object();
  const Aspect& aspect = GetParam();
  // No frame is run before the check, so the new placement has to be in force when this call
  // returns.
  engine::Camera::setScreenSize(aspect.width, aspect.height);
  ExpectPlacedAs(*board, aspect.placement);
  engine::Camera::setScreenSize(540, 960);
  ExpectPlacedAs(*board, turn::BoardPlacement::ForAspect(540.0f / 960.0f));
}

TEST_F(GameControllerTest, AWindowResizedDuringTheSlidePlacesTheNewBoardWhenTheSlideEnds) {
  Start();
  HeroToTopRow();
  game->HeroUseAction(0);
  engine::Object* next = game->MainGrid()->object();
  // Halfway through the 0.6 s slide. The slide goes on to its end, and the placement for 480 /
  // 1000 = 0.48 is applied then.
  driver.runFor(0.3);
  engine::Camera::setScreenSize(480, 1000);
  ASSERT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, kBound, "the slide's end"));
  ExpectPlacedAs(*next, turn::BoardPlacement::ForAspect(0.48f));
}

// --- the run's set-up

TEST_F(GameControllerTest, DrawnSeedsAreUsedForTheRunOnlyAndNotWrittenBack) {
  // With -1 in both fields, the run draws its seeds instead of taking them from here.
  world::GameData::envSeed = -1;
  world::GameData::levelSeed = -1;
  // The first value goes to the environments and the second to the levels. A negative drawn seed
  // is used as it stands.
  std::deque<int> seeds{4242, -99};
  turn::GameController::drawSeed = [&] {
    int seed = seeds.front();
    seeds.pop_front();
    return seed;
  };
  Start();
  EXPECT_EQ(world::RunSeed::instance()->EnvironmentsSeed(), 4242);
  EXPECT_EQ(world::RunSeed::instance()->LevelGenerationSeed(), -99);
  // The -1 has to survive the run: a drawn seed written back would give the next run the same
  // stages.
  EXPECT_EQ(world::GameData::envSeed, -1);
  EXPECT_EQ(world::GameData::levelSeed, -1);
}

TEST_F(GameControllerTest, AHeroTemplateThatCannotBeLoadedSendsTheGameHomeAndTheRunStopsThere) {
  services::SaveHelper::SetCurrentHeroId("base_Nobody");
  engine::LogCapture log;
  // Start cannot be used, because it waits for a first hero action that never comes in this run.
  runtime.requestScene("Game");
  driver.step();
  game = turn::GameController::instance();
  driver.runFor(1.5);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "base_Nobody"));
  EXPECT_EQ(Count("game:OnCreateHero"), 0);
  EXPECT_EQ(Count("game:OnNewLevel"), 0);
  EXPECT_EQ(runtime.sceneName(), "Home");
  // Play from home works again: the first hero is current.
  EXPECT_EQ(services::SaveHelper::CurrentHeroId(), "base_SimpleAdventurer");
}

// --- death, revive and game over

const std::vector<std::string> kContinuations = {"hero:TurnStart", "hero:ActionStart", "hero:TurnEnd", "game:OnIATurn",
                                                 "game:OnHeroTurnStart"};

TEST_F(GameControllerTest, ADeathWithoutTheOfferEndsTheRunAndTheDefeatFollowsTwoSecondsLater) {
  Start();
  Killer();
  RecordScreens();
  MarkTheDeath();
  // 60 is the lowest draw without an offer; the test of the offer uses 59.
  draws.scripted = {60};
  const int games = services::HeroesGamesSaveHelper::NumGames(hero->Id());
  // Spending all the points at once ends his turn, and the killer strikes in the computer turn
  // that follows.
  game->HeroUseAction(3);
  ASSERT_TRUE(driver.runUntil([this] { return game->IsGameOver(); }, kBound, "the game over"));
  EXPECT_EQ(draws.made, 1);
  EXPECT_EQ(reviveShown, 0);
  EXPECT_FALSE(world::GameData::reviveMenuIsOpen);
  EXPECT_EQ(services::HeroesGamesSaveHelper::NumGames(hero->Id()), games + 1) << "a run ended on stage 1";
  ASSERT_TRUE(driver.runUntil([this] { return defeatShown > 0; }, kBound, "the defeat screen"));
  // Two frames of tolerance, since the screen can open only on a frame and not at an exact time.
  EXPECT_NEAR(defeatShownAt - diedAt, 2.0, 2 * engine::FrameDriver::kStep);
  // Goes on past the screen, to show that it does not open a second time and that no new turn
  // begins.
  driver.runFor(2);
  EXPECT_EQ(defeatShown, 1);
  EXPECT_EQ(SinceTheDeath({"hero:TurnStart", "hero:ActionStart"}), Journal{})
      << "the end of the computer turn starts nothing";
  EXPECT_FALSE(game->HeroCanPlay());
}

TEST_F(GameControllerTest, TheGameOverSavesTheBestScoreAndTheHomeMusicFollowsTheDefeat) {
  testsupport::TempDataFolder folder;
  Start();
  Killer();
  RecordScreens();
  draws.scripted = {60};
  game->HeroUseAction(3);
  ASSERT_TRUE(driver.runUntil([this] { return game->IsGameOver(); }, kBound, "the game over"));
  // Read after the game is over, when the final score is settled. It should be the one stored as
  // the best.
  const int score = hero->object()->getComponent<turn::Hero>()->GetScore();
  EXPECT_GT(score, 0);
  EXPECT_EQ(services::HeroesScoreSaveHelper::BestScore(hero->Id()), score);

  auto music = [] {
    const auto& clip = services::SoundManager::instance->MusicSource().clip;
    // With no clip set, the empty result keeps the comparisons below valid.
    return clip ? clip->id : "";
  };
  ASSERT_NE(services::SoundManager::instance, nullptr);
  ASSERT_TRUE(driver.runUntil([this] { return defeatShown > 0; }, kBound, "the defeat screen"));
  EXPECT_NE(music(), "HomeMusic") << "the run's music fades out first";
  EXPECT_TRUE(driver.runUntil([&] { return music() == "HomeMusic"; }, kBound, "the home music"));
}

TEST_F(GameControllerTest, ARunIsCountedOnceWhenStageOneIsLeftAndNeverOnLaterStages) {
  for (int deathStage : {2, 3}) {
    SCOPED_TRACE(deathStage);
    ASSERT_NO_FATAL_FAILURE(Start());
    // Read anew for each run, since the run before has already raised the number.
    const int games = services::HeroesGamesSaveHelper::NumGames(hero->Id());
    while (game->StageNumber() < deathStage) ASSERT_NO_FATAL_FAILURE(NextStage());
    EXPECT_EQ(services::HeroesGamesSaveHelper::NumGames(hero->Id()), games + 1);
    // The new stage spawned characters of its own. They are removed so that the killer alone
    // decides how the hero dies.
    ClearComputerCharacters();
    Killer();
    draws.scripted = {60};
    game->HeroUseAction(HeroPoints()->ActionPoints());
    ASSERT_TRUE(driver.runUntil([this] { return game->IsGameOver(); }, kBound, "the game over"));
    EXPECT_EQ(services::HeroesGamesSaveHelper::NumGames(hero->Id()), games + 1) << "a death on a later stage";
  }
}

TEST_F(GameControllerTest, AnOfferHidesTheHeroOpensTheReviveScreenAfterOnePointTwoSecondsAndARefusalEndsTheRun) {
  Start();
  Killer();
  RecordScreens();
  MarkTheDeath();
  draws.scripted = {59};
  game->HeroUseAction(3);
  ASSERT_TRUE(driver.runUntil([this] { return reviveShown > 0; }, kBound, "the revive screen"));
  EXPECT_NEAR(reviveShownAt - diedAt, 1.2, 2 * engine::FrameDriver::kStep);
  // The hero is hidden rather than destroyed, so that an accepted offer can bring him back.
  EXPECT_FALSE(hero->object()->activeSelf());
  EXPECT_TRUE(world::GameData::reviveMenuIsOpen);
  EXPECT_FALSE(game->IsGameOver());
  driver.runFor(1);
  EXPECT_EQ(SinceTheDeath(kContinuations), Journal{}) << "nothing goes on while the offer is open";

  // The refusal ends the run at once and closes the offer. The defeat screen follows later.
  game->RefuseRevive();
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_FALSE(world::GameData::reviveMenuIsOpen);
  ASSERT_TRUE(driver.runUntil([this] { return defeatShown > 0; }, kBound, "the defeat screen"));
  EXPECT_EQ(reviveShown, 1);
}

TEST_F(GameControllerTest, AReviveAcceptedWhileTheKillingComputerTurnStillPlaysStartsOneHeroTurnWhenItEnds) {
  Start();
  world::InGameEntity* killer = Killer(/*staysBusy=*/true);
  RecordScreens([this] { game->AcceptRevive(); });
  MarkTheDeath();
  draws.scripted = {0};
  game->HeroUseAction(3);
  ASSERT_TRUE(driver.runUntil([this] { return reviveShown > 0; }, kBound, "the revive screen"));
  // The offer was accepted inside the hook, so the flag is already down when the wait returns.
  EXPECT_FALSE(world::GameData::reviveMenuIsOpen);
  EXPECT_TRUE(hero->object()->activeSelf());
  auto* health = hero->object()->getComponent<world::IsAlive>();
  // Half of the maximum, rounded down by the integer division.
  EXPECT_EQ(health->Health(), health->HealthMax() / 2);
  EXPECT_TRUE(manager->IsPlayingTurn());
  EXPECT_EQ(SinceTheDeath(kContinuations), Journal{}) << "the computer turn is still playing";

  // Lets the computer turn finish. The revive and the end of that turn could each start a hero
  // turn, and only one may result.
  killer->SetIsAnimated(false);
  ASSERT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, kBound, "the hero's turn after the revive"));
  driver.runFor(1);
  EXPECT_EQ(SinceTheDeath(kContinuations), (Journal{"hero:TurnStart", "hero:ActionStart", "game:OnHeroTurnStart"}));
  EXPECT_EQ(HeroPoints()->ActionPoints(), 3) << "the points gained before the computer turn, no more";
}

TEST_F(GameControllerTest, AReviveAcceptedWhileTheHerosEndOfTurnWaitIsPendingStartsOneHeroTurn) {
  Start();
  world::InGameEntity* trap = Computer("test_Trap");
  RecordScreens([this] { game->AcceptRevive(); });
  draws.scripted = {0};
  bool struck = false;
  heroScript->on["TurnEnd"] = [&](world::EventArgs*) {
    // The hero's turn may end again after the revive, so the flag limits the trap to one blow.
    if (!struck) Hit(trap, hero, 100);
    struck = true;
    return false;
  };
  // The trap stays busy from the death on, so the end of the hero's turn still waits.
  heroScript->on["Death"] = [this, trap](world::EventArgs*) {
    // This handler takes the place MarkTheDeath would use, so it writes the marker itself.
    journal.push_back("-- death");
    trap->SetIsAnimated(true);
    return false;
  };
  game->HeroUseAction(3);
  ASSERT_TRUE(driver.runUntil([this] { return reviveShown > 0; }, kBound, "the revive screen"));
  EXPECT_TRUE(hero->object()->activeSelf());
  EXPECT_EQ(SinceTheDeath(kContinuations), Journal{}) << "the end of the hero's turn is still pending";

  trap->SetIsAnimated(false);
  ASSERT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, kBound, "the hero's turn after the revive"));
  driver.runFor(1);
  // The interrupted end of his turn is taken up again: the computer turn runs first, and one hero
  // turn follows.
  EXPECT_EQ(SinceTheDeath(kContinuations),
            (Journal{"game:OnIATurn", "hero:TurnStart", "hero:ActionStart", "game:OnHeroTurnStart"}));
  EXPECT_EQ(HeroPoints()->ActionPoints(), 3);
}

TEST_F(GameControllerTest, ADeathDuringTheHeroActionThenARevivedHeroGoesOnExactlyOnce) {
  // With 3 points the blow falls in an action that leaves 2, and his turn is simply offered again.
  // With 1 point nothing is left, so that turn ends and a whole computer turn comes before the
  // next one.
  const struct {
    int pointsBefore;
    Journal continuation;
  } cases[] = {
      {3, {"hero:TurnStart", "hero:ActionStart", "game:OnHeroTurnStart"}},
      {1,
       {"hero:TurnStart", "hero:ActionStart", "hero:TurnEnd", "game:OnHeroTurnStart", "game:OnIATurn", "hero:TurnStart",
        "hero:ActionStart", "game:OnHeroTurnStart"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointsBefore);
    ASSERT_NO_FATAL_FAILURE(Start());
    world::InGameEntity* trap = Computer("test_Trap");
    // Takes away 0 or 2 of the 3 starting points.
    HeroPoints()->RemoveActionPoints(3 - c.pointsBefore);
    RecordScreens([this] { game->AcceptRevive(); });
    MarkTheDeath();
    draws.scripted = {0};
    heroScript->on["ActionDown"] = [this, trap](world::EventArgs*) {
      // He dies inside the action, before its point is paid. The answer is still given, and the
      // point is charged.
      Hit(trap, hero, 100);
      return true;
    };
    Touch(0, -0.8f);
    ASSERT_TRUE(driver.runUntil([this] { return reviveShown > 0; }, kBound, "the revive screen"));
    ASSERT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, kBound, "the hero's action after the revive"));
    driver.runFor(1);
    EXPECT_EQ(SinceTheDeath(kContinuations), c.continuation);
    // From 1 point he goes through a new turn and has 3; from 3 points he keeps 2.
    EXPECT_EQ(HeroPoints()->ActionPoints(), c.pointsBefore == 1 ? 3 : c.pointsBefore - 1);
    // The next case plays a new run.
    runtime.requestScene("Game");
    driver.step();
    // Drops the old death marker, which SinceTheDeath would otherwise find first in the next run.
    journal.clear();
    // Left at 1, it would end the next wait for the revive screen at once.
    reviveShown = 0;
  }
}

// --- the stage's own characters

TEST_F(GameControllerTest, TurnsWithTheStagesOwnCharactersComeBackToTheHeroUntilTheRunEnds) {
  // Start would take the stage's own characters off the board, so the scene is opened by hand
  // here.
  runtime.requestScene("Game");
  driver.step();
  game = turn::GameController::instance();
  ASSERT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, kBound, "the first hero action"));
  manager = turn::CharactersManager::instance;
  // Walking and sight draw from the same range and the number of such draws is not known, so a
  // fixed answer replaces the script. At 99 no revive is offered.
  draws.unscripted = 99;  // no revive
  heroScript->on["Death"] = [](world::EventArgs*) { return false; };
  int turns = 0;
  for (; turns < 30 && !game->IsGameOver(); ++turns) {
    // On the third turn and every third one after it, so characters of several stages take part.
    if (turns % 3 == 2) NextStage();  // new characters now and then
    if (HasFatalFailure()) return;
    game->HeroUseAction(HeroPoints()->ActionPoints());
    ASSERT_TRUE(
        driver.runUntil([this] { return game->HeroCanPlay() || game->IsGameOver(); }, kBound, "the hero's next turn"))
        << "turn " << turns;
    // The insertion fails for a character already met, which reveals one that holds two squares.
    // Enormous ones are passed over, since they may cover several.
    std::set<world::InGameEntity*> seen;
    for (world::Square* square : game->MainGrid()->Squares()) {
      world::InGameEntity* character = square->Character();
      if (character && !character->IsEnormous()) {
        EXPECT_TRUE(seen.insert(character).second) << character->Id() << " on two squares";
      }
    }
    for (auto& character : manager->IACharacters()) {
      if (auto* points = character ? character->object()->getComponent<turn::Character>() : nullptr) {
        EXPECT_LE(points->ActionPoints(), world::Constants::ACTION_POINTS_MAX) << character->Id();
      }
    }
    EXPECT_GE(hero->object()->getComponent<world::IsAlive>()->Health(), 0);
  }
  // More than three turns also means that at least one change of stage has been played.
  EXPECT_GT(turns, 3);
}

}  // namespace
