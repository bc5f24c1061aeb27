#include "effects/summons/RandomTeleportation.h"

#include <algorithm>

#include "effects/core/EffectRules.h"
#include "effects/summons/Footprint.h"
#include "effects/summons/Arrival.h"
#include "engine/time/Random.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

bool RandomTeleportation::DefaultEffect(world::EventArgs*) {
  world::InGameEntity* bearer = EffectRules::OwnerOrSelf(*object());
  world::Square* from = bearer ? bearer->CurrentSquare() : nullptr;
  world::GridWorld* board = from ? from->Grid() : nullptr;
  if (!board) return false;
  auto landings = Footprint::Landings(*board, bearer->Size(), bearer);
  // Staying put is no teleport.
  std::erase(landings, from);
  if (landings.empty()) return false;
  world::Square* landing = landings[engine::Random::shared().range(0, static_cast<int>(landings.size()))];
  if (!board->PlaceInGameEntity(landing, bearer)) return false;
  const auto bottom = bearer->BottomSquares();
  if (!bottom.empty()) bearer->SetSortingLayerOrder(10 * bottom.front()->RowIndex());
  Arrival::Arrive(*bearer);
  return true;
}

}  // namespace effects
