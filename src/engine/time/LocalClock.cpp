/*
 * Computes local time as ticks and answers whether the internet is reachable, with a process-wide
 * override winning in both cases.
 */
#include "engine/time/LocalClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
std::optional<std::int64_t> fixedTicks;
std::optional<bool> fixedReachable;
}  // namespace

std::int64_t LocalClock::nowTicks() {
  // A fixed value is returned as it stands, with no zone offset added, so it has to be local time
  // already.
  if (fixedTicks) return *fixedTicks;
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  // Nanoseconds divided by 100 are ticks. tm_gmtoff is in seconds east of UTC, so at UTC+1 this
  // adds 3600 * 10,000,000 ticks.
  return kUnixEpochTicks + sinceEpoch / 100 + std::int64_t(local.tm_gmtoff) * kTicksPerSecond;
}

void LocalClock::set(std::optional<std::int64_t> ticks) { fixedTicks = ticks; }

bool Reachability::internetReachable() { return fixedReachable.value_or(true); }

void Reachability::set(std::optional<bool> reachable) { fixedReachable = reachable; }

}  // namespace engine
