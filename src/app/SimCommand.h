#pragma once
#include <functional>
#include <string>
#include <vector>

namespace app {

// One command of the headless runner: `upward-sim NAME [options]`.
struct SimCommand {
  std::string name;
  std::string usage;  // the options, for --help
  std::string summary;
  std::function<int(const std::vector<std::string>& arguments)> run;
};

// The commands, in the order --help lists them. Each command's file adds itself with a
// static SimCommandRegistration, so main stays thin.
std::vector<SimCommand>& simCommands();

struct SimCommandRegistration {
  explicit SimCommandRegistration(SimCommand command) { simCommands().push_back(std::move(command)); }
};

// Reads "--name value" options; false (with a message) on an unknown or incomplete option.
bool readOptions(const std::vector<std::string>& arguments,
                 const std::vector<std::pair<std::string, std::string*>>& options);

}  // namespace app
