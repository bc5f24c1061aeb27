#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/time/Routine.h"
#include "engine/objects/Signal.h"
#include "world/core/GameComponent.h"

namespace world {

class InGameEntity;
class LevelForSeedV1;
class ParallelGridWorld;
class Square;

// A portal element's way into a small parallel world: the world is drawn from the portal's
// level templates when its stage begins and destroyed when the next one begins. The hero (or
// any character) enters from below and arrives under the world's entry point.
class Portal : public GameComponent {
 public:
  // The board template of the world (it carries a ParallelGridWorld).
  std::string parallelGridWorldPrefab;
  int cols = 5;
  int rows = 4;
  // Content paths of the level templates the world is drawn from.
  std::vector<std::string> levels;
  double delay = 0.08;
  bool isDiscovered = false;

  Portal();
  ~Portal() override;

  bool OnEvent(const std::string& eventId, EventArgs* args) override;

  // Draws and fills the world, then the worlds of its own portals; see the stage's draw order.
  void GenerateParallelWorld();
  // The stage is over: the world goes, with everything in it.
  void Destroy();
  // Puts the actor under the entry point; false when the way is not open.
  bool Enter(InGameEntity* actor);

  Square* EntryPoint() const { return entryPoint.get(); }
  ParallelGridWorld* World() const { return parallelGridWorld.get(); }
  const LevelForSeedV1* Level() const { return level.get(); }

  static void describeFields(engine::Fields<Portal>& f) {
    f.add("parallelGridWorldPrefab", &Portal::parallelGridWorldPrefab)
        .add("cols", &Portal::cols)
        .add("rows", &Portal::rows)
        .add("levels", &Portal::levels)
        .add("delay", &Portal::delay)
        .add("isDiscovered", &Portal::isDiscovered);
  }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  enum class Waiting { ToGenerate, ToDestroy, Nothing };
  void Listen(Waiting next);
  bool StillStandsOnItsSquare() const;
  bool MakeWorld(int depth);
  void FillWorld();
  void DrawEntryPoint();
  void GenerateInnerWorlds();

  std::unique_ptr<LevelForSeedV1> level;
  engine::Handle<ParallelGridWorld> parallelGridWorld;
  engine::Handle<Square> entryPoint;
  Waiting waiting_ = Waiting::ToGenerate;
  engine::ScopedConnection<> newLevel_;
};

}  // namespace world
