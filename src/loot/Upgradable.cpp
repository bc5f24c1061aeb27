/*
 * Tracks how many runes a loot has received and which of its components the next one raises. The
 * listed levels are used up first, then the endless tail, if there is one, serves every later
 * rune. Upgrade sends the event to those components and only then advances the level.
 */
#include "loot/Upgradable.h"

#include "engine/objects/Object.h"
#include "loot/Loot.h"
#include "world/board/InGameEntity.h"
#include "world/core/GameComponent.h"
#include "world/registry/AnimatedPrefabManager.h"

namespace loot {

void from_json(const nlohmann::json& j, UpgradeComponents& level) {
  // A missing key gives an empty list instead of an error.
  level.componentIds = j.value("componentIds", std::vector<std::string>{});
  level.parameters = j.value("parameters", std::vector<std::string>{});
}

bool Upgradable::IsUpgradable() const { return !infiniteUpgradableComponents.empty() || InListedLevels(); }

int Upgradable::LevelMax() const {
  if (!infiniteUpgradableComponents.empty()) return -1;
  // Two listed levels give a maximum of 3, since an untouched loot already shows level 1.
  return static_cast<int>(upgradeLevels.size()) + 1;
}

const std::vector<std::string>* Upgradable::NextComponentIds() const {
  // With two listed levels, currentLevel 0 and 1 read the list; from 2 on the tail answers.
  if (InListedLevels()) return &upgradeLevels[currentLevel].componentIds;
  if (!infiniteUpgradableComponents.empty()) return &infiniteUpgradableComponents;
  return nullptr;
}

std::vector<world::GameComponent*> Upgradable::UpgradableGameComponents() const {
  std::vector<world::GameComponent*> found;
  const auto* names = NextComponentIds();
  if (!names) return found;
  const auto& registry = engine::ComponentRegistry::instance();
  for (const std::string& name : *names) {
    // The first component of that class, as the engine's lookup by class name finds it.
    for (const auto& component : object()->components()) {
      if (registry.nameOf(*component) != name) continue;
      if (auto* game = dynamic_cast<world::GameComponent*>(component.get())) found.push_back(game);
      // Stops at the first name match, even if it is not a GameComponent and so was not added.
      break;
    }
  }
  return found;
}

std::vector<std::string> Upgradable::Parameters() const {
  if (InListedLevels()) return upgradeLevels[currentLevel].parameters;
  if (!infiniteUpgradableComponents.empty()) return infiniteUpgradableParameters;
  return {};
}

void Upgradable::Upgrade(bool animation) {
  if (!IsUpgradable()) return;
  // Straight to the raised components: the kind, the carrier and the holder never see it.
  for (world::GameComponent* component : UpgradableGameComponents()) {
    world::EventArgs none;
    component->OnEvent("RunicUpgrade", &none);
  }
  if (animation) PlayRuneAnimation();
  // Raised last, so that Parameters() called during "RunicUpgrade" still gives the texts of the
  // level being applied.
  ++currentLevel;
}

void Upgradable::PlayRuneAnimation() const {
  Loot* loot = LootOf(object());
  world::InGameEntity* owner = loot ? loot->Owner() : nullptr;
  auto* animations = world::AnimatedPrefabManager::instance;
  // A loot without an owner is raised without any animation.
  if (!owner || !animations) return;
  engine::Vec3 position = owner->object()->worldPosition();
  position.y += 1.5f;
  animations->PlayAnimation("RuneUsed", position, owner->CurrentSquare());
}

}  // namespace loot
