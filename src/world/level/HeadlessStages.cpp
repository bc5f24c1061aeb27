#include "world/level/HeadlessStages.h"

#include <algorithm>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/EngineComponents.h"
#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "world/GameData.h"
#include "world/RunSeed.h"
#include "world/WorldComponents.h"
#include "world/board/BoardRoles.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/core/GameComponent.h"
#include "world/level/LevelManager.h"
#include "world/level/SplitText.h"
#include "world/level/StageBuilder.h"
#include "world/portal/ParallelUniverse.h"
#include "world/registry/ElementsManager.h"

namespace world {

namespace {

// A hero for packs that have no hero template yet.
class StandInHero : public GameComponent, public CharacterRole {
 public:
  bool OnEvent(const std::string&, EventArgs*) override { return false; }
};

}  // namespace

HeadlessStages::HeadlessStages(const Run& run) {
  engine::registerEngineComponents();
  registerWorldComponents();
  previousContext_ = &GameContext::instance();
  GameContext::set(this);
  board_ = engine::Resources::loadTemplate("Base/Board/Grid");
  if (!board_) engine::Log::error("The content pack has no board template (Base/Board/Grid)");

  const auto boxes = SplitText(run.boxes, ',');
  // The game scene's registries when the pack has them, else plain element and character ones.
  if (auto scene = engine::Resources::loadTemplate("Scenes/GameRegistries")) registries_ = scene->instantiate();
  if (!registries_) registries_ = engine::Object::create("Registries");
  if (!registries_->getComponentInChildren<ElementsManager>())
    registries_->addComponent<ElementsManager>()->resourceFolders = {"Elements"};
  for (PrefabsManager* registry : registries_->getComponentsInChildren<PrefabsManager>()) {
    const auto& folders = registry->resourceFolders;
    if (std::find(folders.begin(), folders.end(), "Characters") != folders.end()) characters_ = registry;
  }
  if (!characters_) {
    characters_ = registries_->addComponent<PrefabsManager>();
    characters_->resourceFolders = {"Characters"};
  }
  for (PrefabsManager* registry : registries_->getComponentsInChildren<PrefabsManager>()) registry->InitPrefabs(boxes);
  universe_ = registries_->addComponent<ParallelUniverse>();

  GameData::Reset();
  GameData::greenChestRemaining = 2;
  seed_ = std::make_unique<RunSeed>(1, run.hero, run.boxes, run.bosses, run.envSeed, run.levelSeed);
  manager_ = std::make_unique<LevelManager>();
  MakeHero(run.hero);
}

HeadlessStages::~HeadlessStages() {
  if (grid_) grid_->object()->destroy();
  if (hero_) hero_->object()->destroy();
  registries_->destroy();
  if (engine::Runtime::exists()) engine::Runtime::current().destroyPending();
  GameContext::set(previousContext_ == this ? nullptr : previousContext_);
}

void HeadlessStages::MakeHero(const std::string& heroId) {
  if (characters_->PrefabsById().find(heroId)) {
    engine::Object* made = characters_->GameObject(heroId)->instantiate();
    hero_ = made->getComponent<InGameEntity>();
    if (hero_.get() && made->getComponent<CharacterRole>()) {
      // As the game controller makes the hero: no computer player, a hero instead.
      if (auto* pnj = made->getComponentByClassName("PNJ")) pnj->destroy();
      if (engine::ComponentRegistry::instance().contains("Hero"))
        engine::ComponentRegistry::instance().findOrAdd(*made, "Hero");
      return;
    }
    made->destroy();
  }
  engine::Object* made = engine::Object::create(heroId);
  auto* hero = made->addComponent<InGameEntity>();
  hero->id = heroId;
  hero_ = hero;
  made->addComponent<StandInHero>();
}

void HeadlessStages::NextStage() {
  ++stage_;
  seed_->Reinit(stage_);
  manager_->NewLevel(stage_);
  Level* level = manager_->CurrentLevel();
  if (!board_ || !level) return;
  // As the game does: the characters left behind leave the turn order with their board.
  if (ComputerCharacters* characters = ComputerCharacters::registered()) characters->RemoveCharacters();
  // The hero enters the new stage from the first open square of the old top row.
  GridWorld* previous = grid_;
  grid_ = StageBuilder::Build(*board_, *level, previous, manager_->CurrentEnvironment()).grid;
  // As the game does, while the old board and what the generation removed still exist.
  OnNewLevel.raise();
  if (previous) previous->object()->destroy();
  engine::Runtime::current().destroyPending();
}

void HeadlessStages::BossWin() { manager_->BossWin(nullptr); }

InGameEntity* HeadlessStages::Spawn(const std::string& id, Square* square) {
  // The characters' manager spawns when the pack's registries brought one.
  if (ComputerCharacters::registered()) return GameContext::Spawn(id, square);
  auto prefab = CharacterTemplate(id);
  if (!prefab || !square || !square->Grid()) return nullptr;
  engine::Object* made = prefab->instantiate();
  auto* entity = made->getComponent<InGameEntity>();
  if (!entity) {
    made->destroy();
    return nullptr;
  }
  square->Grid()->PlaceInGameEntity(square, entity);
  return entity;
}

}  // namespace world
