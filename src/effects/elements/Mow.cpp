/*
 * Lets the owner of the tool mow a neighbouring element, by the hero's button or by a bored
 * character's proposal; both end in MowElement. The hero's chosen square comes back as an event
 * named after the tool, which MowSquare checks again before mowing. Signals from the turn and from
 * loot changes keep the tray button in step with what stands next to the hero. They are connected
 * while the component is enabled.
 */
#include "effects/elements/Mow.h"

#include "effects/core/EffectRules.h"
#include "effects/elements/ElementRules.h"
#include "effects/elements/MowableElement.h"
#include "loot/Loot.h"
#include "loot/LootScreens.h"
#include "turn/GameController.h"
#include "turn/ai/WeightedActionList.h"
#include "turn/characters/Hero.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

namespace {
const engine::Color kButtonColor{41 / 255.0f, 36 / 255.0f, 51 / 255.0f, 1};

// Accepts a null square and gives the element back only if it carries the marker, so callers can
// use it as a test too.
world::InGameEntity* MowableOn(const world::Square* square) {
  world::InGameEntity* element = square ? square->Element() : nullptr;
  return element && element->object()->getComponent<MowableElement>() ? element : nullptr;
}
}  // namespace

std::string Mow::MowEventId() const {
  auto* own = ElementRules::Element(*this);
  // The id makes the event name specific to the tool: an id of "scythe" gives "Mowscythe", and the
  // button then sends "MowscytheChoice". Without a board entity the name is plain "Mow".
  return "Mow" + (own ? own->Id() : std::string());
}

// Built on the instance id, so two tools of the same kind get different tags and each takes away
// its own button.
std::string Mow::ButtonTag() const { return "DisplayMow" + std::to_string(object()->instanceId()); }

bool Mow::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId == MowEventId()) return MowSquare(args && !args->empty() ? args->get<world::Square>(0) : nullptr);
  if (eventId == "BoringAction") return Propose(args);
  if (eventId == "BeforeUnequip") BeforeUnequip(args);
  return false;
}

bool Mow::MowSquare(world::Square* square) {
  world::InGameEntity* owner = EffectRules::Owner(*object());
  // The square is looked at again here, since the choice took time and the element may be gone.
  // Adjacency is not tested at this point.
  world::InGameEntity* element = MowableOn(square);
  if (!owner || !element) return false;
  return MowElement(owner, element);
}

bool Mow::MowElement(world::InGameEntity* mower, world::InGameEntity* element) {
  ElementRules::Lunge(mower, element);
  ElementRules::Destroy(element, mower);
  // Sent to the mower after the destruction, so its listeners act once "Destroy" has been handled.
  mower->FireEvent("MowFinish");
  return true;
}

bool Mow::Propose(world::EventArgs* args) {
  // The event must carry the action list first and the actor second.
  if (!args || args->size() < 2) return false;
  boringActor = args->get<world::InGameEntity>(1);
  return ElementRules::ProposeOnAdjacent<MowableElement>(
      args->get<turn::WeightedActionList>(0), boringActor.get(),
      [this](world::InGameEntity* a, world::InGameEntity* e) { return MowElement(a, e); });
}

void Mow::BeforeUnequip(world::EventArgs* args) {
  auto* leaving = args && !args->empty() ? args->get<loot::Loot>(0) : nullptr;
  // Compared by identity, so another piece of loot being taken off leaves this button alone.
  if (leaving && leaving == object()->getComponent<loot::Loot>()) RemoveButton();
}

// --- the hero's mow button

void Mow::onEnable() {
  // Dropping the old connections first keeps a repeated enable from refreshing the button twice
  // per signal.
  connections_.clear();
  lootConnections_.clear();
  connections_.emplace_back(turn::GameController::OnHeroTurnStart, [this] { RefreshButton(); });
  connections_.emplace_back(turn::GameController::OnHeroActionStart, [this] { RefreshButton(); });
  connections_.emplace_back(turn::Hero::OnTurnEnd, [this] { RemoveButton(); });
  connections_.emplace_back(turn::Hero::OnReplaceLoot, [this] { RemoveButton(); });
  lootConnections_.emplace_back(turn::Hero::OnPickUpLoot, [this](world::LootRole*) { RefreshButton(); });
  lootConnections_.emplace_back(turn::Hero::OnUnequipLoot, [this](world::LootRole*) { RefreshButton(); });
}

void Mow::onDisable() {
  connections_.clear();
  lootConnections_.clear();
}

void Mow::RemoveButton() {
  if (loot::LootScreens::RemoveSecondTrayAction) loot::LootScreens::RemoveSecondTrayAction(ButtonTag());
}

void Mow::RefreshButton() {
  world::InGameEntity* owner = EffectRules::Owner(*object());
  // A tool that is unowned, or owned by someone other than the hero, leaves the tray untouched.
  if (!owner || !owner->object()->getComponent<turn::Hero>()) return;
  // Removed before the tests below, so a button from an earlier position does not linger, and
  // adding it again does not double it.
  RemoveButton();
  world::Square* square = owner->CurrentSquare();
  if (!square) return;
  bool mowableNext = false;
  for (world::Square* next : square->AdjacentSquares()) mowableNext = mowableNext || MowableOn(next);
  if (!mowableNext) return;
  loot::TakeAction button;
  button.tag = ButtonTag();
  button.eventId = MowEventId() + "Choice";
  button.icon = "MowIcon";
  button.iconColor = kButtonColor;
  if (loot::LootScreens::AddSecondTrayAction) loot::LootScreens::AddSecondTrayAction(button);
}

}  // namespace effects
