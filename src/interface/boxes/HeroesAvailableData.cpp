/*
 * Turns an asset's list of paths into loaded templates, in the order listed. A bad asset gives an
 * empty list and a bad path is left out, so callers get fewer heroes rather than a failure.
 */
#include "interface/boxes/HeroesAvailableData.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/objects/Resources.h"

namespace interface {

namespace {

constexpr const char* kClass = "HeroesAvailableData";

// insert reports true only for a new text, and the static set lasts as long as the program: a box
// screen filled ten times logs the same missing hero once.
void reportOnce(const std::string& what) {
  static std::set<std::string> reported;
  if (reported.insert(what).second) engine::Log::error(what);
}

std::vector<std::string> listedPaths(const std::string& assetPath) {
  auto asset = engine::Resources::loadTemplate(assetPath);
  auto list = asset ? asset->field(kClass, "heroesAvailable") : std::nullopt;
  std::vector<std::string> paths;
  // Covers a missing asset, a missing field and a field that is no array alike.
  if (!list || !list->is_array()) {
    reportOnce("\"" + assetPath + "\" is no " + kClass + " asset: no character counts as a hero");
    return paths;
  }
  for (const auto& path : *list)
    if (path.is_string()) paths.push_back(path.get<std::string>());
  return paths;
}

}  // namespace

std::vector<std::shared_ptr<const engine::Template>> HeroesAvailableData::Load(const std::string& assetPath) {
  std::vector<std::shared_ptr<const engine::Template>> heroes;
  for (const std::string& path : listedPaths(assetPath)) {
    if (auto hero = engine::Resources::loadTemplate(path))
      heroes.push_back(std::move(hero));
    else
      reportOnce("The hero " + path + " is listed as available but the pack has no such template; it is left out");
  }
  return heroes;
}

}  // namespace interface
