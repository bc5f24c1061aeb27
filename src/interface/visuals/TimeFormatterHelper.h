#pragma once
#include <string>

namespace interface {

// Durations as the screens show them: seconds and hundredths under a minute, then minutes,
// seconds and hundredths, and from an hour on hours, minutes and seconds.
struct TimeFormatterHelper {
  static std::string FormatTime(float seconds);
};

}  // namespace interface
