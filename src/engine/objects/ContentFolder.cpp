/*
 * Locates and reads files of the content pack. find() starts at path() and walks the relative path
 * one element at a time, taking an exact name first and a case-insensitive match second;
 * readText() loads what it finds. The folder set by set() is shared by the whole process and
 * outranks the environment variable, which outranks the built-in default.
 */
#include "engine/objects/ContentFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {

namespace {
std::filesystem::path overridden;

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, which a plain char above 127 can be,
           // hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<std::filesystem::path> findChild(const std::filesystem::path& folder,
                                               const std::string& name) {
  std::error_code ec;
  if (std::filesystem::exists(folder / name, ec)) return folder / name;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, so the name counts as not found.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (equalsIgnoreCase(entry.path().filename().string(), name)) return entry.path();
  return std::nullopt;
}
}  // namespace

std::filesystem::path ContentFolder::path() {
  if (!overridden.empty()) return overridden;
  if (const char* dir = std::getenv("UPWARD_CONTENT_DIR"); dir && *dir) return dir;
  return UPWARD_DEFAULT_CONTENT_DIR;
}

// An empty folder removes the override, and path() goes back to the environment variable or the
// default.
void ContentFolder::set(const std::filesystem::path& folder) { overridden = folder; }

std::optional<std::filesystem::path> ContentFolder::find(const std::string& relativePath) {
  std::filesystem::path current = path();
  for (const auto& part : std::filesystem::path(relativePath)) {
    // A leading, doubled or trailing slash adds nothing, so "/Lang//en.xml" is looked up as
    // "Lang/en.xml" inside the pack.
    if (part.empty() || part == "/") continue;
    if (part == "..") {
      Log::error("The content path " + relativePath + " leads out of the content pack");
      return std::nullopt;
    }
    auto next = findChild(current, part.string());
    if (!next) return std::nullopt;
    current = *next;
  }
  return current;
}

std::optional<std::string> ContentFolder::readText(const std::string& relativePath) {
  auto file = find(relativePath);
  if (!file) {
    Log::error("Content file not found: " + relativePath);
    return std::nullopt;
  }
  // Binary mode keeps line endings and byte counts as they are on disk.
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    Log::error("Cannot read content file: " + file->string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine
