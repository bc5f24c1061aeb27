#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogRecord {
  LogLevel level;
  std::string message;
};

// The one log of the process. Messages go to stderr unless a capture is active.
class Log {
 public:
  static void debug(const std::string& message) { write(LogLevel::Debug, message); }
  static void info(const std::string& message) { write(LogLevel::Info, message); }
  static void warning(const std::string& message) { write(LogLevel::Warning, message); }
  static void error(const std::string& message) { write(LogLevel::Error, message); }
  static void write(LogLevel level, const std::string& message);

  // Messages below this level are dropped (stderr only; captures see everything).
  static void setMinimumLevel(LogLevel level);
};

// Collects every message written while it lives, instead of printing it; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogRecord>& records() const { return records_; }
  // True when some message of the level contains the text.
  bool contains(LogLevel level, const std::string& text) const;
  int count(LogLevel level) const;
  void clear() { records_.clear(); }

 private:
  friend class Log;
  std::vector<LogRecord> records_;
  LogCapture* previous_;
};

}  // namespace engine
