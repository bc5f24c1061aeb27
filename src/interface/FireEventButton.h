#pragma once
#include <functional>
#include <memory>
#include <string>

#include "interface/SpecialActionButton.h"
#include "world/core/EventArgs.h"

namespace interface {

// A tray button that fires its event on the hero while he can play. It spends nothing itself:
// what answers the event charges the action.
class FireEventButton : public SpecialActionButton {
 public:
  std::string eventId;
  std::shared_ptr<world::EventArgs> parameters = std::make_shared<world::EventArgs>();
  // Told when the button found its loot gone, so its tray drops it.
  std::function<void(FireEventButton&)> onGone;

  void Click() override;
  // Whether an object the event names has been destroyed since the button was made.
  bool ArgumentsGone() const;

  static void describeFields(engine::Fields<FireEventButton>& f) {
    f.add("buttonTag", &FireEventButton::buttonTag).add("eventId", &FireEventButton::eventId);
  }

 protected:
  void awake() override;
};

}  // namespace interface
