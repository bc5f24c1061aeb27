#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "world/core/GameComponent.h"
#include "world/health/ConditionSubjects.h"

namespace world {
class InGameEntity;
}

namespace turn {

// Remembers everyone who ever dealt its bearer a real blow, oldest first, and forgets them
// once they are gone.
class DamageSourcesMemorizer : public world::GameComponent, public world::DamageSourceMemory {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  bool IsMemorized(const world::InGameEntity* source) const override;
  std::vector<world::InGameEntity*> DamageSources() const;

  static void describeFields(engine::Fields<DamageSourcesMemorizer>&) {}

 private:
  void Remember(world::EventArgs* args);
  void ForgetTheGone();

  std::vector<engine::Handle<world::InGameEntity>> damageSources_;
};

}  // namespace turn
