/*
 * Converts JSON arrays and colour strings to the engine's vectors and colours. Each reader checks
 * the shape first and throws a JSON type error on a mismatch, which the registry's field compiler
 * catches and logs.
 */
#include "engine/objects/FieldCodecs.h"

#include <cstdio>

namespace engine {

namespace {
float at(const nlohmann::json& j, std::size_t i, float fallback) {
  // The fallback serves only optional trailing elements, as requireArray() has already checked the
  // length: [1, 2] read as a Vec3 gives z = 0.
  return i < j.size() ? j.at(i).get<float>() : fallback;
}
void requireArray(const nlohmann::json& j, std::size_t min, std::size_t max) {
  if (!j.is_array() || j.size() < min || j.size() > max)
    throw nlohmann::json::type_error::create(302, "expected an array of " + std::to_string(min) +
                                                      " to " + std::to_string(max) + " numbers", &j);
}
}  // namespace

void from_json(const nlohmann::json& j, Vec2& v) {
  requireArray(j, 2, 2);
  v = {at(j, 0, 0), at(j, 1, 0)};
}

void from_json(const nlohmann::json& j, Vec3& v) {
  requireArray(j, 2, 3);
  v = {at(j, 0, 0), at(j, 1, 0), at(j, 2, 0)};
}

void to_json(nlohmann::json& j, const Vec3& v) { j = nlohmann::json::array({v.x, v.y, v.z}); }

// [r, g, b(, a)] in 0..1, or "#rrggbb" / "#rrggbbaa".
void from_json(const nlohmann::json& j, Color& c) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    unsigned r = 255, g = 255, b = 255, a = 255;
    // sscanf returns the number of pairs it read and leaves the rest alone, so "#ff8000" gives 3
    // and alpha stays 255, making (1, 0.502, 0, 1).
    int n = std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
    if (n < 3) throw nlohmann::json::type_error::create(302, "expected a colour \"#rrggbb\"", &j);
    c = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return;
  }
  requireArray(j, 3, 4);
  c = {at(j, 0, 1), at(j, 1, 1), at(j, 2, 1), at(j, 3, 1)};
}

}  // namespace engine
