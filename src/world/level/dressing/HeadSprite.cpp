/*
 * On creation, picks one character template with the run's level-generation source and shows its
 * portrait; on failure the authored sprite stays.
 */
#include "world/level/dressing/HeadSprite.h"

#include "engine/base/Log.h"
#include "engine/objects/Template.h"
#include "world/GameContext.h"
#include "world/RunSeed.h"
#include "world/level/dressing/DressingSprite.h"

namespace world {

void HeadSprite::awake() {
  RunSeed* seed = RunSeed::instance();
  if (!seed) return;  // outside a run (collections, tools) nothing is dressed
  const auto characters = GameContext::instance().AllCharacterTemplates();
  // Drawn before the empty check, so the number of calls on the shared source does not depend on
  // the registry.
  const int index = seed->RandomLevelGeneration().Next(0, static_cast<int>(characters.size()));
  if (characters.empty()) {
    engine::Log::error(DressedName(*this) + ": HeadSprite finds no character template; the authored sprite stays");
    return;
  }
  const auto& chosen = characters[index];
  auto portrait = chosen->field("Character", "portrait");
  // A character without a portrait is not redrawn, which keeps it at one draw per object.
  if (!portrait || !portrait->is_string() || portrait->get<std::string>().empty()) {
    engine::Log::error(DressedName(*this) + ": " + chosen->name() + " has no Character portrait for HeadSprite");
    return;
  }
  SetDressingSprite(*this, portrait->get<std::string>());
}

}  // namespace world
