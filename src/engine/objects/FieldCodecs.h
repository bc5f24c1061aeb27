#pragma once
#include <nlohmann/json.hpp>

#include "engine/objects/ObjectRef.h"
#include "engine/base/Vector.h"

// How the engine's own value types are written in templates.
namespace engine {

void from_json(const nlohmann::json& j, Vec2& v);
void from_json(const nlohmann::json& j, Vec3& v);
void from_json(const nlohmann::json& j, Color& c);
void to_json(nlohmann::json& j, const Vec3& v);

}  // namespace engine
