#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace loot {

// Which squares an aimed action may choose. A condition holds only its settings and no
// state, so one shared instance serves every selector and sender that names it.
class SquareSelectorCondition {
 public:
  virtual ~SquareSelectorCondition() = default;
  virtual std::string SelectorDescription() const { return ""; }
  virtual bool IsSelectable(world::InGameEntity* actor, world::Square* square) const = 0;

  // The shared condition authored as a class name, or as an object with "type" and settings;
  // null, with a logged error, for an unknown class.
  static std::shared_ptr<const SquareSelectorCondition> Shared(const nlohmann::json& authored);
};

// A template's reference to its shared condition.
struct SquareSelectorConditionRef {
  std::shared_ptr<const SquareSelectorCondition> condition;
  const SquareSelectorCondition* get() const { return condition.get(); }
  explicit operator bool() const { return condition != nullptr; }
};
void from_json(const nlohmann::json& j, SquareSelectorConditionRef& ref);

}  // namespace loot
