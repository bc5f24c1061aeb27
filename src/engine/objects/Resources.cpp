/*
 * Turns content paths into parsed templates that callers share. A path goes through the cache
 * first, then through ContentFolder and Template::parse, and loading a folder takes the same way
 * for each file it lists, so both fill one cache.
 */
#include "engine/objects/Resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/objects/ContentFolder.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
std::string lower(std::string s) {
  // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
  // bytes.
  for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}
std::map<std::string, std::shared_ptr<const Template>>& cache() {
  static std::map<std::string, std::shared_ptr<const Template>> templates;
  return templates;
}
}  // namespace

std::shared_ptr<const Template> Resources::loadTemplate(const std::string& path) {
  const std::string key = lower(path);
  if (auto it = cache().find(key); it != cache().end()) return it->second;
  auto file = ContentFolder::find(path + ".json");
  if (!file) return nullptr;
  auto text = ContentFolder::readText(path + ".json");
  if (!text) return nullptr;
  std::shared_ptr<const Template> loaded = Template::parse(*text, path + ".json");
  // Only a success is stored, so a missing or broken file is tried again at the next call.
  if (loaded) cache()[key] = loaded;
  return loaded;
}

std::vector<std::string> Resources::listFolder(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  auto directory = ContentFolder::find(folder);
  std::error_code ec;
  if (!directory || !std::filesystem::is_directory(*directory, ec)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(*directory, ec))
    if (entry.is_regular_file() && entry.path().extension() == extension)
      names.push_back(entry.path().filename().string());
  // directory_iterator gives the entries in no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::shared_ptr<const Template>> Resources::loadTemplates(const std::string& folder) {
  std::vector<std::shared_ptr<const Template>> templates;
  for (const auto& file : listFolder(folder, ".json")) {
    // Cuts the 5 characters of ".json", which loadTemplate() adds back: "forest_Tree.json" is
    // asked for as "forest_Tree".
    auto loaded = loadTemplate(folder + "/" + file.substr(0, file.size() - 5));
    if (loaded) templates.push_back(loaded);
  }
  return templates;
}

// Templates still held by callers live on through their shared pointers.
void Resources::clearCache() { cache().clear(); }

}  // namespace engine
