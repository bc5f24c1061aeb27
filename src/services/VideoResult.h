#pragma once
#include "engine/platform/AdsService.h"

namespace services {

// Logs a rewarded video that gives nothing: an error when it failed, a warning when skipped.
void LogVideoResult(engine::ShowResult result);

}  // namespace services
