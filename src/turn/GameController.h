#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/objects/Signal.h"
#include "services/IInputListener.h"
#include "turn/TurnContext.h"
#include "world/level/LevelPlanContext.h"
#include "world/core/EntitySimpleStruct.h"

namespace world {
class GridWorld;
class InGameEntity;
class LevelManager;
class RunSeed;
}  // namespace world

namespace turn {

class Character;
class Hero;
class SquareSelection;

// Runs one run: draws the seeds, creates the hero, builds every stage's board and slides
// it in, alternates the hero's turn with the computer turn, offers the revive and ends the
// run. It is also the board's context (world::GameContext).
class GameController : public engine::Component,
                       public world::LevelPlanContext,
                       public TurnContext,
                       public services::IInputListener {
 public:
  // --- set per scene
  std::string gridPrefab;
  int stagesNumberBeforeBoss = 10;
  std::string actionPointsPrefab;
  engine::ObjectRef backgroundAnimator;
  engine::ObjectRef loadingGridWorldPanelAnimator;
  engine::ClipRef gameOverSound;
  // The camera whose aspect places the boards; none means the default portrait window.
  engine::ObjectRef mainCamera;
  // The scene's storm.
  engine::ObjectRef storm;

  static void describeFields(engine::Fields<GameController>& f);

  GameController();
  ~GameController() override;

  static GameController* instance() { return instance_; }

  static inline engine::Signal<>& OnStart = world::GameContext::OnRunStart;
  static inline engine::Signal<> OnCreateHero;
  static inline engine::Signal<>& OnNewLevel = GameControllerSignals::OnNewLevel;
  static inline engine::Signal<>& OnHeroTurnStart = GameControllerSignals::OnHeroTurnStart;
  static inline engine::Signal<> OnHeroActionStart;
  static inline engine::Signal<> OnIATurn;
  static inline engine::Signal<> OnEndIATurn;

  // --- run state
  world::InGameEntity* Hero() override;
  Character* HeroCharacter() const;
  world::GridWorld* MainGrid() override;
  world::LevelManager* LevelManager() const { return levelManager_.get(); }
  int StageNumber() override { return stageNumber; }
  bool IsGameOver() const override { return gameOver; }
  int DiamondsPicked() const { return diamondsPicked; }
  int StagesNumberBeforeBoss() const { return stagesNumberBeforeBoss; }
  bool IsHeroTurn() const { return isHeroTurn; }
  void SetIsHeroTurn(bool value) override { isHeroTurn = value; }
  bool LevelLocked() const { return levelLocked; }
  SquareSelection* SquareSelector() const override { return squareSelector; }
  // The selector clears itself when its action ends or is cancelled.
  void SetSquareSelector(SquareSelection* selector) override { squareSelector = selector; }
  void PickDiamonds(int n) { diamondsPicked += n; }
  float Aspect() const { return aspect; }

  // --- the turn loop
  bool HeroCanPlay();
  void HeroUseAction(int ap) override;
  void NewTurn() override;
  void UnlockLevel() override;
  void EndIATurn() override;
  void GameOver(const world::EntitySimpleStruct& killer) override;
  void ReviveScreen(const world::EntitySimpleStruct& killer) override;
  // The revive screen's answers.
  void AcceptRevive();
  void RefuseRevive();

  // --- touches
  void OnTouchBegan(int touchFingerId, engine::Vec3 touchPosition) override;
  void OnTouchMoved(int, engine::Vec3) override {}
  void OnTouchCanceled(int, engine::Vec3) override {}
  void OnTouchEnded(int, engine::Vec3) override {}

  // --- the board's context (the level plan's answers come from LevelPlanContext)
  std::vector<std::string> DefeatedBosses(const std::string& heroId) override;
  void PlayAwardMusic(const std::string& musicId) override;
  void StopMusic() override;
  void PlayEnvironmentMusic(const std::string& environment) override;
  void PlayGameSound(const std::string& id) override;
  void PlaySingle(const engine::ClipRef& clip) override;
  void PlayRandomizedSingle(const engine::ClipRef& clip) override;
  bool AskDoorQuestion(const world::DoorQuestion& question) override;
  void Discover(const std::string& id) override;
  bool SoundIsEnabled() override;

  // --- what the characters ask of the run
  bool ControllerExists() override { return true; }
  bool StormIsVisible() override;
  bool ComputerTurnUnderWay() const override { return computerTurnUnderWay; }
  void AddRunicPoints(int points) override;
  void CreatureDestroyed() override;
  void DisplayTutorial(const std::string& id) override;
  // The runes' bank, which loot fills in later; none until then.
  static inline std::function<void(int)> addRunicPoints;

  // Seeds drawn for a run whose seed is -1 (the hash of a new unique identifier); tests set it.
  static inline std::function<int()> drawSeed;

 protected:
  world::PrefabsManager* CharacterRegistry() override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void onDestroy() override;

 private:
  // Stops being the run's controller and context.
  void LeaveRun();
  engine::Routine StartRoutine();
  void CreateHero();
  void NewLevel();
  void CreateGrid(const engine::Template& prefab, world::Level& level);
  void StayOnMainGrid();
  float CameraAspect() const;
  // A window resized into another aspect band places the board again.
  void OnScreenSizeChange();
  void PlaceMainGrid();
  void SlideBoards(world::GridWorld& oldGrid);
  void RemoveEnormousCharacters(const std::vector<world::InGameEntity*>& oldCharacters);
  void StartHeroTurn();
  void HeroActionStart();
  void EndHeroTurn();
  void IATurn();
  void NewLevelIsReady();
  engine::Routine PostActionRoutine(int deathEpoch);
  engine::Routine EndTurnRoutine();
  engine::Routine ReviveScreenRoutine(world::EntitySimpleStruct killer);
  engine::Routine GameOverRoutine(world::EntitySimpleStruct killer);
  bool HeroOnTopRowOfMainGrid() const;
  turn::Hero* HeroComponent() const;
  bool HeroAnimatedOrLocked() const;
  bool AnyComputerCharacterAnimated() const;
  int HeroActionPoints() const;
  void TriggerGameStart(const engine::ObjectRef& animator);

  static inline GameController* instance_ = nullptr;

  engine::Handle<world::InGameEntity> hero;
  engine::Handle<Character> heroCharacter;
  engine::Handle<world::GridWorld> mainGrid;
  engine::Handle<world::GridWorld> previousMainGrid;
  std::unique_ptr<world::LevelManager> levelManager_;
  std::unique_ptr<world::RunSeed> runSeed_;
  int stageNumber = 0;
  bool isHeroTurn = false;
  bool levelLocked = false;
  bool gameOver = false;
  // From the hero's turn end to the computer turn's end, waits included.
  bool computerTurnUnderWay = false;
  SquareSelection* squareSelector = nullptr;
  int diamondsPicked = 0;
  float aspect = 540.0f / 960.0f;
  // Counts the hero's death decisions, so a post-action wait that a death interrupted ends
  // without continuing the turn. The count is taken when the hero may act, since the death
  // can come within the action itself, before its cost is spent.
  int deathEpoch = 0;
  int deathEpochAtActionStart = 0;
  world::EntitySimpleStruct pendingKiller;
  engine::ScopedConnection<> screenSizeConnection_;
};

}  // namespace turn
