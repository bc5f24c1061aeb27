/*
 * Runs a game from the creation of the hero to the game over screen. A turn goes round in a
 * circle: StartHeroTurn, HeroActionStart, a touch that spends points through HeroUseAction,
 * PostActionRoutine, then EndHeroTurn, the computer characters' turn and EndIATurn, which starts
 * over. Reaching the top row leaves the circle for NewLevel, whose slide rejoins it at
 * HeroActionStart. The flag isHeroTurn gates the touches, and deathEpoch lets a routine that was
 * waiting notice that the hero died meanwhile. The controller also serves as the context through
 * which the board and the characters reach sounds, saves and menus.
 */
#include "turn/GameController.h"

#include <random>

#include "engine/drawing/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/drawing/Camera.h"
#include "engine/base/Log.h"
#include "engine/input/Physics2D.h"
#include "engine/time/Random.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "services/InputManager.h"
#include "services/AchievementsHelper.h"
#include "services/LeaderboardHelper.h"
#include "services/PreferencesHelper.h"
#include "services/SoundManager.h"
#include "services/TutorialManager.h"
#include "services/UnlockableCondition.h"
#include "engine/sound/SoundLibrary.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/DefeatedBossSaveHelper.h"
#include "services/save/DiscoveredEntitySaveHelper.h"
#include "services/save/HeroesGamesSaveHelper.h"
#include "services/save/HeroesScoreSaveHelper.h"
#include "services/save/SaveHelper.h"
#include "turn/BoardPlacement.h"
#include "turn/BossIntroduction.h"
#include "turn/characters/CharactersManager.h"
#include "turn/InterfaceHooks.h"
#include "turn/SquareSelection.h"
#include "turn/TouchAction.h"
#include "turn/characters/Character.h"
#include "turn/characters/Hero.h"
#include "world/GameData.h"
#include "world/RunSeed.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/core/Constants.h"
#include "world/health/IsAlive.h"
#include "world/level/Level.h"
#include "world/level/LevelHelper.h"
#include "world/level/LevelManager.h"
#include "world/level/StageBuilder.h"
#include "world/portal/ParallelUniverse.h"
#include "world/storm/Storm.h"

namespace turn {

namespace {
constexpr const char* kFirstHeroId = "base_SimpleAdventurer";
constexpr double kHeroAnimationCompletedDelay = 0.03;
constexpr float kSlideSeconds = 0.6f;

int seedFromNewIdentifier() {
  std::random_device entropy;
  // The unsigned draw is cast to int, so a seed can be negative.
  return static_cast<int>(entropy());
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  // The parts a and b give "a,b", and an empty list gives an empty text. The order of the parts
  // shows in the result, which goes into the run seed.
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "," : "") + parts[i];
  return text;
}
}  // namespace

void GameController::describeFields(engine::Fields<GameController>& f) {
  f.add("gridPrefab", &GameController::gridPrefab)
      .add("stagesNumberBeforeBoss", &GameController::stagesNumberBeforeBoss)
      .add("actionPointsPrefab", &GameController::actionPointsPrefab)
      .add("backgroundAnimator", &GameController::backgroundAnimator)
      .add("loadingGridWorldPanelAnimator", &GameController::loadingGridWorldPanelAnimator)
      .add("gameOverSound", &GameController::gameOverSound)
      .add("mainCamera", &GameController::mainCamera)
      .add("storm", &GameController::storm);
}

GameController::GameController() = default;

GameController::~GameController() { LeaveRun(); }

// Runs from both onDestroy and the destructor, so it must bear being called twice. Each pointer is
// cleared only if it still names this object; otherwise a controller destroyed late would
// unregister the one that replaced it.
void GameController::LeaveRun() {
  if (instance_ == this) instance_ = nullptr;
  if (&world::GameContext::instance() == this) world::GameContext::set(nullptr);
  if (&TurnContext::instance() == this) TurnContext::set(nullptr);
}

world::InGameEntity* GameController::Hero() { return hero.get(); }
Character* GameController::HeroCharacter() const { return heroCharacter.get(); }
world::GridWorld* GameController::MainGrid() { return mainGrid.get(); }

// --- creation

void GameController::awake() {
  engine::Input::setMultiTouchEnabled(false);
  diamondsPicked = 0;
  aspect = CameraAspect();
  services::SaveHelper::AddGameWithoutAd();
  instance_ = this;
  world::GameContext::set(this);
  // The characters hand the turn back, and report deaths, through this.
  TurnContext::set(this);
  const std::string boxes = joined(services::BoxesSaveHelper::BoxesUnlocked());
  world::GameData::greenChestRemaining = world::Constants::NUM_GREEN_CHESTS;
  world::GameData::reviveMenuIsOpen = false;
  world::GameData::turnLocked = 0;
  auto draw = drawSeed ? drawSeed : seedFromNewIdentifier;
  // A value of -1 asks for a fresh draw; any other value is used as it is, which makes a run
  // repeatable. The two seeds are drawn separately, the environment's first, so a replaced
  // drawSeed must supply them in that order.
  const int envSeed = world::GameData::envSeed == -1 ? draw() : world::GameData::envSeed;
  const int levelSeed = world::GameData::levelSeed == -1 ? draw() : world::GameData::levelSeed;
  runSeed_ = std::make_unique<world::RunSeed>(1, services::SaveHelper::CurrentHeroId(), boxes,
                                              world::GameData::bossIds, envSeed, levelSeed);
  levelManager_ = std::make_unique<world::LevelManager>();
}

void GameController::onEnable() {
  screenSizeConnection_ = {engine::Camera::OnScreenSizeChange, [this] { OnScreenSizeChange(); }};
}

void GameController::onDisable() { screenSizeConnection_.reset(); }

void GameController::start() { startRoutine(StartRoutine()); }

// Without a camera the last known aspect is returned, so the board placement stays as it was.
float GameController::CameraAspect() const {
  auto* camera = mainCamera.get() ? mainCamera.get()->getComponent<engine::Camera>() : nullptr;
  return camera ? camera->aspect() : aspect;
}

void GameController::onDestroy() { LeaveRun(); }

engine::Routine GameController::StartRoutine() {
  co_await engine::WaitSeconds{0.3};
  OnStart.raise();
  CreateHero();
  if (!hero) co_return;  // the game went back home
  NewLevel();
  if (InterfaceHooks::HideBanner) InterfaceHooks::HideBanner();
  hero->FireEvent("HeroGameStart");
  // The first board does not slide, so NewLevelIsReady is not called for it and the first turn has
  // to be started here.
  NewTurn();
  if (auto* input = services::InputManager::instance) input->AddInputListener(this);
  co_await engine::WaitSeconds{1.0};
  if (auto* tutorial = services::TutorialManager::instance) tutorial->DisplayTutorial("Move");
}

// Leaves hero empty when the template is missing, which is how StartRoutine knows to stop. On
// success the order is the hero's own components, then the health and action point indicators,
// then UpdateUI, fired once both indicators had their chance to be attached.
void GameController::CreateHero() {
  auto* characters = CharactersManager::instance;
  const std::string& heroId = runSeed_->HeroId();
  auto prefab = characters ? characters->GameObject(heroId) : nullptr;
  if (!prefab) {
    // A save naming a hero this pack lacks: the first hero becomes current again, or every
    // play from home would come straight back.
    engine::Log::error("The hero " + heroId + " cannot be created; back to the home screen with the first hero");
    // The save is changed only if it still names the hero that failed.
    if (services::SaveHelper::CurrentHeroId() == heroId) services::SaveHelper::SetCurrentHeroId(kFirstHeroId);
    engine::Runtime::current().requestScene("Home");
    return;
  }
  engine::Object* object = prefab->instantiate();
  if (auto* pnj = object->getComponentByClassName("PNJ")) pnj->destroy();
  auto* heroComponent = object->addComponent<turn::Hero>();
  (void)heroComponent;
  hero = object->getComponent<world::InGameEntity>();
  heroCharacter = object->getComponent<Character>();
  if (auto health = characters->HealthPrefab()) {
    engine::Object* indicator = health->instantiate(object);
    indicator->name = "Health";
  }
  if (auto points = engine::Resources::loadTemplate(actionPointsPrefab)) {
    engine::Object* indicator = points->instantiate(object);
    indicator->name = "ActionPoints";
    indicator->localScale = {0.15f, 0.15f, 0};
    const auto size = hero->Size();
    // The template's offset is meant for a hero of size 1 by 1 and is stretched by the real size:
    // an x of 0.5 becomes 1 for a hero 2 wide.
    indicator->localPosition = {indicator->localPosition.x * size.x, indicator->localPosition.y * size.y,
                                indicator->localPosition.z};
  }
  hero->FireEvent("UpdateUI");
  if (auto* condition = object->getComponent<services::UnlockableCondition>(); condition && !condition->IsUnlocked()) {
    engine::Log::error("The hero " + heroId + " is locked; back to the home screen");
    engine::Runtime::current().requestScene("Home");
  }
  OnCreateHero.raise();
}

// --- stages

void GameController::NewLevel() {
  // Touches are refused from here until HeroActionStart, so the hero cannot act while the boards
  // slide.
  isHeroTurn = false;
  ++stageNumber;
  // A game is counted on reaching stage 2, or in GameOver when the hero dies in stage 1. The two
  // cases exclude each other, so a run counts once, and one abandoned in stage 1 is not counted.
  if (stageNumber == 2 && hero) services::HeroesGamesSaveHelper::AddGame(hero->Id());
  runSeed_->Reinit(stageNumber);
  levelManager_->NewLevel(stageNumber);
  auto prefab = engine::Resources::loadTemplate(gridPrefab);
  world::Level* level = levelManager_->CurrentLevel();
  if (!prefab || !level) {
    engine::Log::error("No stage can be built: " + (prefab ? "no level for the environment " +
                       levelManager_->CurrentEnvironment() : "the board template " + gridPrefab + " is missing"));
    StayOnMainGrid();
    return;
  }
  // Must precede CreateGrid, which replaces mainGrid and reads previousMainGrid to tell a first
  // board from one that has to slide in.
  previousMainGrid = mainGrid;
  if (auto* characters = CharactersManager::instance) characters->RemoveCharacters();
  CreateGrid(*prefab, *level);
  if (world::GridWorld* oldGrid = previousMainGrid.get()) {
    // This is a copy, so destroying characters further down does not alter the list being walked.
    const auto oldCharacters = oldGrid->Characters();
    SlideBoards(*oldGrid);
    RemoveEnormousCharacters(oldCharacters);
  } else {
    TriggerGameStart(backgroundAnimator);
    TriggerGameStart(loadingGridWorldPanelAnimator);
  }
  // Raised while the boards may still be sliding; boss introductions begin on it. The event of the
  // same name sent to the characters comes later, from NewLevelIsReady.
  OnNewLevel.raise();
}

// The old board goes down out of view as the new one comes down into its place.
void GameController::SlideBoards(world::GridWorld& oldGrid) {
  const auto placement = BoardPlacement::ForAspect(aspect);
  oldGrid.startRoutine(oldGrid.DisappearCoroutine());
  engine::Object& oldBoard = *oldGrid.object();
  engine::Object& newBoard = *mainGrid->object();
  engine::Vec3 oldTarget = oldBoard.worldPosition();
  oldTarget.y = -placement.slide;
  engine::Vec3 newTarget = newBoard.worldPosition();
  newTarget.y = placement.slide;
  engine::tweens().moveWorld(oldBoard, oldTarget, kSlideSeconds).ease(engine::Ease::OutQuad);
  engine::tweens()
      .moveWorld(newBoard, newTarget, kSlideSeconds)
      .ease(engine::Ease::OutQuad)
      .onComplete([handle = engine::Handle<GameController>(this)] {
        // The controller may be destroyed during the slide, so the callback holds a handle and
        // does nothing once it is empty.
        if (!handle) return;
        handle->PlaceMainGrid();  // the window may have changed band during the slide
        handle->NewLevelIsReady();
      });
}

// Enormous characters cannot follow the hero onto the next board; an enormous hero goes on.
void GameController::RemoveEnormousCharacters(const std::vector<world::InGameEntity*>& oldCharacters) {
  for (world::InGameEntity* character : oldCharacters) {
    // The hero is skipped whatever his size, as he is already the hero of the next board.
    if (!character || character == hero.get() || !character->IsEnormous()) continue;
    // The character leaves the registry before it is destroyed, so the registry is not left
    // listing it.
    if (auto* characters = CharactersManager::instance) characters->RemoveIACharacter(character);
    character->Destroy();  // also empties its squares, some of which the new board now holds
  }
}

void GameController::StayOnMainGrid() {
  // Stage 1: the start routine starts the turn, on no board.
  if (!mainGrid) return;
  // No slide will end to hand the hero his turn back, so it goes on here; this board's top row
  // no longer asks for the stage that cannot be built.
  levelLocked = true;
  HeroActionStart();
}

void GameController::CreateGrid(const engine::Template& prefab, world::Level& level) {
  auto stage = world::StageBuilder::Build(prefab, level, previousMainGrid.get(), levelManager_->CurrentEnvironment());
  mainGrid = stage.grid;
  // A stage can set the lock but never clears it here; that is left to UnlockLevel.
  if (stage.locked) levelLocked = true;
  const auto placement = BoardPlacement::ForAspect(aspect);
  engine::Object* board = mainGrid->object();
  // A first board stands at its final height at once. A later one is created at createdY, from
  // where SlideBoards brings it in.
  board->localPosition = {placement.x, previousMainGrid ? placement.createdY : placement.firstY, 0};
  board->localScale = {placement.scale, placement.scale, 1};
}

void GameController::OnScreenSizeChange() {
  const float old = aspect;
  aspect = CameraAspect();
  // Many aspects share one placement, so a resize that stays within the same one moves nothing.
  if (BoardPlacement::ForAspect(old) == BoardPlacement::ForAspect(aspect)) return;
  // A sliding board is placed when its slide ends; a board left for a parallel world stays away.
  auto* universe = world::ParallelUniverse::instance();
  if (universe && universe->ShowsParallelWorld()) return;
  if (mainGrid && !engine::tweens().isTweening(*mainGrid->object())) PlaceMainGrid();
}

// Where the board of the stage in play stands once it has slid in.
void GameController::PlaceMainGrid() {
  if (!mainGrid) return;
  const auto placement = BoardPlacement::ForAspect(aspect);
  engine::Object* board = mainGrid->object();
  // The depth is kept; only x, y and the scale follow the window.
  board->localPosition = {placement.x, placement.firstY, board->localPosition.z};
  board->localScale = {placement.scale, placement.scale, 1};
}

// Reached when a slide ends, after the new board has been put in its final place. The hero hears
// of the stage first, then the other characters, and only then can the turn go on.
void GameController::NewLevelIsReady() {
  if (hero) hero->FireEvent("OnNewLevel");
  if (auto* characters = CharactersManager::instance) characters->DispatchEvent("OnNewLevel");
  // A boss's introduction hands the turn back itself; a boss without one must not hang.
  if (!world::LevelHelper::IsBossLevel() || !BossIntroduction::AnyOnBoard()) HeroActionStart();
}

void GameController::UnlockLevel() {
  levelLocked = false;
  if (mainGrid) mainGrid->GenerateDirectionalSigns();
}

void GameController::TriggerGameStart(const engine::ObjectRef& animatorObject) {
  if (auto* object = animatorObject.get())
    if (auto* animator = object->getComponent<engine::Animator>()) animator->setTrigger("GameStart");
}

// --- the hero's turn

bool GameController::HeroOnTopRowOfMainGrid() const {
  auto* square = hero ? hero->CurrentSquare() : nullptr;
  // Row 0 is the top. The grid is compared too, so the top row of another board, such as a
  // parallel world's, does not lead to the next stage.
  return square && square->RowIndex() == 0 && square->Grid() == mainGrid.get();
}

int GameController::HeroActionPoints() const { return heroCharacter ? heroCharacter->ActionPoints() : 0; }

bool GameController::HeroAnimatedOrLocked() const { return hero && (hero->IsAnimated() || hero->TurnLocked()); }

bool GameController::AnyComputerCharacterAnimated() const {
  auto* characters = CharactersManager::instance;
  return characters && characters->IsAnimated();
}

bool GameController::HeroCanPlay() {
  if (!isHeroTurn) return false;
  // The interface hooks may be unset, and without this one no menu is taken to be open.
  if (InterfaceHooks::MenuOpen && InterfaceHooks::MenuOpen()) return false;
  return hero && !hero->IsAnimated() && HeroActionPoints() > 0 && !hero->TurnLocked();
}

void GameController::NewTurn() {
  if (stageNumber <= 1 && InterfaceHooks::HideBanner) InterfaceHooks::HideBanner();
  StartHeroTurn();
}

void GameController::StartHeroTurn() {
  // Returning here stops the circle of turns: nothing more happens until a revival or another
  // caller starts it again.
  if (gameOver || world::GameData::reviveMenuIsOpen || !hero) return;
  hero->FireEvent("TurnStart");
  // On the top row the action does not start now; it follows when the new board has slid in or the
  // boss's introduction is over. OnHeroTurnStart is raised in both cases.
  if (HeroOnTopRowOfMainGrid() && !levelLocked) NewLevel();
  else HeroActionStart();
  OnHeroTurnStart.raise();
}

void GameController::HeroActionStart() {
  OnHeroActionStart.raise();
  if (hero) hero->FireEvent("ActionStart");
  isHeroTurn = true;
  // Taken before the hero acts, because an action may kill him before HeroUseAction is even
  // called. With an epoch of 0 here, such a death makes it 1, and PostActionRoutine sees the
  // difference; a value read in HeroUseAction would already be 1.
  deathEpochAtActionStart = deathEpoch;
  // A hero without points passes his turn at once rather than waiting for a touch he cannot use.
  if (HeroActionPoints() <= 0) EndHeroTurn();
}

void GameController::HeroUseAction(int ap) {
  if (!isHeroTurn) return;
  if (heroCharacter) heroCharacter->UseActionPoints(ap);
  startRoutine(PostActionRoutine(deathEpochAtActionStart));
}

// Decides what follows an action once the hero and the computer characters are at rest. The epoch
// comes as an argument, so a later action start cannot change the value this routine compares.
engine::Routine GameController::PostActionRoutine(int epochAtAction) {
  isHeroTurn = false;
  co_await engine::WaitWhile{[this] { return HeroAnimatedOrLocked() || AnyComputerCharacterAnimated(); }};
  if (epochAtAction != deathEpoch || gameOver) co_return;  // the death handling took over
  // Arriving on the top row with 1 point left opens the next stage at once. Arriving with 0 ends
  // the turn, so the computer characters play first and StartHeroTurn opens the stage afterwards.
  if (HeroOnTopRowOfMainGrid() && HeroActionPoints() >= 1 && !levelLocked) NewLevel();
  else if (HeroActionPoints() <= 0) EndHeroTurn();
  else HeroActionStart();
}

void GameController::EndHeroTurn() {
  isHeroTurn = false;
  computerTurnUnderWay = true;
  if (hero) hero->FireEvent("TurnEnd");
  startRoutine(EndTurnRoutine());
}

engine::Routine GameController::EndTurnRoutine() {
  co_await engine::WaitSeconds{kHeroAnimationCompletedDelay};
  co_await engine::WaitWhile{[this] { return (hero && hero->IsAnimated()) || AnyComputerCharacterAnimated(); }};
  // The points for the next turn are granted before the computer characters play. Without them
  // HeroActionStart would find none and end the hero's turn again.
  if (heroCharacter) heroCharacter->GainActionPoints(heroCharacter->ActionPointsPerTurn());
  IATurn();
}

void GameController::IATurn() {
  OnIATurn.raise();
  // PlayTurn takes over from here and the turn comes back through EndIATurn. With no registry
  // there is nobody to hand it back, so it is done directly.
  if (auto* characters = CharactersManager::instance) characters->PlayTurn();
  else EndIATurn();
}

void GameController::EndIATurn() {
  computerTurnUnderWay = false;
  OnEndIATurn.raise();
  NewTurn();
}

// --- touches

void GameController::OnTouchBegan(int, engine::Vec3 touchPosition) {
  if (!HeroCanPlay()) return;
  const auto hits = engine::Physics2D::overlapPoint({touchPosition.x, touchPosition.y});
  engine::BoxCollider2D* hit = hits.empty() ? nullptr : hits.front();
  // Only the first collider found counts, and one tagged NoClickZone swallows the touch, so it
  // does not become a move either.
  if (hit && hit->object()->tag == "NoClickZone") return;
  world::Square* square =
      hit && hit->object()->tag == "Square" ? hit->object()->getComponent<world::Square>() : nullptr;
  // While a selector is active it gets the touched square and the touch ends here: no action point
  // is spent by this method, and a touch off the squares does nothing.
  if (squareSelector) {
    if (square) squareSelector->SquareClicked(square);
    return;
  }
  // FireEvent returning true means the hero made use of the square, which costs one point.
  // Otherwise the touch falls through and is read as a direction.
  if (square && hero->FireEvent("SquareClicked", world::EventArgs(square))) {
    HeroUseAction(1);
    return;
  }
  const engine::Vec3 heroPosition = hero->object()->worldPosition();
  // The direction comes from the offset to the hero: a touch at x 3 with the hero at x 1 passes 2.
  // A point is spent only if the resulting event was used.
  if (hero->FireEvent(TouchAction(touchPosition.x - heroPosition.x, touchPosition.y - heroPosition.y)))
    HeroUseAction(1);
}

// --- death, revive and game over

void GameController::ReviveScreen(const world::EntitySimpleStruct& killer) {
  // A new epoch makes a PostActionRoutine still waiting on the fatal action give up, so it cannot
  // go on with the turn behind the menu.
  ++deathEpoch;
  // Kept for RefuseRevive, which is called without arguments but must still name the killer.
  pendingKiller = killer;
  startRoutine(ReviveScreenRoutine(killer));
}

// The killer is taken by value, since a reference could outlive its object during the wait. With
// no menu to show, the revival is refused at once.
engine::Routine GameController::ReviveScreenRoutine(world::EntitySimpleStruct killer) {
  co_await engine::WaitSeconds{1.2};
  if (InterfaceHooks::ShowReviveMenu) InterfaceHooks::ShowReviveMenu(killer);
  else RefuseRevive();
}

void GameController::AcceptRevive() {
  if (!world::GameData::reviveMenuIsOpen) return;
  if (auto* heroComponent = HeroComponent()) heroComponent->Revive();
}

void GameController::RefuseRevive() {
  if (!world::GameData::reviveMenuIsOpen) return;
  // Without a Hero component nobody else would close the menu, and an open flag keeps
  // StartHeroTurn from ever starting a turn.
  if (auto* heroComponent = HeroComponent()) heroComponent->DeclineRevive(pendingKiller);
  else world::GameData::reviveMenuIsOpen = false;
}

turn::Hero* GameController::HeroComponent() const {
  return hero ? hero->object()->getComponent<turn::Hero>() : nullptr;
}

void GameController::GameOver(const world::EntitySimpleStruct& killer) {
  ++deathEpoch;
  if (stageNumber == 1 && hero) services::HeroesGamesSaveHelper::AddGame(hero->Id());
  // From now on StartHeroTurn and PostActionRoutine return early, so no further turn begins.
  gameOver = true;
  if (auto* sound = services::SoundManager::instance) {
    sound->StopMusic();
    if (gameOverSound) sound->PlaySingle(gameOverSound.clip);
  }
  // The score is saved and submitted now, before the routine's wait, so leaving during those two
  // seconds does not lose it.
  if (auto* heroComponent = HeroComponent()) {
    const int score = heroComponent->GetScore();
    services::HeroesScoreSaveHelper::SaveScore(hero->Id(), score);
    services::LeaderboardHelper::SubmitBestScore(hero->Id(), score);
  }
  startRoutine(GameOverRoutine(killer));
}

engine::Routine GameController::GameOverRoutine(world::EntitySimpleStruct killer) {
  co_await engine::WaitSeconds{2.0};
  if (InterfaceHooks::ShowEndGameDefeat) InterfaceHooks::ShowEndGameDefeat(killer);
  if (auto* sound = services::SoundManager::instance) sound->PlayGameMusic("HomeMusic", false);
}

// --- the board's context

world::PrefabsManager* GameController::CharacterRegistry() { return CharactersManager::instance; }

std::vector<std::string> GameController::DefeatedBosses(const std::string& heroId) {
  return services::DefeatedBossSaveHelper(heroId).DefeatedBoss();
}

void GameController::PlayAwardMusic(const std::string& musicId) {
  if (auto* sound = services::SoundManager::instance) sound->PlayMusic(engine::SoundLibrary::clip(musicId), false);
}

void GameController::StopMusic() {
  if (auto* sound = services::SoundManager::instance) sound->StopMusic();
}

// The environment's name is ignored; the sound manager is asked for the environment music without
// it.
void GameController::PlayEnvironmentMusic(const std::string&) {
  if (auto* sound = services::SoundManager::instance) sound->PlayEnvironmentMusic();
}

void GameController::PlayGameSound(const std::string& id) {
  if (auto* sound = services::SoundManager::instance) sound->PlayGameSound(id);
}

void GameController::PlaySingle(const engine::ClipRef& clip) {
  if (auto* sound = services::SoundManager::instance; sound && clip) sound->PlaySingle(clip.clip);
}

void GameController::PlayRandomizedSingle(const engine::ClipRef& clip) {
  if (auto* sound = services::SoundManager::instance; sound && clip) sound->PlayRandomizedSingle(clip.clip);
}

bool GameController::AskDoorQuestion(const world::DoorQuestion& question) {
  // False when no popup hook is set, so the caller can tell that the question was not put.
  return InterfaceHooks::ShowDoorPopupMenu && InterfaceHooks::ShowDoorPopupMenu(question);
}

void GameController::Discover(const std::string& id) { services::DiscoveredEntitySaveHelper::Discover(id); }

bool GameController::SoundIsEnabled() { return services::PreferencesHelper::SoundIsEnabled(); }

}  // namespace turn

namespace turn {

// --- what the characters ask of the run

bool GameController::StormIsVisible() {
  // A scene without a storm object, or whose object has no Storm component, counts as having no
  // visible storm.
  auto* scenesStorm = storm.get() ? storm.get()->getComponent<world::Storm>() : nullptr;
  return scenesStorm && scenesStorm->IsVisible();
}

void GameController::AddRunicPoints(int points) {
  if (addRunicPoints) addRunicPoints(points);
}

void GameController::CreatureDestroyed() {
  // One destroyed creature advances every achievement in the list by 1.
  for (const auto& id : services::AchievementsHelper::CREATURES_DESTROYED_ACHIEVEMENT_ID)
    services::AchievementsHelper::IncrementAchievement(id, 1);
}

void GameController::DisplayTutorial(const std::string& id) {
  if (auto* tutorial = services::TutorialManager::instance) tutorial->DisplayTutorial(id);
}

}  // namespace turn
