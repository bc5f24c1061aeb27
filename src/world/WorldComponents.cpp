/*
 * Fills the engine's component registry with the world's component classes, each under a text
 * name. A single function does the work: it has the engine register its own components, then adds
 * the world's to the same shared registry, group by group. The type is a template argument and the
 * name a plain string, so the compiler does not check that the two agree. A new component class
 * needs both its include above and an add line below.
 */
#include "world/WorldComponents.h"

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/EngineComponents.h"
#include "world/core/Entity.h"
#include "world/health/IsAlive.h"
#include "world/level/UnalterableElement.h"
#include "world/level/dressing/BounceWhenSpawned.h"
#include "world/level/dressing/HeadSprite.h"
#include "world/level/dressing/SpriteVariations.h"
#include "world/level/generators/ChestGenerator.h"
#include "world/level/generators/DirectionalSignGenerator.h"
#include "world/level/generators/FreeSquareGenerator.h"
#include "world/level/generators/HouseGenerator.h"
#include "world/level/generators/SpecificGroundGenerator.h"
#include "world/level/generators/UnavailableGenerator.h"
#include "world/level/LevelTemplate.h"
#include "world/portal/Entrance.h"
#include "world/portal/EntryPoint.h"
#include "world/portal/Exit.h"
#include "world/portal/LevelUnlocker.h"
#include "world/portal/ParallelGridWorld.h"
#include "world/portal/ParallelUniverse.h"
#include "world/portal/Portal.h"
#include "world/portal/PortalRoadSpecialScript.h"
#include "world/portal/PortalSimpleRoadSpecialScript.h"
#include "world/registry/AnimatedPrefabManager.h"
#include "world/registry/DepositableManager.h"
#include "world/registry/ElementsManager.h"
#include "world/registry/MaterialManager.h"
#include "world/registry/SpeechBubbleManager.h"
#include "world/registry/SpriteManager.h"
#include "world/registry/SurfacesManager.h"
#include "world/board/Arrow.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/LootLight.h"
#include "world/board/Square.h"
#include "world/storm/Storm.h"

namespace world {

void registerWorldComponents() {
  // Called from here so that a caller who wants the world's components gets the engine's as well
  // with one call.
  engine::registerEngineComponents();  // and everything it builds on
  auto& registry = engine::ComponentRegistry::instance();
  // The string is what a template names, so renaming the C++ class must leave it unchanged or
  // templates that use the old name no longer match.
  registry.add<Entity>("Entity");
  registry.add<IsAlive>("IsAlive");

  // The managers declared under world/registry.
  registry.add<ElementsManager>("ElementsManager");
  registry.add<SurfacesManager>("SurfacesManager");
  registry.add<DepositableManager>("DepositableManager");
  registry.add<SpriteManager>("SpriteManager");
  registry.add<MaterialManager>("MaterialManager");
  registry.add<AnimatedPrefabManager>("AnimatedPrefabManager");
  registry.add<SpeechBubbleManager>("SpeechBubbleManager");
  // the board
  registry.add<InGameEntity>("InGameEntity");
  // Square and GridWorld are registered like any other component, so templates can name board
  // parts too.
  registry.add<Square>("Square");
  registry.add<GridWorld>("GridWorld");
  registry.add<LootLight>("LootLight");
  registry.add<Arrow>("Arrow");
  // levels
  registry.add<LevelTemplate>("LevelTemplate");
  registry.add<UnalterableElement>("UnalterableElement");
  // The generators are registered one by one under their concrete classes; adding one does not
  // bring in another.
  registry.add<FreeSquareGenerator>("FreeSquareGenerator");
  registry.add<ChestGenerator>("ChestGenerator");
  registry.add<DirectionalSignGenerator>("DirectionalSignGenerator");
  registry.add<HouseGenerator>("HouseGenerator");
  registry.add<SpecificGroundGenerator>("SpecificGroundGenerator");
  registry.add<UnavailableGenerator>("UnavailableGenerator");
  // These three come from level/dressing, and Storm below from its own folder.
  registry.add<SpriteVariations>("SpriteVariations");
  registry.add<HeadSprite>("HeadSprite");
  registry.add<BounceWhenSpawned>("BounceWhenSpawned");
  registry.add<Storm>("Storm");
  // portals and their worlds
  registry.add<ParallelGridWorld>("ParallelGridWorld");
  registry.add<ParallelUniverse>("ParallelUniverse");
  registry.add<Portal>("Portal");
  registry.add<Entrance>("Entrance");
  registry.add<EntryPoint>("EntryPoint");
  registry.add<Exit>("Exit");
  registry.add<LevelUnlocker>("LevelUnlocker");
  // The two road scripts have names that differ by one word, so check that type and string match
  // when editing either line.
  registry.add<PortalSimpleRoadSpecialScript>("PortalSimpleRoadSpecialScript");
  registry.add<PortalRoadSpecialScript>("PortalRoadSpecialScript");
}

}  // namespace world
