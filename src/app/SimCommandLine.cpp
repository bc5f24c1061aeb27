/*
 * Builds a parser from the registered commands, runs the chosen one and returns its exit status.
 * Each command is made and declares its options before parsing, and stays alive in a list until
 * run(), since options may be bound to its fields.
 */
#include "app/SimCommandLine.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "app/SimCommand.h"
#include "engine/platform/DataFolder.h"

namespace app {

namespace {
constexpr int kUsageError = 2;
constexpr const char* kDataDirHelp =
    "keep saves and preferences in DIR (default: $UPWARD_DATA_DIR, else ~/.local/share/upward)";

void addDataDir(CLI::App& app, std::string& dataDir) {
  app.add_option("--data-dir", dataDir, kDataDirHelp)->option_text("DIR");
}
std::string commandNames() {
  std::string names;
  for (const auto& entry : simCommands()) names += (names.empty() ? "" : ", ") + entry.name;
  return names;
}
}  // namespace

int runSimCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& errors) {
  CLI::App app("upward-sim: the game without a window", "upward-sim");
  std::string dataDir;
  addDataDir(app, dataDir);
  std::vector<std::pair<CLI::App*, std::unique_ptr<SimCommand>>> commands;
  for (const auto& entry : simCommands()) {
    auto command = entry.make();
    CLI::App* part = app.add_subcommand(entry.name, entry.summary);
    command->defineOptions(*part);
    // Bound to the same string as the option above, so either place sets it.
    addDataDir(*part, dataDir);
    commands.emplace_back(part, std::move(command));
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports a request for help as a ParseError too, but with exit code 0.
    if (error.get_exit_code() == 0) return app.exit(error, out, errors);  // --help
    errors << "upward-sim: " << error.what() << "\n";
    return kUsageError;
  }
  // Set before the command runs, so that its saves go to the chosen folder.
  if (!dataDir.empty()) engine::DataFolder::set(dataDir);
  // If several commands were parsed, the one registered first runs.
  for (auto& [part, command] : commands)
    if (part->parsed()) return command->run();
  errors << "upward-sim: a command is needed (" << commandNames() << "); --help describes them\n";
  return kUsageError;
}

}  // namespace app
