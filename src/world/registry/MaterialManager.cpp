/*
 * Fills a map of tints by id from the scene's list on awake and answers lookups from it.
 */
#include "world/registry/MaterialManager.h"

#include "engine/objects/FieldCodecs.h"
#include "engine/base/Log.h"
#include "world/registry/ConfiguredList.h"

namespace world {

void from_json(const nlohmann::json& j, MaterialData& data) {
  data.id = j.value("id", std::string());
  // Without a "material" key the colour keeps the value it already had, and the entry is still
  // registered under its id.
  if (auto material = j.find("material"); material != j.end()) engine::from_json(*material, data.material);
}

void MaterialManager::awake() {
  claimInstance(this);
  fillFromConfiguredList(materials, materialsDict, "MaterialManager",
                         [](const MaterialData& d) { return d.material; });
}

std::optional<engine::Color> MaterialManager::Material(const std::string& id) const {
  if (const engine::Color* material = materialsDict.find(id)) return *material;
  engine::Log::error("No material " + id);
  return std::nullopt;
}

}  // namespace world
