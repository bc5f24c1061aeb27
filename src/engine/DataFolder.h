#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The persistent data folder: $UPWARD_DATA_DIR, else the XDG data folder.
class DataFolder {
 public:
  static std::filesystem::path path();
  // Overrides the folder (the --data-dir option, tests). An empty path restores the default.
  static void set(const std::filesystem::path& folder);
  // path() + name, where name starts with "/" as the save files' names do.
  static std::filesystem::path file(const std::string& name);
};

}  // namespace engine
