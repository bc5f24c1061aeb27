#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/time/Routine.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
}

namespace turn {

// Keeps the peace: whoever it sees strike someone who is no creature, or destroy an element,
// is arrested, that is hunted from then on. Each culprit is called out once.
class Guard : public world::GameComponent {
 public:
  // The wait between the alarm and the culprit's portrait over the guard.
  static constexpr double kDelaySeconds = 1.5;

  engine::ClipRef sound;
  std::string icon;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  bool Pursues(const world::InGameEntity* character) const;

  static void describeFields(engine::Fields<Guard>& f) { f.add("sound", &Guard::sound).add("icon", &Guard::icon); }

 private:
  void Battle(world::InGameEntity* attacker, world::InGameEntity* defender);
  void ElementDestroyed(world::InGameEntity* destroyer, world::InGameEntity* element);
  // Neither is missing, neither is the guard, and the culprit is not pursued yet.
  bool Concerns(world::InGameEntity* culprit, world::InGameEntity* other) const;
  bool SeesEither(world::InGameEntity* a, world::InGameEntity* b) const;
  void Arrest(world::InGameEntity* target);
  engine::Routine CallOut(engine::Handle<world::InGameEntity> target);

  std::vector<engine::Handle<world::InGameEntity>> targets_;
};

}  // namespace turn
