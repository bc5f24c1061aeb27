#pragma once
#include <string>

namespace world {

class InGameEntity;

// A designer's test on one board object. One shared instance per kind, found by name.
class SimpleCondition {
 public:
  virtual ~SimpleCondition() = default;
  virtual bool IsValid(InGameEntity* entity) const = 0;

  // The shared condition of that class; null, with a logged error, for an unknown name.
  static const SimpleCondition* Named(const std::string& className);
};

// The entity's bearer exists and its health is at most the entity's runic level.
class SimpleActorHPLessOrEqualLevel : public SimpleCondition {
 public:
  bool IsValid(InGameEntity* entity) const override;
};

}  // namespace world
