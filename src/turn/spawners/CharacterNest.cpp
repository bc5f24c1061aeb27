/*
 * Releases young around a nest at turn ends until the size drawn at awake is reached. Each one is
 * spawned, improved, made an ally of the nest and only then announced as arrived.
 */
#include "turn/spawners/CharacterNest.h"

#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "turn/spawners/SpawnerHelper.h"
#include "world/GameContext.h"
#include "world/RandomHelper.h"
#include "world/board/InGameEntity.h"
#include "world/registry/BoardVisibility.h"

namespace turn {

void CharacterNest::awake() {
  // The upper bound is excluded, so the + 1 lets the maximum be drawn: 5 to 12 by default.
  charactersInNest = engine::Random::shared().range(minCharactersInNest, maxCharactersInNest + 1);
}

bool CharacterNest::OnEvent(const std::string& eventId, world::EventArgs*) {
  // The size is checked once per brood, not per young: at 11 of 12, a brood of two ends at 13.
  if (eventId != "TurnEnd" || numCharactersSpawned >= charactersInNest) return false;
  return ReleaseBrood();
}

bool CharacterNest::ReleaseBrood() {
  auto* nest = object()->getComponent<world::InGameEntity>();
  if (!nest) return false;
  const int count = world::RandomHelper::Choose(probability);
  bool released = false;
  // ReleaseOne stands left of the || so that it runs every time; the other way round, the first
  // success would skip the rest.
  for (int i = 0; i < count; ++i) released = ReleaseOne(*nest) || released;
  return released;
}

bool CharacterNest::ReleaseOne(world::InGameEntity& nest) {
  // Searched again for each young, since the one before may have taken a square.
  world::Square* square = SpawnerHelper::DrawSquare(nest.WalkableAdjacentSquares());
  if (!square) return false;
  const std::string id = SpawnerHelper::DrawId(characterIds);
  world::InGameEntity* young = world::GameContext::instance().Spawn(id, square);
  if (!young) return false;
  if (sound && world::IsOnHeroBoard(nest.CurrentSquare())) world::GameContext::instance().PlaySingle(sound);
  RaiseYoung(nest, *young);
  ++numCharactersSpawned;
  ++stopLoot;
  return true;
}

void CharacterNest::RaiseYoung(world::InGameEntity& nest, world::InGameEntity& young) {
  SpawnerHelper::Improve(young);
  // The counter goes up only after this call, so it holds the number released earlier: it is 6 for
  // the seventh young, the first to lose its dropper.
  if (stopLoot >= kReleasedWithLoot)
    if (auto* dropper = young.object()->getComponentByClassName("RandomLootDropper")) dropper->destroy();
  nest.FireEvent("AddAlly", world::EventArgs(&young));
  SpawnerHelper::Arrive(young);
}

}  // namespace turn
