#include "app/OptionChecks.h"

#include <charconv>

namespace app {

CLI::Validator wholeNumber(std::int64_t least, std::int64_t most) {
  return CLI::Validator(
      [least, most](std::string& text) -> std::string {
        std::int64_t value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size() && value >= least && value <= most) return {};
        return "takes a whole number from " + std::to_string(least) + " to " + std::to_string(most) + ", not \"" +
               text + "\"";
      },
      "", "whole number");
}

}  // namespace app
