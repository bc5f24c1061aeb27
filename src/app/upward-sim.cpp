#include <cstring>
#include <iostream>

namespace {
void printHelp() {
  std::cout << "upward-sim: the game without a window\n"
               "usage: upward-sim COMMAND [options]\n"
               "  --help  show this text\n";
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help")) {
    printHelp();
    return argc < 2 ? 2 : 0;
  }
  std::cerr << "upward-sim: unknown command " << argv[1] << "\n";
  printHelp();
  return 2;
}
