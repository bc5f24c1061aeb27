#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Vector.h"
#include "world/core/EventArgs.h"

namespace interface {

// What a contextual tray turns into a button: the event it fires on the hero and how the
// button looks. Only the type "FireEvent" makes a button.
struct SpecialAction {
  std::string type;
  std::string tagId;  // the tag by which the button is removed
  std::string eventId;
  // The event's arguments, shared with the button, not copied.
  std::shared_ptr<world::EventArgs> parameters = std::make_shared<world::EventArgs>();
  std::string icon;
  engine::Color iconColor;  // the button's background
  std::optional<std::string> actionIcon;
  std::string text;
};

}  // namespace interface
