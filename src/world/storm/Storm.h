#pragma once
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/base/Vector.h"
#include "world/core/Constants.h"

namespace world {

class GridWorld;
class InGameEntity;
class Square;

// Punishes a hero who lingers on a stage. Each stage allows a few revisited squares and free
// passes; every one beyond them brings the storm half a row closer. It warns the hero first,
// then shows and creeps up from the bottom of the board he stands on, killing every character
// and destroying every element of the rows it covers. It never comes on boss or award stages,
// and each stage it showed on makes it come sooner for the rest of the run.
class Storm : public engine::Component {
 public:
  static constexpr float kApproachStep = 0.5f;
  static constexpr int kSpawnsMax = 7;
  static constexpr int kDamage = 1000;
  // How far above the bottom row the visual stands when it has just shown.
  static constexpr float kVisualRise = 3;
  static inline const engine::Color kWarningColour{195 / 255.0f, 64 / 255.0f, 27 / 255.0f, 1};

  // The visual, with its audio source; hidden until the storm shows.
  engine::ObjectRef storm;
  std::vector<engine::Handle<Square>> squaresVisited;
  int squaresVisitedAllowed = Constants::STORM_NUM_SQUARES_ALREADY_VISITED_ALLOWED;
  int passTurnNumber = Constants::STORM_NUM_PASS_TURN_ALLOWED;
  float stormDistance = 0;
  int stormSpawnsNum = 0;
  // The rumble the visual's audio source loops while the storm shows.
  engine::ClipRef stormSound;

  static void describeFields(engine::Fields<Storm>& f) {
    f.add("storm", &Storm::storm).add("stormSound", &Storm::stormSound);
  }

  bool IsVisible() const;

  // --- what it listens to while enabled
  void OnNewLevel();
  void OnHeroMoveFinish();
  void OnPassTurn();
  // At the start and at the end of every hero turn, and after each approach while it shows.
  void DealDamage();

  void Approach();

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  float SpawnThreshold() const;
  static GridWorld* HeroGrid();
  static int EntrancesOn(const GridWorld& grid);
  bool Visited(const Square* square) const;
  void Warn();
  void Show();
  void Hide();
  void PlaceVisual();

  std::vector<engine::ScopedConnection<>> connections_;
};

}  // namespace world
