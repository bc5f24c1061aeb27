#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Signal.h"
#include "engine/objects/Template.h"
#include "engine/objects/InsertionOrderedMap.h"

namespace world {

using TemplatePtr = std::shared_ptr<const engine::Template>;

// Object templates of one kind of board object by entity id, loaded from the content boxes
// of the run: for each box, every template directly in "<box>/<folder>" for each of
// `resourceFolders`. Element, surface, depositable, character and loot registries are all
// one of these.
class PrefabsManager : public engine::Component {
 public:
  // The component class whose record gives a template its id and environments.
  static constexpr const char* kEntityClass = "InGameEntity";

  std::vector<std::string> resourceFolders;
  engine::InsertionOrderedMap<TemplatePtr> prefabsById;
  engine::InsertionOrderedMap<std::vector<TemplatePtr>> prefabsByEnvironment;
  std::vector<std::string> prefabsList;

  const engine::InsertionOrderedMap<TemplatePtr>& PrefabsById() const { return prefabsById; }

  // Loads every box of the run (the level manager's), then OnInit; subscribed to the run
  // start while the registry is enabled.
  void InitPrefabs();
  void InitPrefabs(const std::vector<std::string>& boxIds);
  void InitBoxPrefabs(const std::string& box);
  void ProcessInGameEntityEnvironments(const TemplatePtr& prefab);

  // "forest_Goblin": box "forest", name "Goblin". Null (logged) when it has no "_" or no
  // template is found.
  TemplatePtr GameObject(const std::string& id);
  // Loads "<box>/<folder>/<box>_<name>" on demand when the key is not registered yet.
  TemplatePtr GameObject(const std::string& box, const std::string& name);

  // The registry's own list for that environment, or an empty one.
  std::vector<TemplatePtr> GameObjectsFromEnvironment(const std::string& env) const;
  // A registered id drawn with the engine's unseeded source; "" when none is registered.
  std::string TotallyRandomGameObjectId() const;

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("resourceFolders", &PrefabsManager::resourceFolders);
  }

 protected:
  // Called once after every box is loaded.
  virtual void OnInit() {}
  // A registry that overrides these calls them too.
  void onEnable() override;
  void onDisable() override;

 private:
  void registerPrefab(const TemplatePtr& prefab);
  TemplatePtr loadOnDemand(const std::string& box, const std::string& key);

  engine::ConnectionId startConnection_ = 0;
};

}  // namespace world
