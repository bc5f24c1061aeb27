/*
 * Builds a catalogue of loot ids from the templates, draws ids from it and puts the loots on
 * squares. InitLoots sorts the templates by kind, rarity and environment into three maps, which
 * the id draws read, so it must run first. A drop by rarity draws an id and hands it to the drop
 * by id, which places the loot and, when animated, raises, bounces and sounds it. Trail drops
 * instead launch a temporary copy that is given the target square and the loot id.
 */
#include "loot/LootManager.h"

#include <memory>

#include "engine/objects/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/time/Random.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/time/Tweens.h"
#include "loot/DropSounds.h"
#include "loot/Loot.h"
#include "loot/LootHelper.h"
#include "loot/RarityColor.h"
#include "loot/flight/JetpackParabolicAnimation.h"
#include "services/SoundManager.h"
#include "world/SeededRandom.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/level/SplitText.h"

namespace loot {

namespace {

constexpr const char* kBase = "Base";

// A uniform index below count: from the seeded source when one is given, else the engine's.
int DrawIndex(int count, world::SeededRandom* random) {
  return random ? random->Next(0, count) : engine::Random::shared().range(0, count);
}

// The list must not be empty; the callers check this first. The result refers into the list, so
// copy it if it must outlive the list.
const std::string& DrawFrom(const std::vector<std::string>& ids, world::SeededRandom* random) {
  return ids[static_cast<std::size_t>(DrawIndex(static_cast<int>(ids.size()), random))];
}

// The kind a template's components declare, made detached to read its kind text and its
// default rarity; none when the template has no loot kind.
struct TemplateKind {
  std::string type;
  world::RarityLevel rarity;
};

// The first component that the registry creates as a Loot decides the kind, and later ones are not
// looked at. A rarity written as text in its record replaces the default of the class. The
// component made here is attached to no object and is freed on leaving the loop step.
std::optional<TemplateKind> KindOf(const engine::Template& prefab) {
  const auto& components = prefab.root().find("components");
  if (components == prefab.root().end() || !components->is_array()) return std::nullopt;
  const auto& registry = engine::ComponentRegistry::instance();
  for (const auto& record : *components) {
    const auto type = record.find("type");
    if (type == record.end() || !type->is_string()) continue;
    std::unique_ptr<engine::Component> made = registry.create(type->get<std::string>());
    const auto* kind = dynamic_cast<const Loot*>(made.get());
    if (!kind) continue;
    TemplateKind found{kind->Type(), kind->Rarity()};
    const auto rarity = record.find("rarity");
    if (rarity != record.end() && rarity->is_string()) found.rarity = rarity->get<world::RarityLevel>();
    return found;
  }
  return std::nullopt;
}

std::string EnvironmentsOf(const engine::Template& prefab) {
  auto value = prefab.field(world::PrefabsManager::kEntityClass, "environments");
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

}  // namespace

// The scene instance and the LootDrops registration are taken together here and given back
// together in onDestroy.
void LootManager::awake() {
  claimInstance(this);
  world::LootDrops::Register(this);
}

void LootManager::onDestroy() {
  releaseInstance(this);
  world::LootDrops::Unregister(this);
}

// --- the catalogue

void LootManager::InitLoots() {
  // Without this clearing, a second run would list the ids twice.
  lootsFromEnvironmentByRarity = {};
  lootsByType = {};
  rarityById_.clear();
  for (const auto& [id, prefab] : prefabsById) {
    const auto kind = prefab ? KindOf(*prefab) : std::nullopt;
    if (!kind) {
      engine::Log::error("Loot template " + id + " has no loot kind: it is left out of the catalogue");
      continue;
    }
    lootsByType[kind->type].push_back(id);
    rarityById_[id] = kind->rarity;
    // The pieces are taken as they are: " Base" is not "Base".
    for (const auto& env : world::SplitText(EnvironmentsOf(*prefab), ','))
      lootsFromEnvironmentByRarity[env][kind->rarity].push_back(id);
  }
}

// A collectible is looked up under "Base" whatever environment is given. The empty results are
// returned before the draw, so they use nothing from the seeded source.
std::string LootManager::LootId(std::optional<world::RarityLevel> rarity, const std::string& environment,
                                world::SeededRandom* random) const {
  if (!rarity) return "";
  const auto* byRarity =
      lootsFromEnvironmentByRarity.find(*rarity == world::RarityLevel::COLLECTIBLE ? kBase : environment);
  if (!byRarity) return "";
  const auto ids = byRarity->find(*rarity);
  if (ids == byRarity->end() || ids->second.empty()) return "";
  return DrawFrom(ids->second, random);
}

std::string LootManager::RandomLootId(world::RarityLevel rarity, world::SeededRandom* random) const {
  const auto environments = lootsFromEnvironmentByRarity.keys();
  if (environments.empty()) return "";
  // Each attempt draws an environment first and then looks for the rarity there, so environments
  // are equally likely however many loots they list. The result can be empty although the rarity
  // exists: if one environment in four has it, five misses in a row have a chance of 0.75^5, about
  // 24 percent.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const auto& byRarity = *lootsFromEnvironmentByRarity.find(DrawFrom(environments, random));
    const auto ids = byRarity.find(rarity);
    if (ids != byRarity.end() && !ids->second.empty()) return DrawFrom(ids->second, random);
  }
  return "";
}

std::string LootManager::RandomLootIdByType(const std::string& kind, world::SeededRandom* random) const {
  const auto* ids = lootsByType.find(kind);
  if (!ids || ids->empty()) return "";
  return DrawFrom(*ids, random);
}

std::optional<world::RarityLevel> LootManager::TemplateRarity(const std::string& id) const {
  const auto found = rarityById_.find(id);
  if (found == rarityById_.end()) return std::nullopt;
  return found->second;
}

// --- drops

world::TemplatePtr LootManager::LootTemplate(const std::string& id) { return GameObject(id); }

Loot* LootManager::NewLoot(const std::string& id) {
  world::TemplatePtr prefab = GameObject(id);
  if (!prefab) return nullptr;
  engine::Object* copy = prefab->instantiate();
  // The template is instantiated before its kind is known, so a copy without one has to be
  // destroyed below.
  if (Loot* loot = LootOf(copy)) return loot;
  engine::Log::error(prefab->source() + ": not a loot (no loot kind)");
  copy->destroy();
  return nullptr;
}

Loot* LootManager::DropLoot(world::Square* square, const std::string& id, bool animation,
                            world::SeededRandom* random) {
  if (!square || square->Loot()) return nullptr;
  square->PlaceLoot(id);
  // PlaceLoot is given only the id, so the loot is read back from the square.
  Loot* loot = LootOn(*square);
  if (!animation || !loot) return loot;
  // Only animated drops get here, so a plain one takes no draw from the seeded source.
  LootHelper::ImproveLoot(loot, random);
  // The bounce takes the present position as its rest, so it must follow the placement.
  LootTween(*loot->object());
  PlayDropSound(*square, *loot);
  return loot;
}

// Gives trail drops the same fallback to a collectible of "Base" as a drop by rarity, but as an
// id, because the copy needs one before it can fly.
std::string LootManager::DropId(std::optional<world::RarityLevel> rarity, const std::string& environment,
                                world::SeededRandom* random) const {
  std::string id = LootId(rarity, environment, random);
  return id.empty() ? LootId(world::RarityLevel::COLLECTIBLE, kBase, random) : id;
}

void LootManager::DropLoot(world::Square* square, std::optional<world::RarityLevel> rarity,
                           const std::string& environment, bool animation, world::SeededRandom* random) {
  if (!square || square->Loot()) return;
  const std::string id = LootId(rarity, environment, random);
  if (!id.empty()) {
    DropLoot(square, id, animation, random);
    return;
  }
  // With nothing to draw, once a collectible of "Base", animated. A seeded drop (stage
  // generation) keeps its source and its flag, so the same seeds still give the same stage.
  const std::string collectible = LootId(world::RarityLevel::COLLECTIBLE, kBase, random);
  // Without a seeded source the collectible is animated whatever the caller asked, and so it also
  // gets the level draw.
  if (!collectible.empty()) DropLoot(square, collectible, random ? animation : true, random);
}

world::InGameEntity* LootManager::DropLoot(const std::string& id, world::Square* square, bool animation,
                                           world::SeededRandom* random) {
  Loot* loot = DropLoot(square, id, animation, random);
  return loot ? loot->Entity() : nullptr;
}

void LootManager::DropLootByRarity(world::Square* square, std::optional<world::RarityLevel> rarity,
                                   const std::string& env, bool animation, world::SeededRandom* random) {
  DropLoot(square, rarity, env, animation, random);
}

// Unlike a drop by id, this never raises the loot's level, animated or not.
void LootManager::DropCreatedLoot(world::Square* square, world::InGameEntity* loot, bool animation) {
  if (!square || !loot || square->Loot() || !square->Grid()) return;
  if (animation) loot->SetSortingLayerOrder(1);
  if (!square->Grid()->PlaceInGameEntity(square, loot)) return;
  Loot* kind = LootOf(loot->object());
  // Cleared only once the placement has succeeded, so a refused loot keeps its value.
  if (kind) kind->SetPickedFrom(nullptr);
  if (!animation) return;
  LootTween(*loot->object());
  if (kind) PlayDropSound(*square, *kind);
}

// False when there is no hero or he stands on no square, so drops are then silent.
bool LootManager::OnHeroGrid(const world::Square& square) {
  world::InGameEntity* hero = world::GameContext::instance().Hero();
  const world::Square* heroSquare = hero ? hero->CurrentSquare() : nullptr;
  return heroSquare && heroSquare->Grid() == square.Grid();
}

void LootManager::LootTween(engine::Object& object) {
  // The position at the call becomes the end of the bounce, so the object must already lie at
  // rest. From a y of 2 it jumps to 3 and returns to 2.
  const engine::Vec3 rest = object.localPosition;
  object.localPosition.y += 1;
  engine::tweens().moveLocal(object, rest, 0.6f).ease(engine::Ease::OutBounce);
}

void LootManager::PlayDropSound(const world::Square& square, const Loot& loot) {
  if (!OnHeroGrid(square)) return;
  auto* sound = services::SoundManager::instance;
  if (!sound) return;
  const auto* special = loot.object()->getComponent<DropSpecialSound>();
  // A special sound wins if it is set; otherwise the default comes from the current instance,
  // because this method is static. With neither, nothing plays.
  const engine::ClipRef* clip = special && special->DropSound() ? &special->DropSound() : nullptr;
  if (!clip && instance) clip = &instance->defaultDropSound;
  if (clip && *clip) sound->PlayRandomizedSingle(clip->clip);
}

// --- flying drops

Loot* LootManager::DropLootWithTrail(engine::Vec3 origin, world::Square* square, const std::string& id,
                                     engine::Color colour) {
  if (!square || square->Loot() || square->IsReservedForALoot()) return nullptr;
  world::TemplatePtr prefab = GameObject(id);
  if (!prefab) return nullptr;
  engine::Object* flying = prefab->instantiate();
  Loot* loot = LootOf(flying);
  if (!loot) {
    engine::Log::error(prefab->source() + ": not a loot (no loot kind)");
    flying->destroy();
    return nullptr;
  }
  flying->setWorldPosition(origin);
  for (auto* renderer : flying->getComponentsInChildren<engine::SpriteRenderer>()) renderer->sortingLayerName = "TopUI";
  AddStars(*flying, *loot, colour);
  auto* flight = flying->addComponent<JetpackParabolicAnimation>();
  flight->targetSquare = square;
  flight->lootId = id;
  flight->InitializeJetPackSequence();
  return loot;
}

Loot* LootManager::DropLootWithTrail(engine::Vec3 origin, world::Square* square,
                                     std::optional<world::RarityLevel> rarity, const std::string& environment) {
  if (!square || square->Loot()) return nullptr;
  // The null source makes the draw use the engine's random. A reserved square is refused only in
  // the call below, after the id has been drawn.
  const std::string id = DropId(rarity, environment, nullptr);
  if (id.empty()) return nullptr;
  return DropLootWithTrail(origin, square, id, kRarityStars);
}

void LootManager::AddStars(engine::Object& flying, const Loot& loot, engine::Color colour) {
  if (starsParticlesPrefab.empty()) return;
  auto prefab = engine::Resources::loadTemplate(starsParticlesPrefab);
  if (!prefab) return;
  engine::Object* stars = prefab->instantiate(&flying);
  stars->localPosition = {0, 0, 0};
  stars->localScale = {0.6f, 0.6f, 0.6f};
  // The marker colour is opaque black, so black stars cannot be asked for: they take the rarity
  // colour, and stay black only when there is no RarityColor instance.
  if (colour == kRarityStars && RarityColor::instance) colour = RarityColor::instance->Color(loot.Rarity());
  for (auto* particles : stars->getComponentsInChildren<engine::ParticleSystem>(true)) particles->startColor = colour;
}

}  // namespace loot
