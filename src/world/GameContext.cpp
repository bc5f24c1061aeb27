/*
 * Keeps the current game context and the two registered services, computer characters and loot
 * drops, that its calls are forwarded to. While a service is not registered, its calls do nothing
 * or return null. The pointers are not owned here, so a context or service must be withdrawn
 * before it is destroyed.
 */
#include "world/GameContext.h"

#include "world/board/BoardRoles.h"
#include "world/board/InGameEntity.h"

namespace world {

namespace {
// Stands in while no context is installed, so instance() can return a reference at any time.
GameContext nothing;
GameContext* installed = nullptr;
ComputerCharacters* characters = nullptr;
LootDrops* lootDrops = nullptr;
}  // namespace

InGameEntity* GameContext::Spawn(const std::string& id, Square* square) {
  // SpawnerHelper::Release takes the null given without a registry as a failed spawn and stops
  // there.
  return characters ? characters->Spawn(id, square) : nullptr;
}

void GameContext::DispatchToComputerCharacters(const std::string& eventId, EventArgs* args) {
  if (characters) characters->DispatchEvent(eventId, args);
}

int GameContext::Improve(InGameEntity* character, int power) {
  // A null character, one without an object and one without an ImprovableRole all yield 0.
  auto* improvable = character && character->object() ? character->object()->getComponent<ImprovableRole>() : nullptr;
  return improvable ? improvable->Improve(power) : 0;
}

std::shared_ptr<const engine::Template> GameContext::LootTemplate(const std::string& id) {
  return lootDrops ? lootDrops->LootTemplate(id) : nullptr;
}

InGameEntity* GameContext::DropLoot(const std::string& id, Square* square, bool animated, SeededRandom* random) {
  return lootDrops ? lootDrops->DropLoot(id, square, animated, random) : nullptr;
}

void GameContext::DropLootByRarity(Square* square, std::optional<RarityLevel> rarity, const std::string& env,
                                   bool animated, SeededRandom* random) {
  if (lootDrops) lootDrops->DropLootByRarity(square, rarity, env, animated, random);
}

LootDrops* LootDrops::registered() { return lootDrops; }

// A later registration replaces the earlier one; no list is kept.
void LootDrops::Register(LootDrops* registering) { lootDrops = registering; }

void LootDrops::Unregister(LootDrops* leaving) {
  // Only the current holder can clear the slot. If B registered after A, A's late Unregister
  // leaves B in place.
  if (lootDrops == leaving) lootDrops = nullptr;
}

ComputerCharacters* ComputerCharacters::registered() { return characters; }

void ComputerCharacters::Register(ComputerCharacters* registering) { characters = registering; }

void ComputerCharacters::Unregister(ComputerCharacters* leaving) {
  if (characters == leaving) characters = nullptr;
}

GameContext& GameContext::instance() { return installed ? *installed : nothing; }

// Passing null brings back the default context.
void GameContext::set(GameContext* context) { installed = context; }

// The previous context is saved before the new one is installed, so nested scopes unwind correctly
// when they end in reverse order. It may be null, which restores the default.
ScopedGameContext::ScopedGameContext(GameContext& context) : previous_(installed) { installed = &context; }

ScopedGameContext::~ScopedGameContext() { installed = previous_; }

}  // namespace world
