/*
 * Finds the animator and the balloon's renderer among the children on waking and holds them as
 * handles, so colour and state calls do nothing when either is missing. Pictures go through
 * ShowSprite, which works on the holder object it is given.
 */
#include "interface/SpeechBubble.h"

#include "engine/drawing/Animator.h"
#include "engine/drawing/SpriteRenderer.h"

namespace interface {

void SpeechBubble::awake() {
  animator = object()->getComponentInChildren<engine::Animator>();
  bubble = object()->getComponentInChildren<engine::SpriteRenderer>();
}

void SpeechBubble::SetColor(engine::Color colour) {
  if (auto* balloon = bubble.get()) balloon->color = colour;
}

void SpeechBubble::SetIcon(const std::optional<std::string>& sprite) { ShowSprite(icon, sprite); }

void SpeechBubble::Display(int value) {
  if (auto* states = animator.get()) states->setInteger("OpenBubble", value);
}

void SpeechBubble::ShowSprite(const engine::ObjectRef& holder, const std::optional<std::string>& sprite) {
  engine::Object* target = holder.get();
  auto* picture = target ? target->getComponent<engine::SpriteRenderer>() : nullptr;
  if (!picture) return;
  // No sprite and an empty name both clear and hide the picture.
  picture->sprite = sprite.value_or("");
  picture->visible = sprite.has_value() && !sprite->empty();
}

}  // namespace interface
