#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "effects/core/EffectArgument.h"
#include "world/core/EventArgs.h"

namespace effects {

class Effect;

// Calls one handler with the event's arguments; false (and a logged content error) when they
// do not fit its parameters.
using EffectHandler = std::function<bool(Effect&, const std::string& eventId, const world::EventArgs* args)>;

// A content error in the arguments an effect received, logged with the effect's class.
void ReportArgumentError(const Effect& effect, const std::string& eventId, const std::string& problem);

// The handlers of one effect class by event id: its base's, then its own (an own handler
// replaces the base's of the same id).
class EffectHandlers {
 public:
  using Entry = std::pair<std::string, EffectHandler>;

  EffectHandlers() = default;
  EffectHandlers(const EffectHandlers& base, std::initializer_list<Entry> own);

  const EffectHandler* find(const std::string& eventId) const;

  // A handler that reads each parameter from the argument at its position; an event without
  // an argument list fits only a handler without parameters.
  template <class Self, class... P>
  static EffectHandler of(bool (Self::*method)(P...)) {
    return [method](Effect& effect, const std::string& eventId, const world::EventArgs* args) -> bool {
      const std::size_t given = args ? args->size() : 0;
      if (given != sizeof...(P)) {
        ReportArgumentError(effect, eventId,
                            "expects " + std::to_string(sizeof...(P)) + " arguments, got " + std::to_string(given));
        return false;
      }
      return call(static_cast<Self&>(effect), method, eventId, args, std::index_sequence_for<P...>{});
    };
  }

 private:
  template <class Self, class... P, std::size_t... I>
  static bool call(Self& self, bool (Self::*method)(P...), const std::string& eventId, const world::EventArgs* args,
                   std::index_sequence<I...>) {
    if constexpr (sizeof...(P) == 0) {
      return (self.*method)();
    } else {
      std::tuple<std::optional<std::decay_t<P>>...> values{
          EffectArgument<std::decay_t<P>>::read(args->values()[I])...};
      bool fits = true;
      (CheckFits(self, eventId, I, EffectArgument<std::decay_t<P>>::kind, std::get<I>(values).has_value(), fits), ...);
      if (!fits) return false;
      return (self.*method)(*std::get<I>(values)...);
    }
  }
  static void CheckFits(const Effect& effect, const std::string& eventId, std::size_t index, const char* kind,
                        bool read, bool& fits);

  std::unordered_map<std::string, EffectHandler> handlers_;
};

}  // namespace effects
