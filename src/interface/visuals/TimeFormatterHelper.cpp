#include "interface/visuals/TimeFormatterHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace interface {

namespace {

std::string TwoDigits(long long a, long long b) {
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld", a, b);
  return text;
}

std::string TwoDigits(long long a, long long b, long long c) {
  char text[72];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", a, b, c);
  return text;
}

}  // namespace

std::string TimeFormatterHelper::FormatTime(float seconds) {
  const double t = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
  // Whole milliseconds, to the nearest: 1.29 shows 29 hundredths, not 28.
  long long ms = std::llround(t * 1000.0);
  if (t < 60) {
    // Just under a minute must not round up to a whole minute shown as "00:00".
    ms = std::min(ms, 59999LL);
    return TwoDigits(ms / 1000 % 60, ms % 1000 / 10);
  }
  if (t == 60) return "60:00";
  if (t < 3600) {
    ms = std::min(ms, 3599999LL);
    return TwoDigits(ms / 60000, ms / 1000 % 60, ms % 1000 / 10);
  }
  const long long totalSeconds = ms / 1000;
  return TwoDigits(totalSeconds / 3600, totalSeconds / 60 % 60, totalSeconds % 60);
}

}  // namespace interface
