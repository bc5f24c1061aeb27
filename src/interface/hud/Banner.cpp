/*
 * Queues titled messages and plays them one by one. Display only adds to the queue; update takes
 * the next message once messageIsDisplayed is false, and ShowNext, StayThenLeave and Hide then
 * hand over to each other through tween callbacks and a routine. Hide closes the cycle by clearing
 * the flag, so a message cannot start before the previous one has left.
 */
#include "interface/hud/Banner.h"

#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "engine/time/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/WidgetRefs.h"

namespace interface {

void Banner::awake() {
  instance = this;
  // Must be read before Hide, which moves the banner back to startPosition.
  startPosition = Position();
  Hide();
}

void Banner::onDestroy() {
  // A newer banner may already have taken over instance, so only the current holder clears it.
  if (instance == this) instance = nullptr;
}

void Banner::Display(const std::string& title, const std::string& description) {
  messages.push_back({title, description});
}

void Banner::update() {
  if (!messages.empty() && !messageIsDisplayed) ShowNext();
}

void Banner::ShowNext() {
  messageIsDisplayed = true;
  // Copied, because pop_front destroys the element that front refers to.
  const Message message = messages.front();
  messages.pop_front();
  if (auto* title = componentOf<engine::ui::Text>(titleText)) title->text = message.title;
  if (auto* description = componentOf<engine::ui::Text>(descriptionText)) description->text = message.description;
  // Hide has put the banner back at its start position, so this is where the slide in ends.
  const engine::Vec2 rest = Position();
  SetPosition({kEnterX, rest.y});
  ShowParts(true);
  SlideTo(rest, [this] { startRoutine(StayThenLeave()); });
}

engine::Routine Banner::StayThenLeave() {
  co_await engine::WaitSeconds{kStaySeconds};
  SlideTo({kLeaveX, Position().y}, [this] { Hide(); });
}

void Banner::Hide() {
  ShowParts(false);
  messageIsDisplayed = false;
  SetPosition(startPosition);
}

// The parts' drawings are switched, not their objects: the image may be the banner itself.
void Banner::ShowParts(bool shown) {
  for (const engine::ObjectRef* part : {&image, &titleText, &descriptionText})
    if (auto* graphic = componentOf<engine::ui::Graphic>(*part)) graphic->setEnabled(shown);
}

engine::Vec2 Banner::Position() const {
  if (auto* rect = object()->getComponent<engine::ui::RectTransform>()) return rect->anchoredPosition;
  return {object()->localPosition.x, object()->localPosition.y};
}

void Banner::SetPosition(engine::Vec2 position) {
  // Writes the same coordinate that Position reads: the anchored one on a rect, else the local one
  // with its depth kept.
  if (auto* rect = object()->getComponent<engine::ui::RectTransform>()) rect->anchoredPosition = position;
  else object()->localPosition = {position.x, position.y, object()->localPosition.z};
}

void Banner::SlideTo(engine::Vec2 to, std::function<void()> then) {
  const engine::Vec2 from = Position();
  engine::tweens()
      .tweenValue(*object(), {from.x, from.y, 0}, {to.x, to.y, 0}, kSlideSeconds,
                  [this](engine::Vec3 at) { SetPosition({at.x, at.y}); })
      .ease(engine::Ease::OutExpo)
      .onComplete(std::move(then));
}

}  // namespace interface
