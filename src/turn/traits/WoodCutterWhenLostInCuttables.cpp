/*
 * On "Spawn", weighs the adjacent squares that hold something cuttable against the empty ones and,
 * if the draw favours the former, offers the bearer an axe. The axe is a fresh copy of a loot
 * template, handed over through a "ReplaceWeapon" event.
 */
#include "turn/traits/WoodCutterWhenLostInCuttables.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "engine/objects/Template.h"
#include "turn/traits/TraitHelpers.h"
#include "world/GameContext.h"
#include "world/RandomHelper.h"
#include "world/board/BoardRoles.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/level/StageSources.h"

namespace turn {

namespace {
// The first stage an axe may come with.
constexpr int kFirstStage = 3;
}  // namespace

bool WoodCutterWhenLostInCuttables::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId == "Spawn") MaybeTakeAnAxe();
  return false;
}

void WoodCutterWhenLostInCuttables::MaybeTakeAnAxe() {
  auto& game = world::GameContext::instance();
  world::InGameEntity* self = TraitHelpers::Self(*object());
  // These cases leave before the draw, so they take nothing from the level's random source.
  if (!self || game.StageNumber() < kFirstStage || self == game.Hero() || !self->CurrentSquare()) return;
  float empty = 0, cuttable = 0;
  // A square holding any other element counts for neither side. Two empty squares, one cuttable
  // and one other give weights 2 and 1, a chance of one in three.
  for (world::Square* side : self->CurrentSquare()->AdjacentSquares()) {
    world::InGameEntity* element = side->Element();
    if (!element) ++empty;
    else if (element->object()->getComponent<world::CuttableRole>()) ++cuttable;
  }
  // The result is an index into the weights, so cuttable must stay second for 1 to mean an axe.
  if (world::RandomHelper::Choose({empty, cuttable}, &world::LevelGenerationSource()) == 1) TakeAnAxe();
}

void WoodCutterWhenLostInCuttables::TakeAnAxe() {
  auto prefab = world::GameContext::instance().LootTemplate(kAxeId);
  // The template is also null when no LootDrops is registered, as GameContext::LootTemplate then
  // returns none.
  if (!prefab) {
    engine::Log::error(std::string("Impossible de charger ") + kAxeId);
    return;
  }
  engine::Object* copy = prefab->instantiate();
  auto* axe = copy ? copy->getComponent<world::InGameEntity>() : nullptr;
  world::InGameEntity* self = TraitHelpers::Self(*object());
  if (axe) self->FireEvent("ReplaceWeapon", world::EventArgs(axe));
  // A character with no hands for it leaves no stray axe behind: a taken one is stowed on it.
  if (copy && !copy->parent()) copy->destroy();
}

}  // namespace turn
