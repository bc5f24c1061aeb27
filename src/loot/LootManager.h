#pragma once
#include <string>

#include "world/GameContext.h"
#include "world/registry/PrefabsManager.h"
#include "world/registry/SceneInstance.h"

namespace world {
class InGameEntity;
class SeededRandom;
class Square;
}  // namespace world

namespace loot {

class Loot;

// The registry of loot templates by id, and the drops onto squares that carriers and level
// tokens ask for. The catalogue by rarity and environment is not built yet.
class LootManager : public world::PrefabsManager,
                    public world::SceneInstance<LootManager>,
                    public world::LootDrops {
 public:
  // A new copy of the template lying nowhere; null (logged) when the id is unknown.
  Loot* NewLoot(const std::string& id);
  // A new loot on the square; none when the square holds a loot. Animated, it is raised a
  // level at random and bounces; level generation's loots are never raised.
  Loot* DropLoot(world::Square* square, const std::string& id, bool animation, world::SeededRandom* random);

  // Puts an existing loot (thrown or dropped by a carrier) on a square; nothing when the
  // square holds a loot, and the loot stays where it was.
  static void DropCreatedLoot(world::Square* square, world::InGameEntity* loot, bool animation);
  // The drop bounce: up by 1, back in 0.6 s.
  static void LootTween(engine::Object& object);

  // --- what the board asks of the scene's loot registry
  world::TemplatePtr LootTemplate(const std::string& id) override;
  world::InGameEntity* DropLoot(const std::string& id, world::Square* square, bool animation,
                                world::SeededRandom* random) override;

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace loot
