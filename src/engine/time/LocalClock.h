#pragma once
#include <cstdint>
#include <optional>

namespace engine {

// The device's local date and time as 100-nanosecond ticks since 0001-01-01 00:00 local time,
// the form the save files keep it in.
class LocalClock {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;

  static std::int64_t nowTicks();
  // Replaces the clock (tests); none restores the device's.
  static void set(std::optional<std::int64_t> ticks);
};

// The device can reach the internet. The local services need none, so it says yes unless a
// test says otherwise.
class Reachability {
 public:
  static bool internetReachable();
  static void set(std::optional<bool> reachable);
};

}  // namespace engine
