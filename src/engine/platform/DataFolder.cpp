/*
 * Chooses the folder for kept files, creates it and remembers whether it can be written to.
 * usable() and file() both go through path(), which prepares a folder only when the choice differs
 * from the last one prepared.
 */
#include "engine/platform/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {

namespace {
std::filesystem::path overridden;

// The folder last made ready, and whether it can keep files.
std::optional<std::filesystem::path> prepared;
bool preparedUsable = false;

std::filesystem::path defaultFolder() {
  // An empty variable counts as unset. With only HOME set, to "/home/u", the result is
  // "/home/u/.local/share/upward".
  if (const char* dir = std::getenv("UPWARD_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "upward";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "upward";
  return std::filesystem::temp_directory_path() / "upward";
}

std::filesystem::path chosenFolder() { return overridden.empty() ? defaultFolder() : overridden; }

// Why the folder cannot keep files; empty when it can.
std::string problemWith(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return ec.message();
  if (!std::filesystem::is_directory(folder, ec)) return "it is not a folder";
  // Creating a file in a folder takes both write and search permission.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return "";
}

void prepare(const std::filesystem::path& folder) {
  // Recorded even if the check fails, so an unusable folder is logged once and not at each call.
  prepared = folder;
  const std::string problem = problemWith(folder);
  preparedUsable = problem.empty();
  if (!preparedUsable)
    Log::error("progress will not be kept: the data folder " + folder.string() +
               " cannot be used (" + problem + ")");
}
}  // namespace

std::filesystem::path DataFolder::path() {
  std::filesystem::path folder = chosenFolder();
  if (prepared != folder) prepare(folder);
  return folder;
}

bool DataFolder::usable() {
  path();
  return preparedUsable;
}

void DataFolder::set(const std::filesystem::path& folder) {
  overridden = folder;
  // Forces a new check at the next use, even for the same folder.
  prepared.reset();
}

std::filesystem::path DataFolder::file(const std::string& name) {
  // Leading slashes must go: joining an absolute path with / would discard the folder.
  std::string relative = name;
  while (!relative.empty() && relative.front() == '/') relative.erase(relative.begin());
  return path() / relative;
}

}  // namespace engine
