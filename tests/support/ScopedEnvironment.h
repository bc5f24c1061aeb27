#pragma once
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace testsupport {

// Sets environment variables for one test (none unsets one) and puts the old values back.
class ScopedEnvironment {
 public:
  using Values = std::map<std::string, std::optional<std::string>>;

  explicit ScopedEnvironment(const Values& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      apply(name, value);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) apply(name, value);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  static void apply(const std::string& name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
  Values saved_;
};

// Only the given locale variables are set; the other ones the device language reads are unset.
inline ScopedEnvironment::Values localeOnly(ScopedEnvironment::Values values) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) values.try_emplace(name);
  return values;
}

}  // namespace testsupport
