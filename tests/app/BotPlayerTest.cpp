#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <functional>
#include <set>
#include <tuple>

#include "app/BotPlayer.h"
#include "app/RandomTouches.h"
#include "app/RunReport.h"
#include "app/RunTally.h"
#include "app/SensibleTouches.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/HeadlessRenderer.h"
#include "engine/platform/Preferences.h"
#include "engine/time/LocalClock.h"
#include "engine/time/Random.h"
#include "engine/objects/Runtime.h"
#include "support/TempDataFolder.h"
#include "services/save/CachedSave.h"
#include "interface/GameUIManager.h"
#include "engine/objects/Resources.h"
#include "loot/Loot.h"
#include "services/Lang.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "loot/carriers/ItemCarrier.h"
#include "turn/GameController.h"
#include "turn/characters/CharactersManager.h"
#include "turn/characters/Hero.h"
#include "world/GameContext.h"
#include "world/board/GridWorld.h"
#include "world/core/GameComponent.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/health/IsAlive.h"

namespace {

app::BotRunResult playOnce(std::uint64_t seed, int envSeed, int levelSeed, int turns,
                           std::unique_ptr<app::BotStyle> style = std::make_unique<app::RandomTouches>()) {
  engine::Runtime runtime;
  app::BotPlayer bot(seed, turns);
  bot.setRunSeeds(envSeed, levelSeed);
  bot.setStyle(std::move(style));
  return bot.play(runtime);
}

app::BotRunResult playSensibly(int turns) { return playOnce(4, 11, 12, turns, std::make_unique<app::SensibleTouches>()); }

TEST(BotPlayer, ARunReplaysExactlyFromItsSeeds) {
  auto first = playOnce(3, 11, 12, 25);
  auto second = playOnce(3, 11, 12, 25);
  EXPECT_FALSE(first.hung) << first.ending;
  EXPECT_TRUE(first.violations.empty());
  EXPECT_EQ(first.envSeed, 11);
  EXPECT_EQ(first.levelSeed, 12);
  EXPECT_GE(first.stages, 1);
  EXPECT_EQ(std::tie(first.stages, first.turns, first.kills, first.loots, first.ending),
            std::tie(second.stages, second.turns, second.kills, second.loots, second.ending));
}

TEST(BotPlayer, ARunStartsFromHomeWithTheHeroItIsGiven) {
  testsupport::TempDataFolder folder;
  services::forgetLoadedSaves();
  std::string played;
  engine::ScopedConnection<> created(turn::GameController::OnCreateHero,
                                     [&] { played = turn::GameController::instance()->Hero()->Id(); });
  engine::Runtime runtime;
  app::BotPlayer bot(5, 2);
  bot.setRunSeeds(11, 12);
  bot.setOwnedBoxes({"Mine"});
  bot.setHero("mine_Dwarf");
  auto result = bot.play(runtime);
  EXPECT_TRUE(result.started) << result.ending;
  EXPECT_EQ(played, "mine_Dwarf");
  services::forgetLoadedSaves();  // the next tests play the first hero again
}

// Does something to the board as the hero's first turn begins, before the bot touches it.
class AtFirstTurn {
 public:
  explicit AtFirstTurn(std::function<void(world::InGameEntity& hero)> setUp)
      : connection_(turn::GameController::OnHeroTurnStart, [this, setUp = std::move(setUp)] {
          if (done_) return;
          done_ = true;
          setUp(*turn::GameController::instance()->Hero());
        }) {}

 private:
  bool done_ = false;
  engine::ScopedConnection<> connection_;
};

std::vector<world::Square*> besideTheHero(const world::InGameEntity& hero) {
  std::vector<world::Square*> squares;
  const world::Square* square = hero.CurrentSquare();
  for (world::Square* next : {square->SquareAbove(), square->SquareBelow(), square->SquareLeft(), square->SquareRight()})
    if (next) squares.push_back(next);
  return squares;
}

// Empties a square, its character included, as if nothing had ever stood there.
void emptySquare(world::Square& square) {
  if (auto* character = square.Character()) turn::CharactersManager::instance->Kill(character, nullptr, false);
  square.ClearExceptCharacter();
}

// A wall nothing answers: no rule of the game knows it.
void buildWall(world::Square& square) {
  emptySquare(square);
  auto* wall = engine::Object::create("test_Wall")->addComponent<world::InGameEntity>();
  wall->id = "test_Wall";
  wall->isWalkable = false;
  ASSERT_TRUE(square.Grid()->PlaceInGameEntity(&square, wall));
}

void wallIn(world::InGameEntity& hero) {
  for (world::Square* square : besideTheHero(hero)) buildWall(*square);
}

TEST(BotPlayer, TheHeroPicksUpTheLootHeWalksOnto) {
  AtFirstTurn coins([](world::InGameEntity& hero) {
    for (world::Square* square : besideTheHero(hero)) {
      emptySquare(*square);
      square->PlaceLoot("base_Coin");
    }
  });
  auto run = playOnce(2036, 11, 12, 3);
  EXPECT_FALSE(run.hung) << run.ending;
  EXPECT_GT(run.loots, 0);
}

TEST(BotPlayer, AHeroWalledInHasStalledAndTheReportSaysWhy) {
  AtFirstTurn walls(wallIn);
  auto run = playOnce(2032, 11, 12, 60);
  ASSERT_FALSE(run.hung) << run.ending;
  ASSERT_TRUE(run.stalled) << run.ending;
  EXPECT_EQ(run.ending, "stalled");
  EXPECT_EQ(run.turns, 0);
  const std::string beside = "test_Wall \\(he cannot pass it\\)|the board's edge";
  EXPECT_THAT(run.endingDetail, ::testing::MatchesRegex("stalled at column [0-5], row [0-7]: up (" + beside +
                                                        "), down (" + beside + "), left (" + beside + "), right (" +
                                                        beside + ")"));
  EXPECT_EQ(app::RunTally::of(run).stalls, 1);
}

// Runs the hero is free to play on are not called stalled, however their touches go.
TEST(BotPlayer, AHeroWhoCanMoveHasNotStalled) {
  int playedOn = 0;
  for (int index = 1; index <= 6; ++index) {
    auto [envSeed, levelSeed] = app::botRunSeeds(2032, index);
    auto run = playOnce(2032 + index, envSeed, levelSeed, 20);
    ASSERT_FALSE(run.hung) << run.ending;
    playedOn += !run.stalled;
  }
  EXPECT_GT(playedOn, 0);
}

// What the run's events credit the hero with: his kills and innocents, not deaths by others.
TEST(BotPlayer, CountsTheKillsCreditedToTheHero) {
  AtFirstTurn kills([](world::InGameEntity& hero) {
    auto* characters = turn::CharactersManager::instance;
    auto free = turn::GameController::instance()->MainGrid()->FreeSquares();
    ASSERT_GE(free.size(), 3u);
    characters->Kill(characters->Spawn(free[0], "forest_Goblin"), &hero, false);
    characters->Kill(characters->Spawn(free[1], "forest_Lumberjack"), &hero, false);
    characters->Kill(characters->Spawn(free[2], "forest_Goblin"), nullptr, false);
  });
  auto run = playOnce(5, 11, 12, 0);  // the run stops as the first turn begins
  ASSERT_FALSE(run.hung) << run.ending;
  EXPECT_EQ(run.kills, 2);
  EXPECT_EQ(app::RunTally::of(run).kills, 2);
}

// Lingering brings the storm; the run it kills is a death, told by the killer's id.
TEST(BotPlayer, AHeroTheStormKillsHasDied) {
  for (int index = 1; index <= 30; ++index) {
    auto [envSeed, levelSeed] = app::botRunSeeds(1, index);
    auto run = playOnce(1 + index, envSeed, levelSeed, 60);
    ASSERT_FALSE(run.hung) << run.ending;
    if (run.ending != "killed by Storm") continue;
    EXPECT_TRUE(run.died);
    EXPECT_EQ(app::RunTally::of(run).deaths, 1);
    return;
  }
  FAIL() << "no run of the session met the storm";
}

// The sensible player beats the boss now and then and opens the last stage's chest: the run
// ends in victory, not in a death.
TEST(BotPlayer, AWonRunIsAVictoryInTheTotals) {
  for (int index = 1; index <= 20; ++index) {
    auto [envSeed, levelSeed] = app::botRunSeeds(1, index);
    auto run = playOnce(1 + index, envSeed, levelSeed, 200, std::make_unique<app::SensibleTouches>());
    ASSERT_FALSE(run.hung) << run.ending;
    if (run.ending != "victory") continue;
    EXPECT_TRUE(run.won);
    EXPECT_FALSE(run.died);
    EXPECT_EQ(app::RunTally::of(run).victories, 1);
    EXPECT_EQ(app::RunTally::of(run).deaths, 0);
    return;
  }
  FAIL() << "no run of the session ended in victory";
}

// The ways the hero was asked to act, in order.
struct WayJournal : world::GameComponent {
  std::vector<std::string>* ways = nullptr;
  bool OnEvent(const std::string& eventId, world::EventArgs*) override {
    static const std::set<std::string> directions{"ActionUp", "ActionDown", "ActionLeft", "ActionRight"};
    if (directions.contains(eventId)) ways->push_back(eventId);
    return false;
  }
};

void journalWays(world::InGameEntity& hero, std::vector<std::string>& ways) {
  hero.object()->addComponent<WayJournal>()->ways = &ways;
}

// Empties the squares beside the hero; answers the square to his left, or to his right on the
// board's left edge, and the way that asks for it.
std::pair<world::Square*, std::string> openAround(world::InGameEntity& hero) {
  for (world::Square* square : besideTheHero(hero)) emptySquare(*square);
  world::Square* here = hero.CurrentSquare();
  if (here->SquareLeft()) return {here->SquareLeft(), "ActionLeft"};
  return {here->SquareRight(), "ActionRight"};
}

// What lies beside the hero draws him before the way up: a monster to strike, a loot to take.
TEST(SensiblePlayer, GoesForWhatLiesBesideHimBeforeHeWalksOn) {
  struct Case {
    const char* what;
    std::function<void(world::Square&)> lay;
    int loots;
  };
  const std::vector<Case> cases = {
      {"a monster", [](world::Square& side) { turn::CharactersManager::instance->Spawn(&side, "forest_Goblin"); }, 0},
      {"a loot", [](world::Square& side) { side.PlaceLoot("base_Coin"); }, 1},
  };
  for (const auto& c : cases) {
    std::vector<std::string> ways;
    std::string sideWay;
    AtFirstTurn setUp([&](world::InGameEntity& hero) {
      auto [side, way] = openAround(hero);
      sideWay = way;
      journalWays(hero, ways);
      c.lay(*side);
    });
    auto run = playSensibly(1);
    ASSERT_FALSE(ways.empty()) << c.what << ": " << run.ending;
    EXPECT_EQ(ways.front(), sideWay) << c.what;
    EXPECT_EQ(run.loots, c.loots) << c.what;
  }
}

TEST(SensiblePlayer, ClimbsAnOpenBoardStraightUp) {
  std::vector<std::string> ways;
  AtFirstTurn clearing([&](world::InGameEntity& hero) {
    for (world::Square* square : turn::GameController::instance()->MainGrid()->Squares())
      if (square != hero.CurrentSquare()) emptySquare(*square);
    journalWays(hero, ways);
  });
  auto run = playSensibly(3);
  EXPECT_GE(run.stages, 2) << run.ending;
  ASSERT_GE(ways.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(ways.begin(), ways.begin() + 7), std::vector<std::string>(7, "ActionUp"));
}

// What the hero heard of his moves and his bow, in order; the bow's choice with its square.
struct ShotJournal : world::GameComponent {
  std::vector<std::string>* heard = nullptr;
  world::Square** shotAt = nullptr;
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    static const std::set<std::string> kept{"ActionUp", "ActionDown", "ActionLeft", "ActionRight", "forest_BowShoot",
                                            "forest_BowSquareSelected"};
    if (!kept.contains(eventId)) return false;
    heard->push_back(eventId);
    if (eventId == "forest_BowSquareSelected" && args && !*shotAt) *shotAt = args->get<world::Square>(0);
    return false;
  }
};

// A monster three squares up a clear column, and a bow in the hero's hands: he shoots it
// through the tray button, the monster's marked square and the bar's confirm; the tray's
// button keeps the tap off the board beneath it.
TEST(SensiblePlayer, ShootsAMonsterInReachOfHisBowThroughTaps) {
  std::vector<std::string> heard;
  world::Square* shotAt = nullptr;
  world::Square* goblinSquare = nullptr;
  AtFirstTurn range([&](world::InGameEntity& hero) {
    for (world::Square* square : turn::GameController::instance()->MainGrid()->Squares())
      if (square != hero.CurrentSquare()) emptySquare(*square);
    goblinSquare = hero.CurrentSquare()->SquareAbove()->SquareAbove()->SquareAbove();
    ASSERT_NE(goblinSquare, nullptr);
    ASSERT_NE(turn::CharactersManager::instance->Spawn(goblinSquare, "forest_Goblin"), nullptr);
    auto bow = engine::Resources::loadTemplate("Forest/Loots/forest_Bow");
    ASSERT_TRUE(bow);
    auto* weapons = hero.object()->getComponent<loot::WeaponCarrier>();
    ASSERT_NE(weapons, nullptr);
    weapons->PickUpLoot(loot::LootOf(bow->instantiate()));
    auto* journal = hero.object()->addComponent<ShotJournal>();
    journal->heard = &heard;
    journal->shotAt = &shotAt;
  });
  auto run = playSensibly(1);
  ASSERT_FALSE(run.hung) << run.ending;
  // The button is offered from his first action on; he may step once before it shows.
  const auto shot = std::find(heard.begin(), heard.end(), "forest_BowShoot");
  ASSERT_NE(shot, heard.end()) << run.ending;
  EXPECT_LE(shot - heard.begin(), 1) << "he shoots before he walks up to it";
  ASSERT_NE(shot + 1, heard.end());
  EXPECT_EQ(*(shot + 1), "forest_BowSquareSelected");
  EXPECT_EQ(shotAt, goblinSquare);
}

TEST(SensiblePlayer, DrinksAHealingPotionFromTheItemScreenWhenHisHealthRunsLow) {
  engine::Handle<loot::Loot> potion;
  bool drunk = false;  // read while the run lasts: its objects go with it
  engine::ScopedConnection<> turnEnd(turn::Hero::OnTurnEnd, [&] { drunk = drunk || !potion; });
  AtFirstTurn hurt([&](world::InGameEntity& hero) {
    auto* items = hero.object()->getComponent<loot::ItemCarrier>();
    ASSERT_NE(items, nullptr);
    for (const char* path : {"Forest/Loots/forest_HerbalPotion", "Base/Loots/base_ThrowingStone"})
      items->PickUpLoot(loot::LootOf(engine::Resources::loadTemplate(path)->instantiate()));
    potion = items->Loots().front();
    hero.object()->getComponent<world::IsAlive>()->healthPoints = 1;
  });
  auto run = playSensibly(1);
  ASSERT_FALSE(run.hung) << run.ending;
  ASSERT_EQ(run.ending, "turn limit") << "alive, so the potion did not go with him";
  EXPECT_TRUE(drunk) << "drunk, though the stone was the item the screen opened on";
}

// Walled in, he touches the walls, then passes his turns with the button a person would press,
// until the storm his passes bring takes him.
TEST(SensiblePlayer, AHeroWalledInPassesHisTurnsUntilTheStormComes) {
  std::vector<std::string> ways;
  int passes = 0;
  engine::ScopedConnection<> passCount(world::GameContext::OnPassAction, [&] { ++passes; });
  AtFirstTurn walls([&](world::InGameEntity& hero) {
    wallIn(hero);
    journalWays(hero, ways);
  });
  auto run = playSensibly(60);
  EXPECT_EQ(run.ending, "killed by Storm");
  EXPECT_GT(passes, 3) << "three passes are free of the storm";
  EXPECT_FALSE(ways.empty());
}

// With no pass button to be seen, he tries every way once before nothing is left: the stall is
// the board's, not his.
TEST(SensiblePlayer, AHeroWalledInWithoutAPassButtonStallsOnceEveryWayWasTried) {
  std::vector<std::string> ways;
  AtFirstTurn walls([&](world::InGameEntity& hero) {
    wallIn(hero);
    journalWays(hero, ways);
    interface::GameUIManager::instance->passButton.get()->setActive(false);
  });
  auto run = playSensibly(60);
  EXPECT_EQ(run.ending, "stalled");
  EXPECT_EQ(std::set<std::string>(ways.begin(), ways.end()),
            (std::set<std::string>{"ActionUp", "ActionDown", "ActionLeft", "ActionRight"}));
  EXPECT_EQ(ways.size(), 4u) << "no way is tried twice";
}

// A pocket of two squares leads nowhere: he goes on playing in it, and the storm comes for him.
TEST(SensiblePlayer, AHeroInAPocketPlaysOnUntilTheStormComes) {
  AtFirstTurn pocket([](world::InGameEntity& hero) {
    world::Square* side = openAround(hero).first;
    for (world::Square* square : besideTheHero(hero))
      if (square != side) buildWall(*square);
    for (world::Square* square : {side->SquareAbove(), side->SquareBelow(), side->SquareLeft(), side->SquareRight()})
      if (square && square != hero.CurrentSquare()) buildWall(*square);
  });
  auto run = playSensibly(60);
  EXPECT_EQ(run.ending, "killed by Storm");
}

// What a run leaves behind: its report, the frame and the picture of every hero turn, the
// clock at the end, the engine source's next draw and the saves it wrote.
struct RunTrace {
  app::BotRunResult result;
  std::string report;
  std::vector<std::pair<std::int64_t, std::uint64_t>> turns;
  std::int64_t frames = 0;
  double time = 0;
  int nextDraw = 0;
  std::map<std::string, std::string> saves;
};

// The picture, without the renderers' creation numbers (they count on from run to run).
std::uint64_t pictureHash(const engine::Runtime& runtime) {
  const engine::DrawList shown = engine::DrawList::build(runtime);
  engine::DrawList picture;
  for (engine::DrawItem item : shown.items()) {
    item.serial = 0;
    picture.add(std::move(item));
  }
  return picture.hash();
}

// Every file of the folder by its path in it, with its contents.
std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

RunTrace playTraced(bool clockJumps) {
  testsupport::TempDataFolder folder;  // both runs see the prompts as new
  engine::Preferences::reload();        // and start as a new launch does
  services::Lang::Unload();
  engine::LocalClock::set(engine::LocalClock::kTicksPerMinute * 60 * 24 * 365 * 2026);  // saves keep dates
  RunTrace trace;
  {
    engine::Runtime runtime;
    app::BotPlayer bot(8, 30);
    bot.setRunSeeds(21, 22);
    bot.setClockJumps(clockJumps);
    engine::ScopedConnection<> turnStart(turn::GameController::OnHeroTurnStart, [&] {
      trace.turns.emplace_back(runtime.clock().frameCount(), pictureHash(runtime));
    });
    trace.result = bot.play(runtime);
    trace.report = app::describeRun(1, trace.result);
    trace.frames = runtime.clock().frameCount();
    trace.time = runtime.clock().time();
    trace.nextDraw = engine::Random::shared().range(0, 1 << 30);
  }
  trace.saves = filesIn(folder.path());
  engine::LocalClock::set(std::nullopt);
  return trace;
}

TEST(BotPlayer, JumpingTheClockPlaysTheSameRunDrawForDraw) {
  RunTrace stepped = playTraced(false);
  RunTrace jumped = playTraced(true);
  ASSERT_GT(stepped.turns.size(), 10u) << stepped.result.ending;
  EXPECT_EQ(jumped.report, stepped.report);
  EXPECT_EQ(jumped.turns, stepped.turns);
  EXPECT_EQ(std::tie(jumped.frames, jumped.nextDraw), std::tie(stepped.frames, stepped.nextDraw));
  EXPECT_EQ(jumped.time, stepped.time) << "the clock sums the same steps";
  EXPECT_FALSE(stepped.saves.empty());
  EXPECT_EQ(jumped.saves, stepped.saves);
}

TEST(BotPlayer, AFrameOfAPlayedGameIsNotBlank) {
  engine::Runtime runtime;
  app::BotPlayer bot(5, 3);
  bot.setRunSeeds(5, 7);
  bot.play(runtime);
  engine::HeadlessRenderer renderer(270, 480);
  ASSERT_TRUE(renderer.ok());
  renderer.drawScene(runtime);
  std::set<std::uint32_t> colours;
  for (int y = 0; y < renderer.height(); y += 6)
    for (int x = 0; x < renderer.width(); x += 6) {
      auto p = renderer.pixel(x, y);
      colours.insert((p.r << 16) | (p.g << 8) | p.b);
    }
  EXPECT_GT(colours.size(), 20u) << "the board, its squares and the hero make many colours";
}

}  // namespace
