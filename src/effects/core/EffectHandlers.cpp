/*
 * Holds the event tables of the effect classes and words their content errors. A derived class
 * builds its table from its base's, and a lookup then needs only the one merged map.
 */
#include "effects/core/EffectHandlers.h"

#include "effects/core/Effect.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/base/Log.h"

namespace effects {

// The parts join into one line, such as: Content error: RandomEffect on Chest answering
// "BoringAction" expects 2 arguments, got 0.
void ReportArgumentError(const Effect& effect, const std::string& eventId, const std::string& problem) {
  std::string name = engine::ComponentRegistry::instance().nameOf(effect);
  std::string where = effect.object() ? " on " + effect.object()->name : "";
  engine::Log::error("Content error: " + (name.empty() ? std::string("an effect") : name) + where + " answering \"" +
                     eventId + "\" " + problem);
}

EffectHandlers::EffectHandlers(const EffectHandlers& base, std::initializer_list<Entry> own) : handlers_(base.handlers_) {
  for (const auto& [eventId, handler] : own) handlers_[eventId] = handler;
}

// The pointer leads into this table's map, so it is good only while the table lives; null means
// the class has no handler for the event.
const EffectHandler* EffectHandlers::find(const std::string& eventId) const {
  auto it = handlers_.find(eventId);
  return it == handlers_.end() ? nullptr : &it->second;
}

// Only ever clears `fits`, so one call per parameter can share the flag and each unreadable
// argument gets its own log line before the handler is given up.
void EffectHandlers::CheckFits(const Effect& effect, const std::string& eventId, std::size_t index, const char* kind,
                               bool read, bool& fits) {
  if (read) return;
  ReportArgumentError(effect, eventId, "with argument " + std::to_string(index) + " that is not " + kind);
  fits = false;
}

}  // namespace effects
