#include "app/BotPlayer.h"

#include <algorithm>
#include <memory>
#include <set>

#include "app/BotStyle.h"
#include "app/HeroSurroundings.h"
#include "app/RandomTouches.h"
#include "app/RunWitness.h"

#include "engine/time/FrameDriver.h"
#include "engine/input/Input.h"
#include "engine/time/Random.h"
#include "engine/objects/Runtime.h"
#include "engine/platform/AdsService.h"
#include "engine/ui/Button.h"
#include "interface/GameLaunch.h"
#include "interface/Menu.h"
#include "interface/MenuManager.h"
#include "interface/home/HomeController.h"
#include "interface/loading/LoadingGamePanel.h"
#include "interface/WidgetRefs.h"
#include "interface/endrun/ReviveMenu.h"
#include "interface/endrun/ReviveRewardedAdButton.h"
#include "loot/LootCollector.h"
#include "loot/LootScreens.h"
#include "loot/RuneData.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/SaveHelper.h"
#include "turn/GameController.h"
#include "turn/InterfaceHooks.h"
#include "turn/characters/Character.h"
#include "turn/characters/CharactersManager.h"
#include "turn/characters/Hero.h"
#include "world/GameData.h"
#include "world/RunSeed.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/health/IsAlive.h"
#include "world/level/LevelManager.h"

namespace app {

namespace {
// Game time the bot waits for the hero to be able to play before it calls the run hung.
constexpr double kHangSeconds = 120;
constexpr double kStartSeconds = 10;
constexpr double kHomeLookSeconds = 0.5;
// Touches per turn before the bot gives up on a run whose hero never spends his points.
constexpr int kTapsPerTurn = 100;
// Touches on one open screen before the bot calls it stuck open.
constexpr int kTouchesPerScreen = 30;
// Up, down, left and right: the ways a touch can ask the hero to act.
constexpr std::size_t kWays = 4;

std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
// What the turn loop is waiting for, for the report of a hang.
std::string describeWait(turn::GameController& controller) {
  std::string state = controller.IsHeroTurn() ? "hero's turn" : "not the hero's turn";
  if (auto* hero = controller.Hero()) {
    if (hero->IsAnimated()) state += ", hero animated";
    if (hero->TurnLocked()) state += ", hero turn-locked";
    if (!hero->object()->activeSelf()) state += ", hero hidden";
    if (auto* character = hero->object()->getComponent<turn::Character>())
      state += ", " + std::to_string(character->ActionPoints()) + " action points";
  }
  if (auto* characters = turn::CharactersManager::instance) {
    if (characters->IsAnimated()) state += ", a computer character animated";
    if (characters->IsPlayingTurn()) state += ", computer turn playing";
  }
  if (world::GameData::turnLocked > 0) state += ", global turn lock";
  state += ", " + std::to_string(engine::Runtime::current().routines().count()) + " routines";
  if (world::GameData::reviveMenuIsOpen) state += ", revive offer open";
  return state;
}

// The ways the hero was asked to act since something last answered. Nothing moves until he
// acts, so once all four went unanswered none ever will: the run has stalled.
class StallWatch {
 public:
  // A touch that asked for `way` ("" for none); true when it left no way untried.
  bool stalledAfter(const std::string& way, bool answered) {
    if (answered) unanswered_.clear();
    return !answered && !way.empty() && unanswered_.insert(way).second && unanswered_.size() == kWays;
  }

 private:
  std::set<std::string> unanswered_;
};

// The screens' hooks the bot installs point into its run; none may outlive it.
struct HooksOfOneRun {
  ~HooksOfOneRun() {
    turn::InterfaceHooks::ShowEndGameDefeat = nullptr;
    turn::InterfaceHooks::ShowEndGameVictory = nullptr;
    loot::LootScreens::Reset();
  }
};

// What the game says of the run once the bot stopped, `turns` being the hero turns begun.
void summarise(BotRunResult& result, bool defeated, int turns, const WitnessedDeeds& deeds) {
  if (auto* controller = turn::GameController::instance()) {
    result.stages = controller->StageNumber();
    result.died = defeated || controller->IsGameOver();
    if (auto* levels = controller->LevelManager()) result.bossesBeaten = levels->NumBoss();
  }
  result.kills = deeds.kills;
  result.loots = deeds.loots;
  result.started = turns > 0;
  // The turn the run stopped in was not played to its end.
  result.turns = std::max(0, turns - 1);
}

// The revive offer takes no back key: the player taps one of the buttons it shows enabled.
bool answerReviveOffer() {
  auto* offer = interface::ReviveMenu::IsOpen() ? interface::ReviveMenu::instance : nullptr;
  if (!offer) return false;
  // A look first: the video button shows whether it can be pressed from its first frame on.
  static engine::Handle<interface::ReviveMenu> seen;
  static bool videoAsked = false;
  if (seen != offer) {
    seen = offer;
    videoAsked = false;
    return true;
  }
  // A second life whenever one is offered (diamonds, else the video), else the refusal.
  auto* video = offer->object()->getComponentInChildren<interface::ReviveRewardedAdButton>();
  const std::vector<engine::ObjectRef> buttons{offer->diamondsButton, video ? video->button : engine::ObjectRef{},
                                               offer->refuseButton};
  auto enabled = [](const engine::ObjectRef& ref) {
    auto* button = interface::componentOf<engine::ui::Button>(ref);
    return button && button->interactable;
  };
  // A video under way: its end revives him, or gives the button back to try again.
  if (videoAsked && !enabled(buttons[1])) return true;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!enabled(buttons[i])) continue;
    videoAsked = videoAsked || i == 1;
    return tapButton(buttons[i].get());
  }
  return false;
}

bool screenOpen() { return turn::InterfaceHooks::MenuOpen && turn::InterfaceHooks::MenuOpen(); }

interface::Menu<void>* topScreen() {
  auto* menus = interface::MenuManager::instance;
  const auto open = menus ? menus->stack() : std::vector<interface::Menu<void>*>{};
  return open.empty() ? nullptr : open.back();
}

std::string topScreenName() {
  interface::Menu<void>* top = topScreen();
  return top ? top->TypeName() : "none on the stack";
}

bool answerTopScreen(BotStyle& style) {
  interface::Menu<void>* top = topScreen();
  return top && style.answerScreen(*top);
}

}  // namespace

std::pair<int, int> botRunSeeds(std::uint64_t seed, int index) {
  std::uint64_t a = mix(seed * 1000003u + static_cast<std::uint64_t>(index));
  std::uint64_t b = mix(a);
  return {static_cast<int>(a & 0x7fffffff), static_cast<int>(b & 0x7fffffff)};
}

BotPlayer::BotPlayer(std::uint64_t seed, int maxTurns)
    : seed_(seed), maxTurns_(maxTurns), style_(std::make_unique<RandomTouches>()) {}

BotPlayer::~BotPlayer() = default;

void BotPlayer::checkInvariants(BotRunResult& result) const {
  auto* characters = turn::CharactersManager::instance;
  auto* controller = turn::GameController::instance();
  std::vector<world::InGameEntity*> everyone;
  if (controller && controller->Hero()) everyone.push_back(controller->Hero());
  if (characters)
    for (const auto& c : characters->IACharacters())
      if (c && !c->object()->destroyRequested()) everyone.push_back(c.get());
  std::set<world::Square*> taken;
  for (world::InGameEntity* entity : everyone) {
    if (!entity->object()->activeInHierarchy()) continue;
    for (world::Square* square : entity->CurrentSquares()) {
      if (!taken.insert(square).second)
        result.violations.push_back("two characters on one square, " + entity->Id() + " among them");
    }
    if (auto* character = entity->object()->getComponent<turn::Character>();
        character && character->ActionPoints() > 5)
      result.violations.push_back(entity->Id() + " has " + std::to_string(character->ActionPoints()) +
                                  " action points");
    if (auto* alive = entity->object()->getComponent<world::IsAlive>(); alive && alive->Health() < 0)
      result.violations.push_back(entity->Id() + " has a negative health");
  }
}

bool BotPlayer::pressPlay(engine::FrameDriver& driver) const {
  using interface::HomeController;
  if (!driver.runUntil([] { return HomeController::instance != nullptr; }, kStartSeconds, "the home screen")) return false;
  // As a player would, look first: the shelf fills its bosses as the screen starts.
  driver.runFor(kHomeLookSeconds);
  if (!HomeController::instance) return false;
  // The run's seeds are the play button's text.
  HomeController& home = *HomeController::instance;
  home.playSeeds = std::to_string(envSeed_) + "," + std::to_string(levelSeed_);
  engine::Object* play = home.playButton.get();
  auto* button = play ? play->getComponent<engine::ui::Button>() : nullptr;
  return button && button->click();
}

BotRunResult BotPlayer::play(engine::Runtime& runtime) {
  BotRunResult result;
  engine::Random::seedShared(seed_);
  world::GameData::Reset();
  loot::RuneData::Reset();
  world::GameData::envSeed = envSeed_;
  world::GameData::levelSeed = levelSeed_;
  for (const auto& box : ownedBoxes_)
    if (!services::BoxesSaveHelper::IsOnTheHouse(box)) services::BoxesSaveHelper::Unlock(box);
  if (!heroId_.empty()) services::SaveHelper::SetCurrentHeroId(heroId_);
  // The advertising service, as the home screen starts it, for the revive offer's video.
  engine::AdsService::current().initialize("bot", true);
  interface::launchGame(runtime, false, "Home");

  bool over = false;
  HooksOfOneRun hooks;
  turn::InterfaceHooks::ShowEndGameDefeat = [&](const world::EntitySimpleStruct& killer) {
    over = true;
    result.ending = "killed by " + killer.entityId;
  };
  turn::InterfaceHooks::ShowEndGameVictory = [&] {
    over = true;
    result.won = true;
    result.ending = "victory";
  };
  int turns = 0;
  int taps = 0;
  int screenTouches = 0;
  int answers = 0;
  engine::ScopedConnection<> turnCount(turn::GameController::OnHeroTurnStart, [&] { ++turns; });
  engine::ScopedConnection<> answerCount(turn::Hero::OnActionPointsUsed, [&] { ++answers; });
  auto deeds = std::make_shared<WitnessedDeeds>();
  StallWatch stall;
  // The witness rides the hero from his creation on, so it hears all he is credited with.
  engine::ScopedConnection<> witness(turn::GameController::OnCreateHero, [deeds] {
    if (auto* hero = turn::GameController::instance()->Hero()) hero->object()->addComponent<RunWitness>()->watch(deeds);
  });
  // Every loot the hero's collector takes: walked onto, taken by a button, collectibles and runes.
  engine::ScopedConnection<world::InGameEntity*, loot::Loot*> lootCount(
      loot::LootCollector::OnPickedUp, [deeds](world::InGameEntity* holder, loot::Loot*) {
        auto* controller = turn::GameController::instance();
        if (controller && holder == controller->Hero()) ++deeds->loots;
      });
  style_->beginRun();

  engine::FrameDriver driver(runtime, clockJumps_);
  // The run draws from the seed as it would without the home screen's own draws (its tips).
  engine::ScopedConnection<> reseed(interface::LoadingGamePanel::OnGameSceneLoaded,
                                    [this] { engine::Random::seedShared(seed_); });
  if (!pressPlay(driver)) {
    result.hung = true;
    result.ending = "the home screen's play button could not be pressed";
    return result;
  }
  if (!driver.runUntil([] { return turn::GameController::instance() != nullptr; }, kStartSeconds, "the game scene")) {
    result.hung = true;
    result.ending = "the game scene did not start";
    return result;
  }
  if (auto* seed = world::RunSeed::instance()) {
    result.envSeed = seed->EnvironmentsSeed();
    result.levelSeed = seed->LevelGenerationSeed();
  }
  while (!over) {
    auto* controller = turn::GameController::instance();
    if (!controller) {
      result.ending = "the game scene was left";
      break;
    }
    bool ready = driver.runUntil(
        [&] { return over || controller->HeroCanPlay() || controller->IsGameOver() || screenOpen(); },
        kHangSeconds, "the hero's next action");
    if (!ready) {
      result.hung = true;
      result.ending = "hung waiting for the hero's next action (" + describeWait(*controller) + ")";
      break;
    }
    checkInvariants(result);
    // A screen is open: a question on it is answered as a person would, the player's own
    // business on it is done, else a touch that landed on a button of the heads-up display
    // opened it, and back it goes.
    // The revive offer is answered apart: a video it asked for takes its seconds to end.
    if (!over && answerReviveOffer()) {
      driver.step(2);
      continue;
    }
    if (!over && screenOpen()) {
      if (++screenTouches > kTouchesPerScreen) {
        result.hung = true;
        result.ending = "a screen stayed open (" + topScreenName() + ")";
        break;
      }
      if (!answerTopScreen(*style_) && !style_->touchScreen()) engine::Input::queueBack();
      driver.step(2);
      continue;
    }
    screenTouches = 0;
    if (controller->IsGameOver()) {
      if (!driver.runUntil([&] { return over; }, 5, "the defeat screen")) {
        result.hung = true;
        result.ending = "hung waiting for the defeat screen";
      }
      break;
    }
    // The limits count from the first hero turn on: a run of 0 turns stops as that turn begins.
    if (turns > maxTurns_) {
      result.ending = "turn limit";
      break;
    }
    if (++taps > std::max(1, maxTurns_) * kTapsPerTurn) {
      result.ending = "touch limit reached (the hero found no way on)";
      break;
    }
    if (controller->HeroCanPlay()) {
      world::InGameEntity* hero = controller->Hero();
      if (style_->pressButton()) {
        driver.step(2);  // a tapped button's press and release
        continue;
      }
      const int progressBefore = answers + turns;
      const std::string way = style_->touch(*hero);
      driver.step(2);  // the tap's press and release
      const bool answered = answers + turns != progressBefore;
      style_->heard(answered);
      if (stall.stalledAfter(way, answered)) {
        result.stalled = true;
        result.ending = "stalled";
        result.endingDetail = "stalled " + describeSurroundings(*hero);
        break;
      }
    }
  }
  summarise(result, over && !result.won, turns, *deeds);
  return result;
}

}  // namespace app
