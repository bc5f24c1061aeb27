#include <cstring>
#include <iostream>

#include "engine/DataFolder.h"

namespace {
void printHelp() {
  std::cout << "upward: the game in a window\n"
               "usage: upward [--data-dir DIR]\n"
               "  --data-dir DIR  keep saves and preferences in DIR\n"
               "  --help          show this text\n";
}
}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help")) {
      printHelp();
      return 0;
    }
    if (!std::strcmp(argv[i], "--data-dir") && i + 1 < argc) {
      engine::DataFolder::set(argv[++i]);
      continue;
    }
    std::cerr << "upward: unknown option " << argv[i] << "\n";
    printHelp();
    return 2;
  }
  std::cout << "upward: the windowed game is not built yet\n";
  return 0;
}
