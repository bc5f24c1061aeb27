/*
 * Keeps the object templates of a run findable by id, by environment and at random. The run-start
 * signal leads to InitPrefabs, which walks boxes, then folders, then templates sorted by name, and
 * registers those that carry the entity component. Each loaded box refreshes prefabsList, the ids
 * that random draws use. GameObject reads the same id map and loads a missing template on the
 * spot.
 */
#include "world/registry/PrefabsManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/PlainName.h"
#include "engine/time/Random.h"
#include "engine/objects/Resources.h"
#include "world/GameContext.h"
#include "world/level/LevelManager.h"

namespace world {

namespace {

// A missing or non-text field reads as an empty string, so callers cannot tell it from a field
// that is present but empty.
std::string stringField(const engine::Template& prefab, const char* name) {
  auto value = prefab.field(PrefabsManager::kEntityClass, name);
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // Runs one step past the last character to push the final piece. "a,,b" keeps its empty middle
  // piece, and an empty text gives one empty piece, so the result is never an empty vector.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

}  // namespace

void PrefabsManager::onEnable() {
  startConnection_ = GameContext::OnRunStart.connect([this] { InitPrefabs(); });
}

void PrefabsManager::onDisable() {
  GameContext::OnRunStart.disconnect(startConnection_);
}

void PrefabsManager::InitPrefabs() {
  const LevelManager* levels = LevelManager::instance();
  if (!levels) engine::Log::error("No level manager: the run has no boxes to load templates from");
  InitPrefabs(levels ? levels->BoxIds() : std::vector<std::string>{});
}

void PrefabsManager::InitPrefabs(const std::vector<std::string>& boxIds) {
  for (const auto& box : boxIds) InitBoxPrefabs(box);
  OnInit();
}

// Box ids come from the unlocked-boxes save: one that is not a plain name could lead the
// registry to templates outside the content pack, so it is never turned into a path.
void PrefabsManager::InitBoxPrefabs(const std::string& box) {
  if (!engine::isPlainName(box)) {
    engine::Log::error("Box id \"" + box + "\" is not a plain name: its templates are not loaded");
    return;
  }
  for (const auto& folder : resourceFolders) {
    if (!engine::isPlainName(folder)) {
      engine::Log::error("Resource folder \"" + folder + "\" is not a plain name: it is not loaded");
      continue;
    }
    auto prefabs = engine::Resources::loadTemplates(box + "/" + folder);
    // Byte-wise, so every machine loads (and lists) the templates in the same order.
    std::stable_sort(prefabs.begin(), prefabs.end(),
                     [](const TemplatePtr& a, const TemplatePtr& b) { return a->name() < b->name(); });
    for (const auto& prefab : prefabs)
      if (prefab->hasComponent(kEntityClass)) registerPrefab(prefab);
  }
  prefabsList = prefabsById.keys();
}

void PrefabsManager::registerPrefab(const TemplatePtr& prefab) {
  // The key is the id in the component's record, not the template's name.
  prefabsById[stringField(*prefab, "id")] = prefab;
  ProcessInGameEntityEnvironments(prefab);
}

void PrefabsManager::ProcessInGameEntityEnvironments(const TemplatePtr& prefab) {
  for (const auto& env : splitAt(stringField(*prefab, "environments"), ','))
    prefabsByEnvironment[env].push_back(prefab);
}

TemplatePtr PrefabsManager::GameObject(const std::string& id) {
  auto pieces = splitAt(id, '_');
  if (pieces.size() < 2) {
    engine::Log::error(id);
    return nullptr;
  }
  return GameObject(pieces[0], pieces[1]);
}

TemplatePtr PrefabsManager::GameObject(const std::string& box, const std::string& name) {
  const std::string key = box + "_" + name;
  if (!prefabsById.contains(key)) {
    // A template loaded here joins prefabsById alone: the environment lists do not get it, and
    // prefabsList does not until another box is loaded.
    if (auto loaded = loadOnDemand(box, key)) prefabsById[key] = loaded;
  }
  if (const TemplatePtr* found = prefabsById.find(key)) return *found;
  engine::Log::error("Impossible de charger " + key);
  return nullptr;
}

TemplatePtr PrefabsManager::loadOnDemand(const std::string& box, const std::string& key) {
  // Both parts go into a path, so both are checked. Box "forest", key "forest_Goblin" and folder
  // "Characters" give "forest/Characters/forest_Goblin"; the first folder that has the template
  // wins.
  if (!engine::isPlainName(box) || !engine::isPlainName(key)) return nullptr;
  for (const auto& folder : resourceFolders)
    if (engine::isPlainName(folder))
      if (auto loaded = engine::Resources::loadTemplate(box + "/" + folder + "/" + key)) return loaded;
  return nullptr;
}

std::vector<TemplatePtr> PrefabsManager::GameObjectsFromEnvironment(const std::string& env) const {
  const auto* list = prefabsByEnvironment.find(env);
  return list ? *list : std::vector<TemplatePtr>{};
}

std::string PrefabsManager::TotallyRandomGameObjectId() const {
  if (prefabsList.empty()) return "";
  // The upper bound has to be exclusive: with three ids the index must be 0, 1 or 2.
  int index = engine::Random::shared().range(0, static_cast<int>(prefabsList.size()));
  return prefabsList[static_cast<std::size_t>(index)];
}

}  // namespace world
