#include "loot/LootManager.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Tweens.h"
#include "loot/Loot.h"
#include "loot/LootHelper.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace loot {

void LootManager::awake() {
  claimInstance(this);
  world::LootDrops::Register(this);
}

void LootManager::onDestroy() {
  releaseInstance(this);
  world::LootDrops::Unregister(this);
}

world::TemplatePtr LootManager::LootTemplate(const std::string& id) { return GameObject(id); }

Loot* LootManager::NewLoot(const std::string& id) {
  world::TemplatePtr prefab = GameObject(id);
  if (!prefab) return nullptr;
  engine::Object* copy = prefab->instantiate();
  if (Loot* loot = LootOf(copy)) return loot;
  engine::Log::error(prefab->source() + ": not a loot (no loot kind)");
  copy->destroy();
  return nullptr;
}

Loot* LootManager::DropLoot(world::Square* square, const std::string& id, bool animation,
                            world::SeededRandom* random) {
  if (!square || square->Loot()) return nullptr;
  square->PlaceLoot(id);
  Loot* loot = LootOn(*square);
  if (!animation || !loot) return loot;
  LootHelper::ImproveLoot(loot, random);
  LootTween(*loot->object());
  return loot;
}

world::InGameEntity* LootManager::DropLoot(const std::string& id, world::Square* square, bool animation,
                                           world::SeededRandom* random) {
  Loot* loot = DropLoot(square, id, animation, random);
  return loot ? loot->Entity() : nullptr;
}

void LootManager::DropCreatedLoot(world::Square* square, world::InGameEntity* loot, bool animation) {
  if (!square || !loot || square->Loot() || !square->Grid()) return;
  if (animation) loot->SetSortingLayerOrder(1);
  if (!square->Grid()->PlaceInGameEntity(square, loot)) return;
  if (Loot* kind = LootOf(loot->object())) kind->SetPickedFrom(nullptr);
  if (animation) LootTween(*loot->object());
}

void LootManager::LootTween(engine::Object& object) {
  const engine::Vec3 rest = object.localPosition;
  object.localPosition.y += 1;
  engine::tweens().moveLocal(object, rest, 0.6f).ease(engine::Ease::OutBounce);
}

}  // namespace loot
