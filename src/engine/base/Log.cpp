/*
 * Routes each message either to the innermost live capture or to stderr. Captures form a stack
 * through previous_, so they must be destroyed in the reverse order of their creation.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogCapture* activeCapture = nullptr;
LogLevel minimumLevel = LogLevel::Info;

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::write(LogLevel level, const std::string& message) {
  if (activeCapture) {
    activeCapture->records_.push_back({level, message});
    // Returns before the level check, so with the minimum at Warning a capture still records an
    // info message.
    return;
  }
  // Relies on LogLevel listing its values from least to most severe.
  if (level < minimumLevel) return;
  std::fprintf(stderr, "[%s] %s\n", levelName(level), message.c_str());
}

void Log::setMinimumLevel(LogLevel level) { minimumLevel = level; }

LogCapture::LogCapture() : previous_(activeCapture) { activeCapture = this; }

LogCapture::~LogCapture() { activeCapture = previous_; }

bool LogCapture::contains(LogLevel level, const std::string& text) const {
  // The level must match exactly, and an empty text matches every message of that level.
  for (const auto& r : records_)
    if (r.level == level && r.message.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::count(LogLevel level) const {
  int n = 0;
  for (const auto& r : records_) n += r.level == level;
  return n;
}

}  // namespace engine
