#pragma once
#include "interface/SpeechBubble.h"

namespace interface {

// A speech bubble with a second picture above it (a target's portrait crossed out).
class ThinkBubble : public SpeechBubble, public world::ThinkBubbleRole {
 public:
  engine::ObjectRef topIcon;

  void SetTopIcon(const std::optional<std::string>& sprite) override { ShowSprite(topIcon, sprite); }

  static void describeFields(engine::Fields<ThinkBubble>& f) {
    f.add("icon", &SpeechBubble::icon).add("topIcon", &ThinkBubble::topIcon);
  }
};

}  // namespace interface
