/*
 * Keeps the command list in a function's static, so that it exists before the first registration
 * uses it.
 */
#include "app/SimCommand.h"

namespace app {

std::vector<SimCommandEntry>& simCommands() {
  static std::vector<SimCommandEntry> commands;
  return commands;
}

}  // namespace app
