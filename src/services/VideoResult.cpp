/*
 * Maps the outcome of a video to a log level, with nothing logged for a finished one.
 */
#include "services/VideoResult.h"

#include "engine/base/Log.h"

namespace services {

void LogVideoResult(engine::ShowResult result) {
  // Without a default case, compilers can warn about an unhandled result.
  switch (result) {
    case engine::ShowResult::Failed: engine::Log::error("Video failed to show"); break;
    case engine::ShowResult::Skipped: engine::Log::warning("Video was skipped - Do NOT reward the player"); break;
    case engine::ShowResult::Finished: break;
  }
}

}  // namespace services
