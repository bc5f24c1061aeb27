/*
 * Handles the events of a turn-taking character and keeps its points, coins and allies in step
 * with them. OnEvent is the entry point: directional actions become interactions with the squares
 * along one edge, point changes are announced by further events on the same entity, and a computer
 * character's death goes to the characters' manager. Ally news spreads by events between
 * characters, so handlers here can be re-entered while an outer one still runs. The health text is
 * looked up once, on UpdateUI, and later health changes write to it.
 */
#include "turn/characters/Character.h"

#include <algorithm>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Object.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/TextRenderer.h"
#include "turn/TurnContext.h"
#include "turn/characters/CharactersManager.h"
#include "turn/characters/Hero.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/core/Constants.h"
#include "world/health/KillerArgument.h"
#include "world/core/IntObject.h"
#include "world/registry/SpriteManager.h"

namespace turn {

namespace {

// Adds in unsigned arithmetic so that an overflow wraps around, where signed addition would be
// undefined behaviour.
int WrappingSum(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }

// Finds a component by its registered class name, which spares this code the concrete type. The
// result is null when none matches or the match is not a GameComponent.
world::GameComponent* ComponentOfClass(const engine::Object& object, const std::string& className) {
  auto& registry = engine::ComponentRegistry::instance();
  for (const auto& component : object.components())
    if (registry.nameOf(*component) == className) return dynamic_cast<world::GameComponent*>(component.get());
  return nullptr;
}

}  // namespace

world::InGameEntity* Character::Self() const { return object()->getComponent<world::InGameEntity>(); }

int Character::ActionPointsPerTurn() { return world::QueryValue(Self(), "ActionPointsPerTurnValue", actionPointsPerTurn); }

void Character::GainActionPoints(int number) {
  int old = actionPoints_;
  actionPoints_ = std::min(WrappingSum(actionPoints_, number), world::Constants::ACTION_POINTS_MAX);
  // The event carries old minus new, so a gain is negative: going from 4 by 3 stops at the cap of
  // 5 and sends -1. At the cap already, it sends 0.
  if (auto* self = Self()) self->FireEvent("GainActionPoints", world::EventArgs(old - actionPoints_));
}

void Character::UseActionPoints(int number) {
  int old = actionPoints_;
  actionPoints_ = WrappingSum(actionPoints_, -number);
  // The action just paid for may have destroyed the character. The points are still deducted, but
  // no event is fired on something about to go.
  if (destroyRequested() || object()->destroyRequested()) return;
  if (auto* self = Self()) self->FireEvent("UseActionPoints", world::EventArgs(old - actionPoints_));
}

// Differs from UseActionPoints in its event and in announcing the loss even when destruction has
// been requested.
bool Character::RemoveActionPoints(int number) {
  int old = actionPoints_;
  actionPoints_ = WrappingSum(actionPoints_, -number);
  if (auto* self = Self()) self->FireEvent("ActionPointsLost", world::EventArgs(old - actionPoints_));
  return true;
}

bool Character::Action(world::Square* square) { return square && square->Interact(Self()); }

void Character::CheckCharacterSquare() {
  auto* self = Self();
  world::Square* square = self ? self->CurrentSquare() : nullptr;
  world::InGameEntity* element = square ? square->Element() : nullptr;
  if (!element) return;
  world::GameComponent* passage = ComponentOfClass(*element->object(), "Entrance");
  // Exit is tried only when the element has no Entrance, so one element triggers at most one
  // passage.
  if (!passage) passage = ComponentOfClass(*element->object(), "Exit");
  if (passage) {
    world::EventArgs args(self);
    // Calls the passage component directly, so the element's other components do not receive this
    // interaction.
    passage->OnEvent("Interaction", &args);
  }
}

void Character::AddAlly(world::InGameEntity* other) {
  world::InGameEntity* self = Self();
  bool known = std::any_of(allies_.begin(), allies_.end(), [other](const auto& a) { return a.get() == other; });
  if (other && other != self && !known) {
    // The allies known before this one; the list grows while the news spreads.
    auto earlier = allies_;
    // The new ally must be listed before the news goes out. The events come back to this method on
    // other characters and to this one again, and the "known" test is what ends the exchange. If
    // A, allied with B, adds C, then B hears of C and C hears of A, and the echoes stop once all
    // three know each other.
    allies_.emplace_back(other);
    for (const auto& ally : earlier)
      if (ally && ally.get() != other) ally->FireEvent("AddAlly", world::EventArgs(other));
    other->FireEvent("AddAlly", world::EventArgs(self));
  }
  // Runs even when nothing was added, so a repeated call still refreshes the heart.
  ShowAllyHeartIfHeroIsAlly();
}

void Character::ShowAllyHeartIfHeroIsAlly() {
  world::InGameEntity* hero = world::GameContext::instance().Hero();
  if (!hero || std::none_of(allies_.begin(), allies_.end(), [hero](const auto& a) { return a.get() == hero; })) return;
  engine::Object* indicator = object()->findChild("Health");
  auto* sprite = indicator ? indicator->getComponent<engine::SpriteRenderer>() : nullptr;
  if (!sprite) return;
  auto registered = world::SpriteManager::instance ? world::SpriteManager::instance->Sprite("AllyHeart") : std::nullopt;
  // Falls back to the plain name when there is no sprite manager or it has no such sprite.
  sprite->sprite = registered.value_or("AllyHeart");
}

void Character::CleanAllies() {
  // An empty list or an inactive object starts no routine.
  if (!allies_.empty() && object()->activeInHierarchy()) startRoutine(CleanAlliesLater());
}

engine::Routine Character::CleanAlliesLater() {
  co_await engine::WaitSeconds{kCleanAlliesDelay};
  // Tested after the wait, so allies lost during the delay are removed too.
  std::erase_if(allies_, [](const auto& ally) { return !ally || ally->object()->destroyRequested(); });
}

void Character::onEnable() {
  newLevelConnection_ = GameControllerSignals::OnNewLevel.connect([this] { CleanAllies(); });
}

// Pairs with onEnable. The connected lambda captures this, so leaving it connected would let the
// signal call into a disabled or deleted character.
void Character::onDisable() { GameControllerSignals::OnNewLevel.disconnect(newLevelConnection_); }

bool Character::DirectionalAction(const std::string& eventId) {
  auto* self = Self();
  if (!self) return false;
  std::vector<world::Square*> edge;
  // Each branch picks the edge facing the direction and the step that leads outwards from it, so
  // one loop serves all four. A character two squares wide that acts upwards tries the squares
  // above both of its top squares.
  world::Square* (world::Square::*next)() const = nullptr;
  if (eventId == "ActionUp") {
    edge = self->TopSquares();
    next = &world::Square::SquareAbove;
  } else if (eventId == "ActionDown") {
    edge = self->BottomSquares();
    next = &world::Square::SquareBelow;
  } else if (eventId == "ActionLeft") {
    edge = self->LeftSquares();
    next = &world::Square::SquareLeft;
  } else {
    edge = self->RightSquares();
    next = &world::Square::SquareRight;
  }
  theSquares_.assign(edge.begin(), edge.end());
  // Every event this character receives empties the list, so an interaction that fires
  // anything on it ends the walk along the edge after that square.
  bool answered = false;
  // Uses an index and reads the size afresh on each pass, because an interaction can empty
  // theSquares_ and would invalidate iterators.
  for (std::size_t i = 0; i < theSquares_.size(); ++i) {
    world::Square* square = theSquares_[i].get();
    if (!square) continue;
    // At the border of the board the neighbour may be null, which Action answers with false. The
    // call stands apart from the "or" so that an earlier success does not skip later squares.
    bool handled = Action((square->*next)());
    answered = answered || handled;
  }
  return answered;
}

void Character::UpdateUI() {
  // Once found, the text is kept, which makes repeated UpdateUI events harmless. Until then each
  // event searches again.
  if (healthText_) return;
  engine::Object* indicator = object()->findChild("Health");
  engine::TextRenderer* text = nullptr;
  if (indicator)
    for (engine::Object* child : indicator->children())
      if ((text = child->getComponentInChildren<engine::TextRenderer>(true))) break;
  if (!text) return;
  healthText_ = text;
  // The hero keeps the text handle, but its indicator is hidden.
  if (object()->getComponent<Hero>()) indicator->setActive(false);
  text->sortingLayerName = "TopUI";
}

void Character::ShowHealth(int health) {
  if (healthText_) healthText_->text = std::to_string(health);
}

bool Character::OnEvent(const std::string& eventId, world::EventArgs* args) {
  // Done before anything else, for any event; DirectionalAction relies on it to notice that the
  // character was touched during its walk.
  theSquares_.clear();
  // Gives no value when the arguments are absent or hold no integer there, and the branches below
  // then change nothing.
  auto integer = [args](std::size_t i) { return args ? args->integer(i) : std::nullopt; };
  if (eventId == "ActionUp" || eventId == "ActionDown" || eventId == "ActionLeft" || eventId == "ActionRight")
    return DirectionalAction(eventId);
  if (eventId == "Spawn") {
    GainActionPoints(ActionPointsPerTurn());
  } else if (eventId == "RemoveActionPoints") {
    if (auto n = integer(0)) RemoveActionPoints(*n);
    return true;
  } else if (eventId == "GainCoins") {
    if (auto n = integer(0)) coins_ = WrappingSum(coins_, *n);
  } else if (eventId == "LoseCoins") {
    if (auto n = integer(0)) coins_ = WrappingSum(coins_, -*n);
  } else if (eventId == "PickUpCoin") {
    coins_ = WrappingSum(coins_, 1);
  } else if (eventId == "HealthPointsChange") {
    if (auto health = integer(0)) ShowHealth(*health);
  } else if (eventId == "UpdateUI") {
    UpdateUI();
  } else if (eventId == "AddAlly") {
    if (args) AddAlly(args->get<world::InGameEntity>(0));
  } else if (eventId == "Death") {
    // The hero is left out, so its death must be handled elsewhere. Without a manager a computer
    // character's death has no effect here either.
    if (!object()->getComponent<Hero>() && CharactersManager::instance) {
      auto* killer = args ? args->get<world::KillerArgument>(0) : nullptr;
      CharactersManager::instance->Kill(Self(), killer ? killer->killer.entity.get() : nullptr, true);
    }
  } else if (eventId == "OnMoveFinish" || eventId == "CheckCharacterSquare") {
    CheckCharacterSquare();
  }
  return false;
}

}  // namespace turn
