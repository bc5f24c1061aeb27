/*
 * Shared base of the square selectors: it routes events, decides who acts and who hears the
 * result, filters the board through the condition and tints the squares. A listened event either
 * adds computer proposals or registers the selector in TurnContext and starts SquareSelection,
 * which subclasses supply. TurnContext holds one active selector, so taking the slot cancels
 * another holder, and giving it up works only for the present holder. Subclasses fill squares_ and
 * selectableSquares_, which RestoreBoard and ShowBar then read.
 */
#include "loot/selection/SquareSelector.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/base/TextCase.h"
#include "loot/Loot.h"
#include "loot/LootScreens.h"
#include "services/Lang.h"
#include "turn/TurnContext.h"
#include "turn/ai/KillSomethingGoal.h"
#include "turn/ai/WeightedActionList.h"
#include "turn/characters/Character.h"
#include "turn/characters/PNJ.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/registry/MaterialManager.h"

namespace loot {

namespace {

constexpr world::Slot kSlots[] = {world::Slot::Element, world::Slot::Character, world::Slot::Loot,
                                  world::Slot::Surface, world::Slot::Depositable};

void Tint(engine::Object* object, const engine::Color& colour) {
  if (!object) return;
  // Only red, green and blue are replaced; each sprite keeps its own alpha.
  for (auto* sprite : object->getComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->color = {colour.r, colour.g, colour.b, sprite->color.a};
}

}  // namespace

std::string SquareSelector::EffectDescription() {
  return Condition() ? Condition()->SelectorDescription() : std::string();
}

// The two proposal events only add to the list in argument 0: they return false and leave the
// active slot alone. Any other event id that arrives here starts a selection.
bool SquareSelector::ApplyEffect(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "AttackAction" || eventId == "BoringAction") {
    auto* proposals = args ? args->get<turn::WeightedActionList>(0) : nullptr;
    if (!proposals) return false;
    if (eventId == "AttackAction")
      AttackAction(*proposals, args->get<world::InGameEntity>(1), args->get<world::InGameEntity>(2));
    else
      BoringAction(*proposals, args->get<world::InGameEntity>(1));
    return false;
  }
  // Must come before SquareSelection. A selection that finishes at once empties the slot again,
  // and in the other order this selector would stay registered after its end. A cancelled rival
  // also restores the board here, before new tints are laid on it.
  BecomeActive();
  return SquareSelection();
}

// An entity that stands on a square acts for itself, even if it is an owned loot. The last
// fallback may be an entity without a square, for which PassingSquares returns an empty list.
world::InGameEntity* SquareSelector::Actor() const {
  auto* own = object()->getComponent<world::InGameEntity>();
  if (own && own->CurrentSquare()) return own;
  Loot* loot = LootOf(object());
  return loot && loot->Owner() ? loot->Owner() : own;
}

// The preference is the reverse of Actor's: the loot's owner wins even when this object's own
// entity stands on a square.
world::InGameEntity* SquareSelector::EventOwner() const {
  Loot* loot = LootOf(object());
  // A loot lying on the board acts as itself.
  if (loot && loot->Owner()) return loot->Owner();
  return object()->getComponent<world::InGameEntity>();
}

bool SquareSelector::Passes(world::InGameEntity* actor, world::Square* square) const {
  return Condition() && Condition()->IsSelectable(actor, square);
}

std::vector<world::Square*> SquareSelector::PassingSquares(world::InGameEntity* actor) const {
  world::Square* at = actor ? actor->CurrentSquare() : nullptr;
  if (!at || !at->Grid()) return {};
  std::vector<world::Square*> passing;
  for (world::Square* square : at->Grid()->Squares())
    if (Passes(actor, square)) passing.push_back(square);
  return passing;
}

bool SquareSelector::IsActive() const {
  // The context stores the turn::SquareSelection base, which can lie at another address than the
  // object itself, so the pointer is converted before the comparison.
  return turn::TurnContext::instance().SquareSelector() == static_cast<const turn::SquareSelection*>(this);
}

std::vector<world::Square*> SquareSelector::BoringTargets(world::InGameEntity* actor,
                                                           const loot::SquareSelectorCondition& condition) {
  world::Square* at = actor ? actor->CurrentSquare() : nullptr;
  if (!at || !at->Grid()) return {};
  // Either component may be absent, and its filter is then skipped. Squares without a character
  // pass both filters, so empty ones remain possible targets.
  auto* pnj = actor->object()->getComponent<turn::PNJ>();
  auto* goal = actor->object()->getComponent<turn::KillSomethingGoal>();
  std::vector<world::Square*> targets;
  for (world::Square* square : at->Grid()->Squares()) {
    if (!condition.IsSelectable(actor, square)) continue;
    world::InGameEntity* character = square->Character();
    if (character && pnj && pnj->IsFriend(character)) continue;
    auto* kind = character ? character->object()->getComponent<turn::Character>() : nullptr;
    if (kind && goal && !goal->AttackHumans() && kind->IsHuman()) continue;
    targets.push_back(square);
  }
  return targets;
}

bool SquareSelector::AggressiveDraw(world::InGameEntity* actor, float range) {
  auto* pnj = actor ? actor->object()->getComponent<turn::PNJ>() : nullptr;
  if (!pnj) return false;
  // With aggressivity 5 the limit is 0.5: a range of 1 succeeds about half the time, a range of 2
  // about a quarter. Without a PNJ the draw always fails.
  return engine::Random::shared().range(0.0f, range) <= static_cast<float>(pnj->Aggressivity()) / 10.0f;
}

void SquareSelector::Mark(world::Square* square, const std::string& material, bool everySprite) {
  auto* materials = world::MaterialManager::instance;
  // Without a manager, or for an unknown id, the square keeps the look it has.
  std::optional<engine::Color> colour = materials ? materials->Material(material) : std::nullopt;
  if (!square || !colour) return;
  Tint(square->Ground(), *colour);
  if (!everySprite) return;
  for (world::Slot slot : kSlots)
    if (world::InGameEntity* occupant = square->Occupant(slot)) Tint(occupant->object(), *colour);
}

void SquareSelector::onDisable() {
  // A selector that goes mid-selection must not leave the controller pointing at it.
  if (IsActive()) CancelSquareSelection();
}

void SquareSelector::BecomeActive() {
  auto& context = turn::TurnContext::instance();
  turn::SquareSelection* active = context.SquareSelector();
  // A selector that is triggered again while active does not cancel itself; its own
  // SquareSelection has to reset its state.
  if (active && active != this) active->CancelSquareSelection();
  context.SetSquareSelector(this);
}

void SquareSelector::StopBeingActive() {
  // The check keeps the late cancel of a replaced selector from clearing its successor out of the
  // slot.
  if (IsActive()) turn::TurnContext::instance().SetSquareSelector(nullptr);
}

void SquareSelector::RestoreBoard() {
  // Mark ignores null, so a square that is gone is skipped. The list stays filled, and a repeated
  // call just applies the same look again.
  for (auto& square : squares_) Mark(square.get(), "Default", true);
}

void SquareSelector::ShowBar(const std::string& key) {
  // The display hook may be unset; the selection then goes on without a bar.
  if (LootScreens::DisplaySquareSelector)
    LootScreens::DisplaySquareSelector(engine::upperCase(services::Lang::Str(key)), selectableSquares_);
}

}  // namespace loot
