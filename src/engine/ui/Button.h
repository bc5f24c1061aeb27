#pragma once
#include <functional>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// Calls its click handlers when tapped while it can be pressed (interactable, active and
// enabled). A button that cannot be pressed is drawn dimmed.
class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;

  ConnectionId AddListener(std::function<void()> handler) { return onClick_.connect(std::move(handler)); }
  void RemoveAllListeners() { onClick_.clear(); }
  std::size_t listenerCount() const { return onClick_.size(); }
  // A press: the handlers are called when it can be pressed; true when they were.
  bool click();

  bool handlesClicks() const override { return true; }
  void pointerClick() override { click(); }

  static void describeFields(Fields<Button>& f) { f.add("interactable", &Button::interactable); }

 private:
  Signal<> onClick_;
};

}  // namespace engine::ui
