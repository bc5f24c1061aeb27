/*
 * Builds the CLI11 validators that hold option values against the content pack on disk. Each
 * returns an empty string to accept a value and a message to refuse it. The file checks run when
 * an option is parsed, not when its validator is made, so they see the content folder as it is
 * then.
 */
#include "app/OptionChecks.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/objects/ContentFolder.h"
#include "engine/base/PlainName.h"
#include "engine/objects/Resources.h"

namespace app {

namespace {

// The folders a box keeps its templates in.
constexpr const char* kTemplateFolders[] = {"Characters", "Elements", "Surfaces", "Loots", "Depositables", "Levels"};

// Names go into content paths: no folder outside the pack.
using engine::isPlainName;

// The error_code overload makes a missing or unreadable path answer false instead of throwing.
bool isDirectory(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

// Exactly as the pack writes it: ids and box names are compared as they are elsewhere.
bool isBox(const std::string& name) {
  // The path is only put together here; the disk is not touched until the name has passed
  // isPlainName. One of the template folders is enough to make a box.
  const auto folder = engine::ContentFolder::path() / name;
  return isPlainName(name) && std::any_of(std::begin(kTemplateFolders), std::end(kTemplateFolders),
                                          [&](const char* templates) { return isDirectory(folder / templates); });
}

std::string boxNames() {
  std::vector<std::string> names;
  std::error_code ec;
  // With ec given, a folder that cannot be opened yields no entries, and the list reads "none".
  for (const auto& entry : std::filesystem::directory_iterator(engine::ContentFolder::path(), ec))
    if (isBox(entry.path().filename().string())) names.push_back(entry.path().filename().string());
  // Directory order is unspecified, so sorting keeps the message the same from run to run.
  std::sort(names.begin(), names.end());
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}

// "forest_Goblin" is the file Forest/Characters/forest_Goblin.json, the box's folder in any case.
bool isCharacter(const std::string& id) {
  // The first underscore ends the box name: "forest_BossTroll" looks in "forest/Characters". Ids
  // without an underscore, or starting with one, name no box.
  auto underscore = id.find('_');
  if (!isPlainName(id) || underscore == 0 || underscore == std::string::npos) return false;
  auto names = engine::Resources::listFolder(id.substr(0, underscore) + "/Characters", ".json");
  // The binary search relies on listFolder returning its names sorted. The file name must match in
  // case, even though the box's folder need not.
  return std::binary_search(names.begin(), names.end(), id + ".json");
}

}  // namespace

CLI::Validator wholeNumber(std::int64_t least, std::int64_t most) {
  return CLI::Validator(
      [least, most](std::string& text) -> std::string {
        std::int64_t value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Checking the end refuses trailing text such as "12x", and from_chars itself reports
        // values beyond 64 bits.
        if (error == std::errc() && end == text.data() + text.size() && value >= least && value <= most) return {};
        return "takes a whole number from " + std::to_string(least) + " to " + std::to_string(most) + ", not \"" +
               text + "\"";
      },
      "", "whole number");
}

CLI::Validator contentBox() {
  return CLI::Validator(
      [](std::string& name) -> std::string {
        if (isBox(name)) return {};
        return "\"" + name + "\" is no box of the content pack (it has " + boxNames() + ")";
      },
      "", "content box");
}

CLI::Validator plainSceneName() {
  return CLI::Validator(
      [](std::string& name) -> std::string {
        // The plain-name test comes first, so no other text is ever made into a scene path.
        if (isPlainName(name) && engine::ContentFolder::find("Scenes/" + name + ".json")) return {};
        return "\"" + name + "\" is no scene of the content pack";
      },
      "", "scene");
}

CLI::Validator characterId() {
  return CLI::Validator(
      [](std::string& id) -> std::string {
        if (isCharacter(id)) return {};
        return "\"" + id + "\" is no character of the content pack";
      },
      "", "character id");
}

}  // namespace app
