#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The authored content pack: $UPWARD_CONTENT_DIR, else the content/ folder of the source tree.
class ContentFolder {
 public:
  static std::filesystem::path path();
  static void set(const std::filesystem::path& folder);
  // The file at a content path such as "Lang/en.xml"; case-insensitive per path element,
  // since content paths are written by hand. None when nothing matches, and (logged) for a
  // path with a ".." element: nothing outside the pack is content.
  static std::optional<std::filesystem::path> find(const std::string& relativePath);
  // The whole file as text; none (and a logged error) when it cannot be read.
  static std::optional<std::string> readText(const std::string& relativePath);
};

}  // namespace engine
