#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Vector.h"

namespace engine {

// How an animation bends what its object draws: an offset (in the object's own units) and a
// scale about the object's position. It never moves the object itself, so tweens and
// animations do not fight.
struct AnimationPose {
  Vec2 offset;
  Vec2 scale{1, 1};
  bool isIdentity() const { return offset == Vec2{0, 0} && scale == Vec2{1, 1}; }
};

struct AnimationKey {
  float time = 0;
  AnimationPose pose;
  std::string event;  // told to the object's components when the clip reaches this key
};

// A clip of poses at key times, linearly interpolated; it lasts until its last key.
//   { "loop": false, "keys": [ { "time": 0, "offset": [0, 0], "scale": [1, 1] },
//                              { "time": 0.1, "offset": [0, 0.2], "event": "Land" }, { "time": 0.2 } ] }
// Keys must be in time order; a missing offset is [0, 0], a missing scale [1, 1]. A key's
// `event` reaches every AnimationEventReceiver of the animator's object as the clip passes it.
struct AnimationClip {
  bool loop = false;
  std::vector<AnimationKey> keys;

  float duration() const { return keys.empty() ? 0 : keys.back().time; }
  AnimationPose sample(float time) const;
  // The events of the keys after `from` up to and including `to` (times within the clip).
  std::vector<std::string> eventsBetween(float from, float to) const;
};

void from_json(const nlohmann::json& j, AnimationClip& clip);

}  // namespace engine
