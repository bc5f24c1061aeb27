#pragma once
#include "engine/platform/AdsService.h"

namespace services {

// A watched video's reward comes this long after its end.
constexpr double kVideoRewardDelaySeconds = 0.1;

// Logs a rewarded video that gives nothing: an error when it failed, a warning when skipped.
void LogVideoResult(engine::ShowResult result);

}  // namespace services
