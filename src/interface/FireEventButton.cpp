/*
 * Turns a press into an event fired on the hero. On awake the object's Button is given a listener
 * that calls Click, which first looks for vanished arguments, then checks the state of the game,
 * and only then fires.
 */
#include "interface/FireEventButton.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "turn/GameController.h"
#include "world/board/InGameEntity.h"

namespace interface {

namespace {

// Only component and object handles can read as none, when get() gives null; a value of another
// kind counts as present.
bool readsAsNone(const world::EventValue& value) {
  if (auto* component = std::get_if<engine::Handle<engine::Component>>(&value)) return !component->get();
  if (auto* object = std::get_if<engine::Handle<engine::Object>>(&value)) return !object->get();
  return false;
}

// An aimed action waits for its square: a second one must not start meanwhile.
bool SelectionUnderWay(const turn::GameController& game) { return game.SquareSelector() != nullptr; }

}  // namespace

void FireEventButton::awake() {
  if (auto* button = object()->getComponent<engine::ui::Button>()) button->AddListener([this] { Click(); });
}

bool FireEventButton::ArgumentsGone() const {
  if (!parameters) return false;
  const auto& values = parameters->values();
  return std::any_of(values.begin(), values.end(), readsAsNone);
}

void FireEventButton::Click() {
  // Checked before the game's state, so a button whose loot is gone is reported even while the
  // hero cannot play.
  if (ArgumentsGone()) {
    if (onGone) onGone(*this);
    return;
  }
  turn::GameController* game = turn::GameController::instance();
  if (!game || SelectionUnderWay(*game) || !game->HeroCanPlay()) return;
  if (parameters) game->Hero()->FireEvent(eventId, *parameters);
  else game->Hero()->FireEvent(eventId);
}

}  // namespace interface
