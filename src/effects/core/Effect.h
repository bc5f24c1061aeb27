#pragma once
#include <string>
#include <vector>

#include "effects/core/EffectHandlers.h"
#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace effects {

// Base of the rules that loot, characters and elements carry. An effect hears the events its
// template lists, and "RunicUpgrade" always; each goes to the handler of its class's table
// named like the event, else to DefaultEffect with the raw arguments.
class Effect : public world::GameComponent {
 public:
  std::vector<std::string> listenEvents;

  const std::vector<std::string>& EventsListened() const { return listenEvents; }
  bool Listens(const std::string& eventId) const;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  // The answer to a listened event that has no handler.
  virtual bool DefaultEffect(world::EventArgs* args);

  // Consumes the item on this object, once the effect took place.
  void CheckItem();
  // Pays the spell on this object, once the effect took place.
  void CheckSpell();

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("listenEvents", &Effect::listenEvents);
  }

 protected:
  // The class's handlers; a family returns a static table that extends its base's.
  virtual const EffectHandlers& Handlers() const;
  static const EffectHandlers& NoHandlers();
};

}  // namespace effects
