#pragma once
#include <vector>

#include <nlohmann/json.hpp>

namespace world {
class InGameEntity;
class SimpleCondition;
}  // namespace world

namespace effects {

// One designer's condition of a template, named by its class ("SimpleActorHPLessOrEqualLevel").
struct SimpleConditionRef {
  const world::SimpleCondition* condition = nullptr;
};

// An unknown name is logged when the template is read, and never holds.
void from_json(const nlohmann::json& j, SimpleConditionRef& ref);

// Whether every condition holds for the entity; an empty list always does.
bool AllValid(const std::vector<SimpleConditionRef>& conditions, world::InGameEntity* entity);

}  // namespace effects
