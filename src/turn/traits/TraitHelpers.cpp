/*
 * Shared steps for the traits: finding the bearer's entity, getting or adding its walk goal, and
 * showing a speech bubble.
 */
#include "turn/traits/TraitHelpers.h"

#include <optional>

#include "engine/objects/Object.h"
#include "turn/ai/GoToGoal.h"
#include "world/board/InGameEntity.h"
#include "world/registry/SpeechBubbleManager.h"

namespace turn {

world::InGameEntity* TraitHelpers::Self(const engine::Object& object) {
  return object.getComponent<world::InGameEntity>();
}

GoToGoal* TraitHelpers::WalkGoal(engine::Object& object, bool& added) {
  added = false;
  if (auto* goal = object.getComponent<GoToGoal>()) return goal;
  added = true;
  return object.addComponent<GoToGoal>();
}

void TraitHelpers::SpeakOver(world::InGameEntity* character, const std::string& icon) {
  auto* bubbles = world::SpeechBubbleManager::instance;
  // Callers may pass the result of Self unchecked, as Guard::CallOut does: a null character simply
  // shows no bubble.
  if (!bubbles || !character) return;
  // An empty icon is passed on as no sprite at all, not as a sprite with an empty name.
  std::optional<std::string> sprite;
  if (!icon.empty()) sprite = icon;
  bubbles->DisplayBubbleEvenForHero("SpeakBubble", character, engine::Color{1, 1, 1, 1}, sprite);
}

}  // namespace turn
