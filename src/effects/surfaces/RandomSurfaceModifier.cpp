/*
 * Scatters surfaces over free squares, either at once through DefaultEffect or later as a weighted
 * action of a computer character. The three action handlers go through Propose, whose callback
 * runs the same DefaultEffect, so both ways share one rule for success and payment. Rain does the
 * placing, and its count decides whether CheckItem and CheckSpell run.
 */
#include "effects/surfaces/RandomSurfaceModifier.h"

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "engine/time/Random.h"
#include "services/Lang.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

const EffectHandlers& RandomSurfaceModifier::Handlers() const {
  // Built once and shared by all instances, so it holds member functions and no object state; the
  // entries come on top of those of Effect.
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"RunicUpgrade", EffectHandlers::of(&RandomSurfaceModifier::RunicUpgrade)},
                                     {"AttackAction", EffectHandlers::of(&RandomSurfaceModifier::AttackAction)},
                                     {"DefenseAction", EffectHandlers::of(&RandomSurfaceModifier::DefenseAction)},
                                     {"BoringAction", EffectHandlers::of(&RandomSurfaceModifier::BoringAction)}});
  return table;
}

bool RandomSurfaceModifier::DefaultEffect(world::EventArgs*) {
  if (!EffectRules::Owner(*object()) || numSquares <= 0) return false;
  // Leaves before the two checks below, so a rain that placed nothing costs nothing.
  if (Rain() == 0) return false;
  CheckItem();
  CheckSpell();
  return true;
}

int RandomSurfaceModifier::Rain() {
  world::InGameEntity* owner = EffectRules::Owner(*object());
  world::GridWorld* board = owner && owner->CurrentSquare() ? owner->CurrentSquare()->Grid() : nullptr;
  if (!board) return 0;
  int placed = 0;
  // One try per surface: a template that never lands must not keep the rain going.
  for (int attempt = 0; attempt < numSquares; ++attempt) {
    // Asked again on each try, so the draw follows the board as the last placing left it.
    const auto free = board->FreeSquares();
    if (free.empty()) break;
    world::Square* square = free[engine::Random::shared().range(0, static_cast<int>(free.size()))];
    if (board->PlaceSurface(square, surfaceId)) ++placed;
  }
  return placed;
}

bool RandomSurfaceModifier::RunicUpgrade() {
  numSquares += runicValue;
  return true;
}

bool RandomSurfaceModifier::Propose(turn::WeightedActionList* list, int priority) {
  // Goes on only when the draw gives 0, out of 0, 1 and 2, so about one turn in three gets the
  // proposal.
  if (!EffectRules::Owner(*object()) || engine::Random::shared().range(0, 3) != 0) return false;
  return EffectRules::Propose(list, priority, [this] { return DefaultEffect(nullptr); });
}

bool RandomSurfaceModifier::AttackAction(turn::WeightedActionList* list, world::InGameEntity*, world::InGameEntity*) {
  return Propose(list, 25);
}

bool RandomSurfaceModifier::DefenseAction(turn::WeightedActionList* list) { return Propose(list, 75); }

bool RandomSurfaceModifier::BoringAction(turn::WeightedActionList* list, world::InGameEntity*) {
  return Propose(list, 25);
}

std::string RandomSurfaceModifier::EffectDescription() {
  return services::Lang::Str("rain_crushed_blobs_effect", {std::to_string(numSquares)});
}

std::string RandomSurfaceModifier::RunicUpgradeDescription() {
  // With 2 squares and a rune worth 1, the text is given the pair 2 and 3, matching what
  // RunicUpgrade would do.
  return services::Lang::Str("rain_crushed_blobs_effect", {EffectText::RuneNumber(numSquares, numSquares + runicValue)});
}

}  // namespace effects
