#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"
#include "engine/base/Vector.h"

namespace world {

class GridWorld;
class ParallelGridWorld;
class Portal;
class Square;

// Keeps the parallel worlds of the stage in play and decides which board is on screen: the
// stage's board, or the world the hero is in. Worlds wait out of sight to the right.
class ParallelUniverse : public engine::Component {
 public:
  // Shown behind a world.
  engine::ObjectRef parallelWorldBackground;

  // Where a board the hero left waits: the one he stood on, and a world shown before.
  static constexpr engine::Vec3 kAwayBoard{-30, 0, 0};
  static constexpr engine::Vec3 kAwayWorld{-30, 10.5f, 0};

  static ParallelUniverse* instance() { return instance_; }

  void AddParallelWorld(ParallelGridWorld& world);
  void DestroyParallelWorld(ParallelGridWorld& world);
  void DisplayParallelWorld(ParallelGridWorld& world);
  void DisplayMainWorld();
  // The square of the portal whose entry point that is: on the stage's board, else in the
  // worlds in their order; none when no portal has it.
  Square* PortalToSquare(Square* entrySquare) const;
  // The first square of the board, in board order, whose element's portal has that entry point.
  static Square* Portal(GridWorld& grid, Square* entrySquare);
  // The portal of the element on the square, if any.
  static world::Portal* PortalOn(Square* square);

  // The worlds of the stage in generation order (those not destroyed yet).
  std::vector<ParallelGridWorld*> ParallelWorlds() const;
  ParallelGridWorld* CurrentParallelWorld() const { return currentParallelWorld.get(); }
  // A world is on screen rather than the stage's board.
  bool ShowsParallelWorld() const { return showsWorld_; }

  // Where a shown world stands, by the screen's aspect (width over height).
  static engine::Vec3 WorldPlace(float aspect, int rows);
  static engine::Vec3 MainBoardPlace(float aspect);

  static void describeFields(engine::Fields<ParallelUniverse>& f) {
    f.add("parallelWorldBackground", &ParallelUniverse::parallelWorldBackground);
  }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void ShowBackground(bool shown);
  void Forget(const ParallelGridWorld* world);

  static inline ParallelUniverse* instance_ = nullptr;
  std::vector<engine::Handle<ParallelGridWorld>> parallelWorlds;
  engine::Handle<ParallelGridWorld> currentParallelWorld;
  bool showsWorld_ = false;
  engine::ScopedConnection<> screenSize_;
};

}  // namespace world
