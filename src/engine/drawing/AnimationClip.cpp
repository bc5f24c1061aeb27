/*
 * Reads clips from JSON and samples their poses and events. from_json rejects an empty or
 * unordered key list, and sample relies on that order to find the two keys around a time.
 */
#include "engine/drawing/AnimationClip.h"

#include "engine/objects/FieldCodecs.h"

namespace engine {

namespace {
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
}  // namespace

AnimationPose AnimationClip::sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().pose;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const AnimationKey& a = keys[i - 1];
    const AnimationKey& b = keys[i];
    if (time > b.time) continue;
    float span = b.time - a.time;
    // Keys at 1 and 3 sampled at 1.5 give t = 0.25.
    float t = span > 0 ? (time - a.time) / span : 1;
    return {lerp(a.pose.offset, b.pose.offset, t), lerp(a.pose.scale, b.pose.scale, t)};
  }
  return keys.back().pose;
}

// The start is left out and the end included, so calls over adjoining intervals report no key
// twice.
std::vector<std::string> AnimationClip::eventsBetween(float from, float to) const {
  std::vector<std::string> events;
  for (const AnimationKey& key : keys)
    if (!key.event.empty() && key.time > from && key.time <= to) events.push_back(key.event);
  return events;
}

void from_json(const nlohmann::json& j, AnimationClip& clip) {
  clip = {};
  clip.loop = j.value("loop", false);
  const nlohmann::json& keys = j.at("keys");
  if (!keys.is_array() || keys.empty())
    throw nlohmann::json::type_error::create(302, "an animation clip needs at least one key", &j);
  for (const nlohmann::json& k : keys) {
    AnimationKey key;
    key.time = k.value("time", 0.0f);
    if (k.contains("offset")) key.pose.offset = k.at("offset").get<Vec2>();
    if (k.contains("scale")) key.pose.scale = k.at("scale").get<Vec2>();
    key.event = k.value("event", std::string());
    // Equal times are allowed: two keys at one time make the pose jump from the first to the
    // second.
    if (!clip.keys.empty() && key.time < clip.keys.back().time)
      throw nlohmann::json::type_error::create(302, "animation keys must be in time order", &j);
    clip.keys.push_back(key);
  }
}

}  // namespace engine
