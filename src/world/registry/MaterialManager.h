#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/base/Vector.h"
#include "engine/objects/InsertionOrderedMap.h"
#include "world/registry/SceneInstance.h"

namespace world {

// One entry of the scene's material list. A material is the tint a square's sprite is drawn
// with ("Default", "NotSelectable", "Red", "Selectable" for the square selectors).
struct MaterialData {
  std::string id;
  engine::Color material;
};
void from_json(const nlohmann::json& j, MaterialData& data);

class MaterialManager : public engine::Component, public SceneInstance<MaterialManager> {
 public:
  std::vector<MaterialData> materials;
  engine::InsertionOrderedMap<engine::Color> materialsDict;

  // The material, or none (a logged error) for an id it does not hold.
  std::optional<engine::Color> Material(const std::string& id) const;

  static void describeFields(engine::Fields<MaterialManager>& f) {
    f.add("materials", &MaterialManager::materials);
  }

 protected:
  void awake() override;
  void onDestroy() override { releaseInstance(this); }
};

}  // namespace world
