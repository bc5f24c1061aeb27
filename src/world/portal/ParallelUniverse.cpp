/*
 * Moves boards in and out of view by changing their localPosition; hidden worlds stay active
 * objects. Portal adds a world when it makes one, and Portal::Enter and Exit::ProcessExit switch
 * the display when the hero passes. The worlds are kept as handles, so one destroyed elsewhere
 * reads as null instead of dangling. The lookups from entry point to portal go through the boards'
 * squares each time, with no table to keep in step.
 */
#include "world/portal/ParallelUniverse.h"

#include <algorithm>

#include "engine/drawing/Camera.h"
#include "world/GameContext.h"
#include "world/board/BoardPlacement.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/portal/ParallelGridWorld.h"
#include "world/portal/Portal.h"

namespace world {

namespace {

float ScreenAspect() { return engine::Camera::mainView().aspect(); }

}  // namespace

void ParallelUniverse::awake() { instance_ = this; }

void ParallelUniverse::onEnable() {
  // A resized window moves the board on screen into its new place.
  screenSize_ = {engine::Camera::OnScreenSizeChange, [this] {
                   // showsWorld_ is needed besides the handle: DisplayMainWorld leaves
                   // currentParallelWorld set, and a resize must not bring that hidden world back.
                   if (ParallelGridWorld* world = currentParallelWorld.get(); world && showsWorld_)
                     world->object()->localPosition = WorldPlace(ScreenAspect(), world->Rows());
                 }};
}

void ParallelUniverse::onDisable() { screenSize_.reset(); }

void ParallelUniverse::onDestroy() {
  // Clears the pointer only if it is still this one, since a later awake may have put another
  // instance there.
  if (instance_ == this) instance_ = nullptr;
}

// The height grows with the rows, by a factor that shrinks on narrow screens: 7 rows stand at y
// 2.1 for an aspect of 0.45, at 2.8 for 0.5 and at 3.5 for 0.6.
engine::Vec3 ParallelUniverse::WorldPlace(float aspect, int rows) {
  const float a = aspect <= 0.48f ? 0.3f : aspect <= 0.5f ? 0.4f : 0.5f;
  return {0.5f, a * static_cast<float>(rows), 0};
}

engine::Vec3 ParallelUniverse::MainBoardPlace(float aspect) {
  const BoardPlacement placement = BoardPlacement::ForAspect(aspect);
  return {placement.x, placement.firstY, 0};
}

// Drops handles whose world is already gone along with the given one.
void ParallelUniverse::Forget(const ParallelGridWorld* world) {
  std::erase_if(parallelWorlds, [world](const auto& kept) { return !kept || kept.get() == world; });
}

void ParallelUniverse::AddParallelWorld(ParallelGridWorld& world) {
  // Forgetting first keeps a world from being listed twice. The size is read after the append, so
  // the first world waits at x 30 and the second at x 60.
  Forget(&world);
  parallelWorlds.emplace_back(&world);
  world.object()->localPosition = {30.0f * static_cast<float>(parallelWorlds.size()), 10.5f, 0};
}

void ParallelUniverse::DestroyParallelWorld(ParallelGridWorld& world) {
  Forget(&world);
  if (currentParallelWorld.get() == &world) currentParallelWorld = nullptr;
  world.object()->destroy();
}

std::vector<ParallelGridWorld*> ParallelUniverse::ParallelWorlds() const {
  std::vector<ParallelGridWorld*> worlds;
  // A world with a requested destruction can still be reached through its handle, so it is left
  // out here.
  for (const auto& world : parallelWorlds)
    if (world && !world->object()->destroyRequested()) worlds.push_back(world.get());
  return worlds;
}

void ParallelUniverse::ShowBackground(bool shown) {
  if (engine::Object* background = parallelWorldBackground.get()) background->setActive(shown);
}

void ParallelUniverse::DisplayParallelWorld(ParallelGridWorld& world) {
  ShowBackground(true);
  // Showing the world that is already on screen must not send it away first, hence the comparison.
  if (ParallelGridWorld* shown = currentParallelWorld.get(); shown && shown != &world)
    shown->object()->localPosition = kAwayWorld;
  world.object()->localPosition = WorldPlace(ScreenAspect(), world.Rows());
  currentParallelWorld = &world;
  showsWorld_ = true;
}

void ParallelUniverse::DisplayMainWorld() {
  ShowBackground(false);
  if (GridWorld* main = GameContext::instance().MainGrid()) {
    engine::Object* board = main->object();
    // Portal::Enter put this board at kAwayBoard when the hero left it, so its place is worked out
    // anew for the present aspect.
    board->localPosition = MainBoardPlace(ScreenAspect());
  }
  if (ParallelGridWorld* shown = currentParallelWorld.get()) shown->object()->localPosition = kAwayWorld;
  showsWorld_ = false;
}

world::Portal* ParallelUniverse::PortalOn(Square* square) {
  InGameEntity* element = square ? square->Element() : nullptr;
  return element ? element->object()->getComponent<world::Portal>() : nullptr;
}

Square* ParallelUniverse::Portal(GridWorld& grid, Square* entrySquare) {
  if (!entrySquare) return nullptr;
  for (Square* square : grid.Squares())
    if (world::Portal* portal = PortalOn(square); portal && portal->EntryPoint() == entrySquare) return square;
  return nullptr;
}

Square* ParallelUniverse::PortalToSquare(Square* entrySquare) const {
  if (GridWorld* main = GameContext::instance().MainGrid())
    if (Square* found = Portal(*main, entrySquare)) return found;
  for (ParallelGridWorld* world : ParallelWorlds())
    if (Square* found = Portal(*world, entrySquare)) return found;
  return nullptr;
}

}  // namespace world
