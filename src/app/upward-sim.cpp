#include <cstring>
#include <iostream>

#include "app/SimCommand.h"

namespace {
void printHelp() {
  std::cout << "upward-sim: the game without a window\n"
               "usage: upward-sim COMMAND [options]\n"
               "commands:\n";
  for (const auto& command : app::simCommands())
    std::cout << "  " << command.name << " " << command.usage << "\n      " << command.summary << "\n";
  std::cout << "  --help  show this text\n";
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help")) {
    printHelp();
    return argc < 2 ? 2 : 0;
  }
  for (const auto& command : app::simCommands())
    if (command.name == argv[1]) return command.run(std::vector<std::string>(argv + 2, argv + argc));
  std::cerr << "upward-sim: unknown command " << argv[1] << "\n";
  printHelp();
  return 2;
}
