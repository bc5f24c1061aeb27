/*
 * Checks that the sprite and material registries can be filled from JSON and then answer look-ups
 * by id. Each test starts a runtime, instantiates a template holding one registry component and
 * queries that component. The log is captured too, because an unknown id is information for
 * sprites but an error for materials.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Template.h"
#include "world/WorldComponents.h"
#include "world/registry/MaterialManager.h"
#include "world/registry/SpriteManager.h"

using engine::LogCapture;
using engine::LogLevel;
using world::MaterialManager;
using world::SpriteManager;

namespace {

engine::Object* instantiate(nlohmann::json component) {
  // The class names must be known before the template is instantiated, since the JSON names its
  // component by text.
  world::registerWorldComponents();
  // The explicit array call keeps "components" a list even with one entry, where plain braces
  // could be read as the entry itself.
  nlohmann::json root = {{"name", "Registries"}, {"components", nlohmann::json::array({component})}};
  return engine::Template(root, "Registries", "test").instantiate();
}

TEST(SpriteManagerTest, ServesTheListedSpritesAndReportsUnknownIdsAsInformation) {
  engine::Runtime runtime;
  LogCapture log;
  auto* sprites = instantiate({{"type", "SpriteManager"},
                               {"sprites", {{{"id", "StormIcon"}, {"sprite", "Cloud"}}, {{"id", "Cross"}, {"sprite", "Cross"}}}}})
                      ->getComponent<SpriteManager>();
  // Asserted rather than expected, because the lines below use the pointer.
  ASSERT_EQ(SpriteManager::instance, sprites);
  EXPECT_EQ(sprites->Sprite("StormIcon"), "Cloud");
  EXPECT_EQ(log.count(LogLevel::Info), 0);

  EXPECT_EQ(sprites->Sprite("stormicon"), std::nullopt) << "ids are case-sensitive";
  EXPECT_TRUE(log.contains(LogLevel::Info, "Pas de sprite stormicon"));
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST(SpriteManagerTest, ARepeatedIdStopsTheRegistrationThere) {
  engine::Runtime runtime;
  LogCapture log;
  auto* sprites = instantiate({{"type", "SpriteManager"},
                               {"sprites",
                                {{{"id", "Fire"}, {"sprite", "Flame"}},
                                 {{"id", "Fire"}, {"sprite", "Other"}},
                                 {{"id", "Coin"}, {"sprite", "Coin"}}}}})
                      ->getComponent<SpriteManager>();
  EXPECT_TRUE(log.contains(LogLevel::Error, "\"Fire\" is listed twice"));
  EXPECT_EQ(sprites->Sprite("Fire"), "Flame");
  // Coin comes after the repeated id and is therefore missing, while the first Fire keeps its
  // sprite "Flame".
  EXPECT_EQ(sprites->Sprite("Coin"), std::nullopt);
}

TEST(MaterialManagerTest, ServesTintsAndReportsUnknownIdsAsErrors) {
  engine::Runtime runtime;
  auto* materials = instantiate({{"type", "MaterialManager"},
                                 {"materials", {{{"id", "Red"}, {"material", "#ff0000"}}, {{"id", "Default"}}}}})
                        ->getComponent<MaterialManager>();
  EXPECT_EQ(materials->Material("Red"), (engine::Color{1, 0, 0, 1}));
  // A listed id without a material gives the default colour, which differs from the empty result
  // for an id that is not listed.
  EXPECT_EQ(materials->Material("Default"), engine::Color{});

  LogCapture log;
  EXPECT_EQ(materials->Material("Selectable"), std::nullopt);
  EXPECT_TRUE(log.contains(LogLevel::Error, "Selectable"));
}

}  // namespace
