/*
 * Covers how a killer is boiled down to an id, an optional picture and a reference to the entity.
 * The source supplies them when there is one; otherwise they come from the damage types and the
 * sprite registry.
 */
#include <gtest/gtest.h>

#include "engine/objects/Runtime.h"
#include "engine/drawing/SpriteRenderer.h"
#include "world/core/EntitySimpleStruct.h"
#include "world/registry/SpriteManager.h"

using world::Entity;
using world::EntitySimpleStruct;

namespace {

TEST(EntitySimpleStructTest, NamesTheKillerFromTheSourceOrTheDamageTypes) {
  engine::Runtime runtime;
  auto* sprites = engine::Object::create("Registries")->addComponent<world::SpriteManager>();
  // The two keys are built differently: Storm is looked up as StormIcon, Poison as PoisonState.
  sprites->spritesDict["StormIcon"] = "Cloud";
  sprites->spritesDict["PoisonState"] = "Skull";
  auto* goblin = engine::Object::create("Goblin")->addComponent<Entity>();
  goblin->id = "forest_Goblin";
  goblin->object()->addComponent<engine::SpriteRenderer>()->sprite = "GoblinFace";
  auto* ghost = engine::Object::create("Ghost")->addComponent<Entity>();
  ghost->id = "forest_Ghost";

  struct Case {
    Entity* source;
    std::vector<std::string> types;
    std::string id;
    std::optional<std::string> image;
  };
  const Case cases[] = {
      {goblin, {"Storm"}, "forest_Goblin", "GoblinFace"},  // a source wins over the types
      {ghost, {}, "forest_Ghost", std::nullopt},            // no sprite renderer, no picture
      {nullptr, {"Poison", "Storm"}, "Storm", "Cloud"},
      {nullptr, {"Physical", "Poison"}, "Poison", "Skull"},
      {nullptr, {"Physical"}, "???", std::nullopt},
      {nullptr, {}, "???", std::nullopt},
      {nullptr, {"storm"}, "???", std::nullopt},
  };
  for (const auto& c : cases) {
    EntitySimpleStruct killer(c.source, c.types);
    EXPECT_EQ(killer.entityId, c.id);
    EXPECT_EQ(killer.image, c.image) << c.id;
    EXPECT_EQ(killer.entity.get(), c.source) << c.id;
  }
}

TEST(EntitySimpleStructTest, WithoutASpriteRegistryTheStormHasNoPicture) {
  engine::Runtime runtime;
  // The instance pointer is static, so it is cleared here instead of relying on what earlier tests
  // left.
  world::SpriteManager::instance = nullptr;
  EntitySimpleStruct killer(nullptr, {"Storm"});
  EXPECT_EQ(killer.entityId, "Storm");
  EXPECT_EQ(killer.image, std::nullopt);
}

TEST(EntitySimpleStructTest, ACopyOutlivesTheKiller) {
  engine::Runtime runtime;
  auto* goblin = engine::Object::create("Goblin")->addComponent<Entity>();
  goblin->id = "forest_Goblin";
  EntitySimpleStruct killer(goblin, {});
  EntitySimpleStruct copy = killer;
  goblin->object()->destroy();
  // Destruction is carried out here. The id is held as text and survives, while the entity
  // reference turns empty.
  runtime.destroyPending();
  EXPECT_EQ(copy.entityId, "forest_Goblin");
  EXPECT_FALSE(copy.entity);
}

}  // namespace
