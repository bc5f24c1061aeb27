#pragma once
#include <string>

#include "engine/objects/Signal.h"
#include "world/GameContext.h"

namespace world {
class GridWorld;
struct EntitySimpleStruct;
}  // namespace world

namespace turn {

class SquareSelection;

// What the characters ask of the run around them: the game controller's turn calls and its
// storm, the rune points, the games service and the tutorial prompts. The controller installs
// the real one; tests install a fake. This base has no controller and no storm and counts no
// rune point; it passes achievements and prompts straight to the services.
class TurnContext {
 public:
  virtual ~TurnContext() = default;

  static TurnContext& instance();
  // Installs a context (null restores the do-nothing one); the caller keeps ownership.
  static void set(TurnContext* context);

  // --- the game controller
  virtual bool ControllerExists() { return false; }
  virtual world::GridWorld* MainGrid() { return nullptr; }
  // Every computer character has played: the controller starts the next hero turn.
  virtual void EndIATurn() {}
  virtual void NewTurn() {}
  virtual void SetIsHeroTurn(bool) {}
  virtual void ReviveScreen(const world::EntitySimpleStruct&) {}
  virtual void GameOver(const world::EntitySimpleStruct&) {}
  virtual bool StormIsVisible() { return false; }
  // The hero's turn has ended and the computer turn that follows has not yet handed back.
  virtual bool ComputerTurnUnderWay() const { return false; }
  // The hero is dead and the run is over.
  virtual bool IsGameOver() const { return false; }
  // The hero spends action points on an action that is not a move.
  virtual void HeroUseAction(int) {}
  // The aimed action taking the board's touches, if any.
  virtual SquareSelection* SquareSelector() const { return nullptr; }
  virtual void SetSquareSelector(SquareSelection*) {}

  // --- rewards and services
  virtual void AddRunicPoints(int) {}
  // One more creature destroyed, for each achievement that counts them.
  virtual void CreatureDestroyed();
  virtual void DisplayTutorial(const std::string& tutorialId);
};

// Installs a context while it lives (tests).
class ScopedTurnContext {
 public:
  explicit ScopedTurnContext(TurnContext& context);
  ~ScopedTurnContext();
  ScopedTurnContext(const ScopedTurnContext&) = delete;
  ScopedTurnContext& operator=(const ScopedTurnContext&) = delete;

 private:
  TurnContext* previous_;
};

// The game controller's notifications that characters listen to; the controller raises them.
// The world's rules hear the same ones.
struct GameControllerSignals {
  // A new stage's board was built.
  static inline engine::Signal<>& OnNewLevel = world::GameContext::OnNewLevel;
  // A hero turn began.
  static inline engine::Signal<>& OnHeroTurnStart = world::GameContext::OnHeroTurnStart;
};

}  // namespace turn
