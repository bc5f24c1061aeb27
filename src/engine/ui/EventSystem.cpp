/*
 * Turns touch or mouse input into clicks and drags on interface components. Each update reads one
 * pointer phase and passes it to press(), move(), release() or cancel(). A press picks the click
 * and drag targets, which may be different components; a drag that starts drops the click. Targets
 * are kept as handles between frames, so a component destroyed in the middle of a press is simply
 * not called.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/objects/Runtime.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

// Walks from the graphic's object up through its parents, so pressing a label inside a button
// finds the button. A handler that is disabled or fails the test is passed over and the search
// goes on upwards.
template <class Test>
Component* nearestHandler(const Graphic& graphic, Test test) {
  for (const Object* o = graphic.object(); o; o = o->parent())
    for (PointerHandler* handler : o->getComponents<PointerHandler>())
      if (auto* component = dynamic_cast<Component*>(handler); component && component->isActiveAndEnabled() && test(*handler))
        return component;
  return nullptr;
}

PointerHandler* asHandler(const Handle<Component>& handle) { return dynamic_cast<PointerHandler*>(handle.get()); }

}  // namespace

std::vector<Graphic*> EventSystem::raycastAll(const Runtime& runtime, Vec2 pixel) {
  // The runtime's list of enabled graphics, not a walk of the scene: a press comes often.
  std::vector<Graphic*> hits;
  runtime.graphics().forEach([&hits, pixel](Component* component) {
    // The cast is unchecked and relies on the runtime's list holding nothing but graphics.
    auto* graphic = static_cast<Graphic*>(component);
    if (graphic->raycastTarget && graphic->canvas() && !graphic->object()->destroyRequestedInHierarchy() &&
        graphic->pixelBox().contains(pixel))
      hits.push_back(graphic);
  });
  // Topmost first: the higher layer wins, then the higher draw order, then the higher serial.
  // raycast() relies on this when it takes the front entry.
  std::stable_sort(hits.begin(), hits.end(), [](const Graphic* a, const Graphic* b) {
    if (a->sortingLayer() != b->sortingLayer()) return a->sortingLayer() > b->sortingLayer();
    if (a->drawOrder() != b->drawOrder()) return a->drawOrder() > b->drawOrder();
    return a->serial() > b->serial();
  });
  return hits;
}

Graphic* EventSystem::raycast(const Runtime& runtime, Vec2 pixel) {
  auto hits = raycastAll(runtime, pixel);
  return hits.empty() ? nullptr : hits.front();
}

Component* EventSystem::clickHandlerOf(const Graphic& graphic) {
  return nearestHandler(graphic, [](const PointerHandler& h) { return h.handlesClicks(); });
}

Component* EventSystem::dragHandlerOf(const Graphic& graphic) {
  return nearestHandler(graphic, [](const PointerHandler& h) { return h.handlesDrags(); });
}

// Pressing counts as activity even when the input is still, because a held press has yet to be
// released or cancelled.
bool EventSystem::isAtRest() const { return !pressing_ && Input::isStill(); }

EventSystem::Pointer EventSystem::readPointer() {
  // Touch takes precedence over the mouse, and just the first touch is followed.
  if (Input::touchCount() > 0) {
    const Touch& touch = Input::touches().front();
    switch (touch.phase) {
      case TouchPhase::Began: return {Phase::Down, touch.position};
      case TouchPhase::Ended:
      case TouchPhase::Canceled: return {Phase::Up, touch.position};
      default: return {Phase::Held, touch.position};
    }
  }
  if (Input::mouseButtonDown()) return {Phase::Down, Input::mousePosition()};
  if (Input::mouseButtonUp()) return {Phase::Up, Input::mousePosition()};
  if (Input::mouseButton()) return {Phase::Held, Input::mousePosition()};
  return {};
}

void EventSystem::update() {
  const Pointer pointer = readPointer();
  switch (pointer.phase) {
    case Phase::Down: press(pointer.position); break;
    case Phase::Held: move(pointer.position); break;
    case Phase::Up:
      // The last movement is handled before the release, so a pointer that crosses the drag
      // threshold in this very frame ends as a drag and not as a click.
      move(pointer.position);
      release(pointer.position);
      break;
    case Phase::None:
      if (pressing_) cancel();  // the pointer went away without a release (input reset)
      break;
  }
}

void EventSystem::press(Vec2 position) {
  pressing_ = true;
  dragging_ = false;
  pressPosition_ = lastPosition_ = position;
  Graphic* hit = raycast(object()->runtime(), position);
  Component* click = hit ? clickHandlerOf(*hit) : nullptr;
  Component* drag = hit ? dragHandlerOf(*hit) : nullptr;
  clickTarget_ = click ? Handle<Component>(click) : Handle<Component>();
  dragTarget_ = drag ? Handle<Component>(drag) : Handle<Component>();
}

void EventSystem::move(Vec2 position) {
  if (!pressing_) return;
  const Vec2 delta = position - lastPosition_;
  lastPosition_ = position;
  PointerHandler* drag = asHandler(dragTarget_);
  // Without a drag target dragging_ stays false, so the press can still become a click however far
  // the pointer wanders.
  if (!drag) return;
  if (!dragging_ && (position - pressPosition_).length() >= dragThreshold) {
    dragging_ = true;
    // From here on the release can no longer click.
    clickTarget_ = {};
    drag->beginDrag();
    // The first call covers the whole way from the press. With a threshold of 10, a press at x 100
    // that moves to 104 and then 112 sends nothing, then 12; a further move to 115 sends 3.
    drag->drag(position - pressPosition_);
    return;
  }
  if (dragging_ && (delta.x != 0 || delta.y != 0)) drag->drag(delta);
}

void EventSystem::release(Vec2 position) {
  if (!dragging_)
    if (PointerHandler* click = asHandler(clickTarget_)) {
      Graphic* hit = raycast(object()->runtime(), position);
      // The pointer must come up over something that leads to the same handler. Another graphic of
      // the same button will do; sliding off the button gives no click.
      if (hit && clickHandlerOf(*hit) == clickTarget_.get()) click->pointerClick();
    }
  // Ends the press in all cases: it closes a running drag and clears both targets.
  cancel();
}

void EventSystem::cancel() {
  pressing_ = false;
  if (dragging_) {
    // Cleared before endDrag() is called, so the handler sees the drag as already over if it leads
    // back here.
    dragging_ = false;
    if (PointerHandler* drag = asHandler(dragTarget_)) drag->endDrag();
  }
  clickTarget_ = {};
  dragTarget_ = {};
}

}  // namespace engine::ui
