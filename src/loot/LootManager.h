#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/InsertionOrderedMap.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/base/Vector.h"
#include "world/GameContext.h"
#include "world/board/RarityLevel.h"
#include "world/registry/PrefabsManager.h"
#include "world/registry/SceneInstance.h"

namespace world {
class InGameEntity;
class SeededRandom;
class Square;
}  // namespace world

namespace loot {

class Loot;

// The registry of loot templates with its catalogue by kind and by environment and rarity:
// it draws loot ids and drops loots on squares, plain, bounced or flying.
class LootManager : public world::PrefabsManager,
                    public world::SceneInstance<LootManager>,
                    public world::LootDrops {
 public:
  using RarityLists = std::map<world::RarityLevel, std::vector<std::string>>;

  static constexpr const char* kRuneId = "base_Rune";
  // The colour that asks for the loot's own rarity colour on its star trail.
  static constexpr engine::Color kRarityStars{0, 0, 0, 1};

  engine::ClipRef defaultDropSound;
  std::string starsParticlesPrefab;
  engine::InsertionOrderedMap<RarityLists> lootsFromEnvironmentByRarity;
  engine::InsertionOrderedMap<std::vector<std::string>> lootsByType;

  // Both catalogues made anew from the registry, in registry order (seeded draws index them).
  void InitLoots();

  // --- ids: the empty text when there is nothing to draw from
  std::string LootId(std::optional<world::RarityLevel> rarity, const std::string& environment,
                     world::SeededRandom* random) const;
  std::string RandomLootId(world::RarityLevel rarity, world::SeededRandom* random) const;
  std::string RandomLootIdByType(const std::string& kind, world::SeededRandom* random) const;
  // The rarity a catalogued loot template declares; none for an id not in the catalogue.
  std::optional<world::RarityLevel> TemplateRarity(const std::string& id) const;

  // A new copy of the template lying nowhere; null (logged) when the id is unknown.
  Loot* NewLoot(const std::string& id);
  // A new loot on the square; none when the square holds a loot. Animated, it is raised a
  // level at random, bounces and sounds; level generation's loots are never raised.
  Loot* DropLoot(world::Square* square, const std::string& id, bool animation, world::SeededRandom* random);
  // A loot of that rarity from the environment's catalogue; with nothing to draw, once a
  // collectible of "Base".
  void DropLoot(world::Square* square, std::optional<world::RarityLevel> rarity, const std::string& environment,
                bool animation, world::SeededRandom* random);

  // Puts an existing loot (thrown or dropped by a carrier) on a square; nothing when the
  // square holds a loot, and the loot stays where it was.
  static void DropCreatedLoot(world::Square* square, world::InGameEntity* loot, bool animation);

  // A copy of the loot flies from the origin to the square, trailing stars of that colour,
  // and the real loot lands there. Refused (none) for a square that holds or awaits a loot.
  // The copy returned lives only until it lands.
  Loot* DropLootWithTrail(engine::Vec3 origin, world::Square* square, const std::string& id, engine::Color colour);
  Loot* DropLootWithTrail(engine::Vec3 origin, world::Square* square, std::optional<world::RarityLevel> rarity,
                          const std::string& environment);

  // Whether the square lies on the board the hero stands on (drops there are heard).
  static bool OnHeroGrid(const world::Square& square);
  // The drop bounce: up by 1, back in 0.6 s.
  static void LootTween(engine::Object& object);

  // --- what the board asks of the scene's loot registry
  world::TemplatePtr LootTemplate(const std::string& id) override;
  world::InGameEntity* DropLoot(const std::string& id, world::Square* square, bool animation,
                                world::SeededRandom* random) override;
  void DropLootByRarity(world::Square* square, std::optional<world::RarityLevel> rarity, const std::string& env,
                        bool animation, world::SeededRandom* random) override;

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    PrefabsManager::describeFields(f);
    f.add("defaultDropSound", &LootManager::defaultDropSound).add("starsParticlesPrefab", &LootManager::starsParticlesPrefab);
  }

 protected:
  void OnInit() override { InitLoots(); }
  void awake() override;
  void onDestroy() override;

 private:
  static void PlayDropSound(const world::Square& square, const Loot& loot);
  void AddStars(engine::Object& flying, const Loot& loot, engine::Color colour);
  std::map<std::string, world::RarityLevel> rarityById_;
  std::string DropId(std::optional<world::RarityLevel> rarity, const std::string& environment,
                     world::SeededRandom* random) const;
};

}  // namespace loot
