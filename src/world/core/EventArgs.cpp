/*
 * Implements the checked reads of an event's arguments. Each goes through at(), which logs a
 * missing position, and then tests the stored type, logging a mismatch; either way the caller gets
 * none instead of an exception.
 */
#include "world/core/EventArgs.h"

#include "engine/base/Log.h"

namespace world {

namespace {
template <class V>
std::optional<V> plain(const EventValue* value) {
  if (!value) return std::nullopt;
  // The type must match exactly, with no conversion: a stored int 3 read through number() is a
  // mismatch.
  if (auto* v = std::get_if<V>(value)) return *v;
  return std::nullopt;
}
}  // namespace

const EventValue* EventArgs::at(std::size_t index, const char* expected) const {
  if (index < values_.size()) return &values_[index];
  engine::Log::error("Event argument " + std::to_string(index) + " is missing (expected " + expected + ")");
  return nullptr;
}

void EventArgs::mismatch(std::size_t index, const char* expected) {
  engine::Log::error("Event argument " + std::to_string(index) + " is not " + expected);
}

std::shared_ptr<EventCarrier> EventArgs::carrier(std::size_t index) const {
  auto value = plain<std::shared_ptr<EventCarrier>>(at(index, "a carrier"));
  // A missing position was already logged by at(), so the range test keeps it from being reported
  // twice. A stored null carrier has the right type and returns null without a log.
  if (!value && index < values_.size()) mismatch(index, "a carrier");
  return value.value_or(nullptr);
}

engine::Object* EventArgs::object(std::size_t index) const {
  const EventValue* value = at(index, "an object");
  if (!value) return nullptr;
  if (auto* o = std::get_if<engine::Handle<engine::Object>>(value)) return o->get();
  // A component that no longer exists gives null without a log, since the argument's type was
  // right.
  if (auto* c = std::get_if<engine::Handle<engine::Component>>(value)) return c->get() ? c->get()->object() : nullptr;
  mismatch(index, "an object");
  return nullptr;
}

#define UPWARD_PLAIN_READ(name, type, label)                   \
  std::optional<type> EventArgs::name(std::size_t index) const { \
    auto value = plain<type>(at(index, label));                  \
    if (!value && index < values_.size()) mismatch(index, label); \
    return value;                                                \
  }

UPWARD_PLAIN_READ(integer, int, "an integer")
UPWARD_PLAIN_READ(boolean, bool, "a boolean")
UPWARD_PLAIN_READ(number, float, "a number")
UPWARD_PLAIN_READ(string, std::string, "a string")
UPWARD_PLAIN_READ(vector, engine::Vec3, "a position")
#undef UPWARD_PLAIN_READ

std::optional<engine::InstanceId> EventArgs::instanceId(std::size_t index) const {
  auto value = plain<InstanceIdArg>(at(index, "an instance id"));
  // Ids travel wrapped in InstanceIdArg, so a plain integer at this position is refused.
  if (!value && index < values_.size()) mismatch(index, "an instance id");
  return value ? std::optional<engine::InstanceId>(value->id) : std::nullopt;
}

}  // namespace world
