#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "world/board/RarityLevel.h"

#include "engine/objects/Signal.h"

namespace engine {
class Template;
struct ClipRef;
}

namespace world {

class EventArgs;
class InGameEntity;
class Square;
class GridWorld;
class Level;
class SeededRandom;
struct DoorQuestion;

// What the board asks of the run around it: the controller's hero and stage, the level
// plan, the characters' and the loot registries, sounds and discoveries. The game controller
// installs the real one; tests install a fake. Every answer of this base is "nothing", so a
// board also works alone (no hero, stage 0, nothing spawned).
class GameContext {
 public:
  GameContext() = default;
  virtual ~GameContext() = default;
  // Each context is one run's: a copy would share its handles' lifetime.
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  // The installed context, or the do-nothing one.
  static GameContext& instance();
  // Installs a context (null restores the do-nothing one). The caller keeps ownership.
  static void set(GameContext* context);

  // --- the game controller
  virtual InGameEntity* Hero() { return nullptr; }
  virtual int StageNumber() { return 0; }
  // The stage of a boss or award stage no longer leads on until this.
  virtual void UnlockLevel() {}
  // The board of the stage in play (not a parallel world); none outside a run.
  virtual GridWorld* MainGrid() { return nullptr; }
  // The way through a portal or an exit is blocked: true when a screen took the question and
  // will answer it; false lets the caller force the way at once (no door screen yet).
  virtual bool AskDoorQuestion(const DoorQuestion&) { return false; }

  // --- the level plan
  virtual bool IsBossLevel() { return false; }
  virtual bool IsAwardLevel() { return false; }
  virtual std::string CurrentEnvironment() { return "Base"; }
  virtual int NumBoss() { return 0; }
  // The current level lets the sky's clouds drift.
  virtual bool CloudsEnabled() { return true; }
  // The current level's own ground, none when it uses the environment's.
  virtual std::shared_ptr<const engine::Template> SpecificGround() { return nullptr; }
  // Lets the level alter a freshly generated board.
  virtual void AlterateGrid(Level*, GridWorld&) {}

  // --- characters, answered by the characters' manager registered below: a new character
  // from its template placed on the square, none when the id is unknown or the placement
  // failed; an event for every computer character.
  virtual InGameEntity* Spawn(const std::string& id, Square* square);
  virtual void DispatchToComputerCharacters(const std::string& eventId, EventArgs* args);
  // Improves an improvable character with that power; the power it used (0 for a character
  // that is not improvable).
  virtual int Improve(InGameEntity* character, int power);
  // The characters' registry: a template by id, the templates of an environment and every
  // registered template, in registry order (seeded draws index into these lists).
  virtual std::shared_ptr<const engine::Template> CharacterTemplate(const std::string&) { return nullptr; }
  virtual std::vector<std::shared_ptr<const engine::Template>> CharacterTemplates(const std::string& /*env*/) {
    return {};
  }
  virtual std::vector<std::shared_ptr<const engine::Template>> AllCharacterTemplates() { return {}; }

  // --- loot: the template registered under the id (PlaceLoot), and a drop by id.
  // Both answered by the loot registry registered below, none without one.
  virtual std::shared_ptr<const engine::Template> LootTemplate(const std::string& id);
  virtual InGameEntity* DropLoot(const std::string& id, Square* square, bool animated, SeededRandom* random);
  // A drop by rarity from the catalogue of an environment.
  virtual void DropLootByRarity(Square* square, std::optional<RarityLevel> rarity, const std::string& env,
                                bool animated, SeededRandom* random);

  // --- services and saves
  virtual void PlayGameSound(const std::string&) {}
  // One authored clip, once, on the effects source.
  virtual void PlaySingle(const engine::ClipRef&) {}
  // The same at a pitch drawn from the sound manager's range.
  virtual void PlayRandomizedSingle(const engine::ClipRef& clip) { PlaySingle(clip); }
  virtual void Discover(const std::string&) {}
  // The player's sound switch: animation copies lose their audio source while it is off.
  virtual bool SoundIsEnabled() { return true; }

  // --- the run start: the template registries load the run's boxes when it is raised. A
  // static, so registries made before the run's controller hear it too.
  static inline engine::Signal<> OnRunStart;

  // --- the run's notifications that rules of the world listen to; the layers above raise
  // them under their own names.
  // A new stage's board was built (the game controller's OnNewLevel).
  static inline engine::Signal<> OnNewLevel;
  // A hero turn began (the game controller's OnHeroTurnStart).
  static inline engine::Signal<> OnHeroTurnStart;
  // The hero ended a move, and his turn (the hero's OnMoveFinish and OnTurnEnd).
  static inline engine::Signal<> OnHeroMoveFinish;
  static inline engine::Signal<> OnHeroTurnEnd;
  // The pass button spent the hero's points (the heads-up display's OnPassAction).
  static inline engine::Signal<> OnPassAction;

  // --- saves and screens of the level progression
  // The bosses the hero has beaten in earlier runs.
  virtual std::vector<std::string> DefeatedBosses(const std::string& /*heroId*/) { return {}; }
  // The award stage: every routine of the sound manager stops, then its music fades in.
  virtual void PlayAwardMusic(const std::string&) {}
  virtual void StopMusic() {}
  virtual void PlayEnvironmentMusic(const std::string& /*environment*/) {}
  virtual void DisplayTutorial(const std::string&) {}

 private:
  friend class GameContextHandle;
  // Lives as long as the context, so handles can tell when it is gone.
  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

// A weak reference to a context, for what waits across frames: it reads as none once that
// context is gone (the run's controller goes with its scene).
class GameContextHandle {
 public:
  GameContextHandle() = default;
  explicit GameContextHandle(GameContext& context) : context_(&context), lifetime_(context.lifetime_) {}
  GameContext* get() const { return lifetime_.expired() ? nullptr : context_; }

 private:
  GameContext* context_ = nullptr;
  std::weak_ptr<const bool> lifetime_;
};

// The computer characters of the scene: the characters' manager registers one while it exists.
class ComputerCharacters {
 public:
  virtual ~ComputerCharacters() = default;
  virtual InGameEntity* Spawn(const std::string& id, Square* square) = 0;
  virtual void DispatchEvent(const std::string& eventId, EventArgs* args) = 0;
  // At a stage change: drops from the turn order the characters that do not go on.
  virtual void RemoveCharacters() {}

  static ComputerCharacters* registered();
  // The last registered wins; unregistering clears only the one still registered.
  static void Register(ComputerCharacters* characters);
  static void Unregister(ComputerCharacters* characters);
};

// The loot templates of the scene: the loot registry registers itself while it exists.
class LootDrops {
 public:
  virtual ~LootDrops() = default;
  virtual std::shared_ptr<const engine::Template> LootTemplate(const std::string& id) = 0;
  // A new loot of that template on the square; none when the square holds a loot already.
  virtual InGameEntity* DropLoot(const std::string& id, Square* square, bool animated, SeededRandom* random) = 0;
  virtual void DropLootByRarity(Square* square, std::optional<RarityLevel> rarity, const std::string& env,
                                bool animated, SeededRandom* random) = 0;

  static LootDrops* registered();
  // The last registered wins; unregistering clears only the one still registered.
  static void Register(LootDrops* drops);
  static void Unregister(LootDrops* drops);
};

// Installs a context while it lives (tests).
class ScopedGameContext {
 public:
  explicit ScopedGameContext(GameContext& context);
  ~ScopedGameContext();
  ScopedGameContext(const ScopedGameContext&) = delete;
  ScopedGameContext& operator=(const ScopedGameContext&) = delete;

 private:
  GameContext* previous_;
};

}  // namespace world
