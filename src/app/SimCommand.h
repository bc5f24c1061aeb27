#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace app {

// One command of the headless runner: `upward-sim NAME [options]`. It declares its options on
// its own part of the command line, which checks them all before run() is called.
class SimCommand {
 public:
  virtual ~SimCommand() = default;
  virtual void defineOptions(CLI::App& command) = 0;
  // The exit status: 0 when the command did what was asked.
  virtual int run() = 0;
};

struct SimCommandEntry {
  std::string name;
  std::string summary;
  std::function<std::unique_ptr<SimCommand>()> make;
};

// The commands, in the order --help lists them. Each command's file adds itself with a
// static SimCommandRegistration, so main stays thin.
std::vector<SimCommandEntry>& simCommands();

template <class Command>
struct SimCommandRegistration {
  SimCommandRegistration(std::string name, std::string summary) {
    simCommands().push_back({std::move(name), std::move(summary), [] { return std::make_unique<Command>(); }});
  }
};

}  // namespace app
