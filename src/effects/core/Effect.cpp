/*
 * Filters events by name and finds the answer in the table that the virtual Handlers returns. A
 * subclass therefore adds a handler through its table and leaves OnEvent alone.
 */
#include "effects/core/Effect.h"

#include <algorithm>

#include "effects/core/EffectRules.h"

namespace effects {

bool Effect::Listens(const std::string& eventId) const {
  return std::find(listenEvents.begin(), listenEvents.end(), eventId) != listenEvents.end();
}

bool Effect::OnEvent(const std::string& eventId, world::EventArgs* args) {
  // A rune reaches only the components its level names, so it needs no listing.
  if (eventId != "RunicUpgrade" && !Listens(eventId)) return false;
  // The handler's own answer is returned: a false from it does not fall through to DefaultEffect.
  if (const EffectHandler* handler = Handlers().find(eventId)) return (*handler)(*this, eventId, args);
  return DefaultEffect(args);
}

bool Effect::DefaultEffect(world::EventArgs*) { return false; }

void Effect::CheckItem() { EffectRules::ConsumeItem(*object()); }

void Effect::CheckSpell() { EffectRules::PaySpell(*object()); }

const EffectHandlers& Effect::Handlers() const { return NoHandlers(); }

const EffectHandlers& Effect::NoHandlers() {
  // Static because a reference to it is returned: one empty table serves every class without
  // handlers.
  static const EffectHandlers none;
  return none;
}

}  // namespace effects
