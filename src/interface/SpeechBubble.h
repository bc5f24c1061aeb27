#pragma once
#include <optional>
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "world/registry/BubbleRoles.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace interface {

// A bubble over a speaking character: a tinted balloon with a picture inside. The bubble
// registry creates, places and mirrors it.
class SpeechBubble : public engine::Component, public world::SpeechBubbleRole {
 public:
  engine::ObjectRef icon;  // the object whose sprite is the picture inside

  void SetColor(engine::Color colour) override;
  void SetIcon(const std::optional<std::string>& sprite) override;
  // Sets the integer "OpenBubble" of the bubble's animator.
  void Display(int value);

  static void describeFields(engine::Fields<SpeechBubble>& f) { f.add("icon", &SpeechBubble::icon); }

 protected:
  void awake() override;
  // A picture for the object's sprite, or none to hide it.
  static void ShowSprite(const engine::ObjectRef& holder, const std::optional<std::string>& sprite);

 private:
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::SpriteRenderer> bubble;
};

}  // namespace interface
