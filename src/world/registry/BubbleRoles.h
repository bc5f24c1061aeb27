#pragma once
#include <optional>
#include <string>

#include "engine/base/Vector.h"

namespace world {

// What the bubble registry needs of components built on the world: the speaker's mouth and
// the bubble's own setters. Those components derive from the role as well, and the registry
// finds them with getComponent<Role>().

// A character that can speak: bubbles open at its mouth.
struct SpeakerRole {
  virtual ~SpeakerRole() = default;
  virtual engine::Vec3 MouthPosition() const = 0;
};

// A speech bubble: tinted, with a picture inside (a sprite id; none for no picture).
struct SpeechBubbleRole {
  virtual ~SpeechBubbleRole() = default;
  virtual void SetColor(engine::Color colour) = 0;
  virtual void SetIcon(const std::optional<std::string>& sprite) = 0;
};

// A think bubble, with a picture above it as well.
struct ThinkBubbleRole {
  virtual ~ThinkBubbleRole() = default;
  virtual void SetTopIcon(const std::optional<std::string>& sprite) = 0;
};

}  // namespace world
