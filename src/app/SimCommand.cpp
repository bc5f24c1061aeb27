#include "app/SimCommand.h"

#include <iostream>

namespace app {

std::vector<SimCommand>& simCommands() {
  static std::vector<SimCommand> commands;
  return commands;
}

bool readOptions(const std::vector<std::string>& arguments,
                 const std::vector<std::pair<std::string, std::string*>>& options) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    bool known = false;
    for (const auto& [name, target] : options) {
      if (arguments[i] != name) continue;
      if (i + 1 >= arguments.size()) {
        std::cerr << "upward-sim: " << name << " needs a value\n";
        return false;
      }
      *target = arguments[++i];
      known = true;
      break;
    }
    if (!known) {
      std::cerr << "upward-sim: unknown option " << arguments[i] << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace app
