/*
 * Turns the authored JSON of a condition into a shared, immutable object. Shared brings both
 * authored forms to one object form, looks its type up in the factory table, and builds the
 * condition only the first time those settings are seen. from_json puts the result into the
 * reference that templates hold.
 */
#include "loot/selection/SquareSelectorCondition.h"

#include <functional>
#include <map>

#include "engine/base/Log.h"
#include "loot/selection/SquareSelectorConditions.h"

namespace loot {

namespace {

using Factory = std::function<std::shared_ptr<SquareSelectorCondition>(const nlohmann::json&)>;

template <class C>
Factory Plain() {
  return [](const nlohmann::json&) { return std::make_shared<C>(); };
}

template <class C>
Factory OnlyAdjacent() {
  return [](const nlohmann::json& j) {
    auto condition = std::make_shared<C>();
    // A missing setting means false, so corner and distant squares are not ruled out by default.
    condition->onlyAdjacentSquares = j.value("onlyAdjacentSquares", false);
    return condition;
  };
}

const std::map<std::string, Factory>& Factories() {
  static const std::map<std::string, Factory> factories{
      {"BowSquareSelector", Plain<BowSquareSelector>()},
      {"CharacterSquareSelector",
       [](const nlohmann::json& j) {
         auto condition = std::make_shared<CharacterSquareSelector>();
         condition->canSelectActor = j.value("canSelectActor", false);
         return condition;
       }},
      {"DiagonalSquareSelector", Plain<DiagonalSquareSelector>()},
      {"FireBallSquareSelector", Plain<FireBallSquareSelector>()},
      {"FireBowSquareSelector", Plain<FireBowSquareSelector>()},
      {"FreeSquareSelector", OnlyAdjacent<FreeSquareSelector>()},
      {"InflammableSquareSelector", OnlyAdjacent<InflammableSquareSelector>()},
      {"LightningSquareSelector", Plain<LightningSquareSelector>()},
      {"MowSquareSelector", Plain<MowSquareSelector>()},
      {"SpearSquareSelector", Plain<SpearSquareSelector>()},
      {"UnlockableSquareSelector", OnlyAdjacent<UnlockableSquareSelector>()},
      {"WalkableSquareSelector", OnlyAdjacent<WalkableSquareSelector>()},
  };
  return factories;
}

}  // namespace

std::shared_ptr<const SquareSelectorCondition> SquareSelectorCondition::Shared(const nlohmann::json& authored) {
  // The plain name "BowSquareSelector" becomes {"type": "BowSquareSelector"}, so both ways of
  // writing it lead to the same cache key.
  const nlohmann::json settings = authored.is_string() ? nlohmann::json{{"type", authored}} : authored;
  const std::string type = settings.is_object() ? settings.value("type", "") : "";
  auto factory = Factories().find(type);
  // Input that is neither a string nor an object, or has no type, arrives here with an empty name.
  // Returning before the cache is touched means no null entry is stored and each further attempt
  // logs again.
  if (factory == Factories().end()) {
    engine::Log::error("Unknown square selector condition: " + authored.dump());
    return nullptr;
  }
  // Authored alike, shared alike: the conditions keep no state.
  static std::map<std::string, std::shared_ptr<const SquareSelectorCondition>> shared;
  // The key is the dumped text, in which nlohmann::json sorts object keys, so the authored order
  // is irrelevant. A default written out still makes a separate entry from one left out.
  auto& condition = shared[settings.dump()];
  if (!condition) condition = factory->second(settings);
  return condition;
}

void from_json(const nlohmann::json& j, SquareSelectorConditionRef& ref) {
  // An unknown class leaves the reference null, and SquareSelector::Passes then refuses every
  // square.
  ref.condition = SquareSelectorCondition::Shared(j);
}

}  // namespace loot
