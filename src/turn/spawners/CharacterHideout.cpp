/*
 * Adds the release of a hidden character to the actions proposed when loot is dropped, and carries
 * it out if that action is called.
 */
#include "turn/spawners/CharacterHideout.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "turn/ai/WeightedActionList.h"
#include "turn/spawners/SpawnerHelper.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/board/SquareHelper.h"

namespace turn {

bool CharacterHideout::OnEvent(const std::string& eventId, world::EventArgs* args) {
  // With no ids there is nothing to propose, so ReleaseCharacter reached through a proposal was
  // offered with a list to draw from.
  if (eventId != "DropLootAction" || !args || characterIds.empty()) return false;
  if (auto* proposals = args->get<WeightedActionList>(0))
    proposals->Add({actionWeight, [this] { return ReleaseCharacter(); }});
  return false;
}

bool CharacterHideout::ReleaseCharacter() {
  auto* hideout = object()->getComponent<world::InGameEntity>();
  if (!hideout) return false;
  const std::string id = SpawnerHelper::DrawId(characterIds);
  std::vector<world::Square*> squares = hideout->CurrentSquares();
  if (squares.empty()) return false;
  // Shuffling first makes the first free square found a random one among the free squares; when
  // all are occupied, nobody comes out.
  world::SquareHelper::ShuffleSquares(squares);
  // Whoever crushed the hideout may stand on it: the newcomer never takes their place.
  auto free = std::find_if(squares.begin(), squares.end(), [](world::Square* s) { return !s->Character(); });
  return free != squares.end() && SpawnerHelper::Release(id, *free) != nullptr;
}

}  // namespace turn
