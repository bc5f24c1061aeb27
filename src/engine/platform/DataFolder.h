#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The persistent data folder: $UPWARD_DATA_DIR, else the XDG data folder.
class DataFolder {
 public:
  // The folder, made at its first use. A folder that cannot keep files (a file in its place,
  // not writable, a path too long) is said once, and the game goes on without keeping progress.
  static std::filesystem::path path();
  // False when the folder cannot keep files; what is already there may still be read.
  static bool usable();
  // Overrides the folder (the --data-dir option, tests). An empty path restores the default.
  static void set(const std::filesystem::path& folder);
  // path() + name, where name starts with "/" as the save files' names do.
  static std::filesystem::path file(const std::string& name);
};

}  // namespace engine
