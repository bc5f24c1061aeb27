#pragma once
#include <cstdint>
#include <string>

namespace world {

// One part of a cycle's plan: an environment and how many stages it lasts.
struct EnvironmentPart {
  std::string environmentId;
  int32_t duration = 0;

  bool operator==(const EnvironmentPart&) const = default;
};

}  // namespace world
