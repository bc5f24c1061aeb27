/*
 * Chooses where persistent files live. A folder given to set wins; otherwise the environment is
 * asked on each call, so nothing is cached.
 */
#include "engine/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {
std::filesystem::path overridden;

std::filesystem::path defaultFolder() {
  // A variable that is set but empty counts as unset, here and below.
  if (const char* dir = std::getenv("UPWARD_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "upward";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "upward";
  return std::filesystem::temp_directory_path() / "upward";
}
}  // namespace

std::filesystem::path DataFolder::path() {
  std::filesystem::path folder = overridden.empty() ? defaultFolder() : overridden;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // A failure is only logged; the caller still gets the path, and its own file access then fails.
  if (ec) Log::error("Cannot create the data folder " + folder.string() + ": " + ec.message());
  return folder;
}

void DataFolder::set(const std::filesystem::path& folder) { overridden = folder; }

std::filesystem::path DataFolder::file(const std::string& name) {
  // Leading slashes must go, since joining a folder with an absolute path yields the absolute path
  // alone.
  std::string relative = name;
  while (!relative.empty() && relative.front() == '/') relative.erase(relative.begin());
  return path() / relative;
}

}  // namespace engine
