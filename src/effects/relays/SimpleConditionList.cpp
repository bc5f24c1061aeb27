#include "effects/relays/SimpleConditionList.h"

#include <algorithm>

#include "world/health/SimpleCondition.h"

namespace effects {

void from_json(const nlohmann::json& j, SimpleConditionRef& ref) {
  ref.condition = world::SimpleCondition::Named(j.get<std::string>());
}

bool AllValid(const std::vector<SimpleConditionRef>& conditions, world::InGameEntity* entity) {
  return std::all_of(conditions.begin(), conditions.end(),
                     [entity](const SimpleConditionRef& ref) { return ref.condition && ref.condition->IsValid(entity); });
}

}  // namespace effects
