#pragma once
#include <functional>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// An on/off switch: a tap flips it. `graphic` (the check mark) is shown while it is on.
// setIsOn tells the change handlers when the state changes; setIsOnWithoutNotify does not,
// for states read back from preferences.
class Toggle : public Component, public PointerHandler {
 public:
  bool isOn = false;
  bool interactable = true;
  ObjectRef graphic;

  ConnectionId AddListener(std::function<void(bool)> handler) { return onValueChanged_.connect(std::move(handler)); }
  void RemoveAllListeners() { onValueChanged_.clear(); }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  bool handlesClicks() const override { return true; }
  void pointerClick() override;

  static void describeFields(Fields<Toggle>& f) {
    f.add("isOn", &Toggle::isOn).add("interactable", &Toggle::interactable).add("graphic", &Toggle::graphic);
  }

 protected:
  void awake() override { showState(); }

 private:
  void showState();
  Signal<bool> onValueChanged_;
};

}  // namespace engine::ui
