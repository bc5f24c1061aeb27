/*
 * Manages the loots of one type held by a board object: taking, wearing, swapping, losing and
 * dropping them at death. OnEvent handles the carrier's own events first, then passes each event
 * on to the held loots. Taking ends in PickUpLoot and ordinary losing in Detach, while SwapOut
 * removes the old loot its own way to make room for a new one. All share loots_, a list of handles
 * that may go dead, and tell the holder of changes through events, some of which come back into
 * this same carrier.
 */
#include "loot/carriers/LootCarrier.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/time/Random.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/objects/Runtime.h"
#include "engine/time/Tweens.h"
#include "loot/EquippableLoot.h"
#include "loot/Loot.h"
#include "loot/LootHelper.h"
#include "loot/LootManager.h"
#include "turn/ai/WeightedActionList.h"
#include "world/GameContext.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/board/SquareHelper.h"
#include "world/core/IntObject.h"

namespace loot {

namespace {

// The commoner the loot, the heavier its drop proposal: 50 for BANAL against 5 for FABLED. Levels
// not listed, UNAVAILABLE among them, weigh 0.
int DropWeight(world::RarityLevel rarity) {
  switch (rarity) {
    case world::RarityLevel::BANAL: return 50;
    case world::RarityLevel::RARE: return 20;
    case world::RarityLevel::EXTRAORDINARY: return 10;
    case world::RarityLevel::FABLED: return 5;
    default: return 0;
  }
}

// The event is `verb` followed by the carrier's loot type ("PickUpWeapon"), compared in place:
// events come often, and most are none of these.
bool IsTypedEvent(const std::string& eventId, std::string_view verb, const std::string& type) {
  // "PickUpWeapon" must be exactly 6 + 6 = 12 characters long, so most events are turned away by
  // the length alone.
  return eventId.size() == verb.size() + type.size() && eventId.compare(0, verb.size(), verb) == 0 &&
         eventId.compare(verb.size(), type.size(), type) == 0;
}

bool Unavailable(const Loot& loot) { return loot.Rarity() == world::RarityLevel::UNAVAILABLE; }

// A thrown loot may land where nothing but a walkable element stands.
bool TakesAThrownLoot(const world::Square& square) {
  return !square.Loot() && (!square.Element() || square.Element()->IsWalkable());
}

}  // namespace

void LootCarrier::awake() {
  // Remembers the loot component of the built-in object; SwapOut and Replace change this field
  // later.
  if (engine::Object* builtIn = defaultLoot.get()) defaultLoot_ = LootOf(builtIn);
}

world::InGameEntity* LootCarrier::Holder() const { return object()->getComponent<world::InGameEntity>(); }

int LootCarrier::LootsNumberMax() const {
  world::InGameEntity* holder = Holder();
  // The loot type is part of the query's name, so a modifier can change the limit of one kind of
  // carrier, as with "LootsNumberMaxWeapon".
  const int limit = holder ? world::QueryValue(holder, "LootsNumberMax" + LootType(), lootsNumberMax) : lootsNumberMax;
  // Modifiers may push the limit below zero; it then counts as 0.
  return std::max(0, limit);
}

// Returns a fresh copy without the dead handles, so callers can walk it while loots_ changes under
// them.
std::vector<Loot*> LootCarrier::Loots() const {
  std::vector<Loot*> live;
  for (const auto& loot : loots_)
    if (Loot* l = loot.get()) live.push_back(l);
  return live;
}

bool LootCarrier::Holds(const Loot* loot) const {
  const auto live = Loots();
  return loot && std::find(live.begin(), live.end(), loot) != live.end();
}

// --- events

bool LootCarrier::OnEvent(const std::string& eventId, world::EventArgs* args) {
  // A carrier only works for a board object.
  if (!Holder()) return false;
  const std::string type = LootType();
  if (eventId == "PreSpawn") {
    GiveStarterLoots();
  } else if (IsTypedEvent(eventId, "PickUp", type)) {
    TakeNewLoot(args ? args->get<Loot>(0) : nullptr);
  } else if (eventId == "Unequip") {
    CheckLootsNumber();
    // Only an explicit false as second argument silences the refresh. SwapOut sends it because
    // TakeNewLoot refreshes the display itself once the swap is complete.
    const bool quiet = args && args->size() > 1 && args->boolean(1) == false;
    if (!quiet) Holder()->FireEvent("UpdateUI");
  } else if (eventId == "LoseLoot") {
    LoseLoot(args ? args->get<Loot>(0) : nullptr);
  } else if (eventId == "CheckLootsNumber") {
    CheckLootsNumber();
  } else if (IsTypedEvent(eventId, "Replace", type)) {
    Replace(args ? args->get<Loot>(0) : nullptr);
  } else if (IsTypedEvent(eventId, "Throw", type)) {
    ThrowLoot(args ? args->get<Loot>(0) : nullptr);
  } else if (eventId == "DropLootAction" && canDropLoot) {
    DropLootAction(args ? args->get<turn::WeightedActionList>(0) : nullptr);
  }
  // Runs after the carrier's own work, so a loot just taken is already listed and can hear the
  // event that brought it in.
  return PassOn(eventId, args);
}

bool LootCarrier::PassOn(const std::string& eventId, world::EventArgs* args) {
  bool answered = false;
  // By index, the count read anew: a loot may leave while the event goes round.
  for (std::size_t i = 0; i < loots_.size(); ++i) {
    Loot* loot = loots_[i].get();
    // OnEvent stands on the left of the || so that it still runs after an earlier loot has
    // answered.
    if (loot && CanPropagateEvent(eventId, *loot, args)) answered = loot->OnEvent(eventId, args) || answered;
  }
  return answered;
}

// --- starter loots

void LootCarrier::GiveStarterLoots() {
  // Room is tested before each entry; once the carrier is full, the remaining starters are not
  // even created.
  for (const MultiLootData& entry : starterLoots)
    if (CanPickLoot()) GiveStarterLoot(entry);
}

void LootCarrier::GiveStarterLoot(const MultiLootData& entry) {
  LootManager* manager = LootManager::instance;
  Loot* loot = manager ? manager->NewLoot(entry.lootId) : nullptr;
  if (!loot) return;
  if (world::InGameEntity* entity = loot->Entity()) world::GameContext::instance().Discover(entity->Id());
  // Raised before the pick-up, so the loot already has its level when it hears "PickUp".
  LootHelper::ImproveToLevel(loot, entry.lootLevel);
  world::EventArgs picker(Holder());
  loot->OnEvent("PickUp", &picker);
  // No carrier of the holder took it: it must not stay in the scene.
  if (!loot->Owner()) loot->object()->destroy();
}

// --- taking

void LootCarrier::TakeNewLoot(Loot* offered) {
  if (!offered) return;
  const auto held = Loots();
  // Only a one-slot carrier swaps. One with a limit of 3 that holds 3 loots leaves the offered one
  // where it is.
  if (held.size() == 1 && LootsNumberMax() == 1) SwapOut(held.front(), offered);
  if (Count() < LootsNumberMax()) PickUpLoot(offered);
  // The limit is read again, since equipping the new loot may have lowered it.
  CheckLootsNumber();
  Holder()->FireEvent("UpdateUI");
}

// Takes the old loot out to make room for the offered one. An UNAVAILABLE loot is hidden and
// remembered; another is laid on a square, or thrown around the holder if that fails.
void LootCarrier::SwapOut(Loot* old, const Loot* offered) {
  world::InGameEntity* holder = Holder();
  bool thrown = false;
  if (Unavailable(*old)) {
    // The built-in loot hides and comes back when the new one is lost.
    defaultLoot_ = old;
    old->object()->setActive(false);
  } else {
    world::InGameEntity* entity = old->Entity();
    old->SetOwner(nullptr);
    world::Square* square = SwapSquare(offered);
    if (entity && square) {
      entity->SetSortingLayerOrder(1);
      thrown = !square->Grid()->PlaceInGameEntity(square, entity);
    } else {
      thrown = true;
    }
  }
  holder->FireEvent("BeforeUnequip", world::EventArgs(old));
  // OnLoseLoot is deliberately not called here: a DefaultLootCarrier would equip its default in
  // the slot meant for the offered loot.
  RemoveLoot(old);
  holder->FireEvent("Unequip", world::EventArgs(old, false));
  // Left until the old loot is out of the list and its "Unequip" has gone round.
  if (thrown) PlaceAroundOrDestroy(*old);
}

// Where the new loot lay, else a square of the holder's footprint without loot.
world::Square* LootCarrier::SwapSquare(const Loot* offered) const {
  world::InGameEntity* holder = Holder();
  world::Square* from = offered->PickedFrom();
  // The square may have received another loot since the pick-up, so it must still be empty.
  if (from && from->Grid() && !from->Loot()) return from;
  std::vector<world::Square*> free;
  for (world::Square* square : holder->CurrentSquares())
    if (!square->Loot() && square->Grid()) free.push_back(square);
  if (free.empty()) return nullptr;
  return free[engine::Random::shared().range(0, static_cast<int>(free.size()))];
}

void LootCarrier::Replace(Loot* offered) {
  if (!offered) return;
  const auto held = Loots();
  // With room to spare nothing is destroyed and the offered loot is simply added.
  if (Count() >= LootsNumberMax() && !held.empty()) {
    Holder()->FireEvent("ReplaceLoot");
    held.front()->object()->destroy();
    RemoveLoot(held.front());
    defaultLoot_ = nullptr;
  }
  PickUpLoot(offered);
}

// Attaches the loot without testing for room, which is up to the callers. The owner and the list
// are set before the equip events, so listeners find the loot already held.
void LootCarrier::PickUpLoot(Loot* loot) {
  world::InGameEntity* holder = Holder();
  if (!loot || !holder) return;
  if (LootIsAnAccessory())
    Wear(*loot);
  else
    Stow(*loot);
  loot->SetOwner(holder);
  loots_.emplace_back(loot);
  holder->FireEvent("Equip" + LootType(), world::EventArgs(loot));
  holder->FireEvent("EquipLoot", world::EventArgs(loot));
  OnLootPicked();
}

void LootCarrier::Wear(Loot& loot) {
  engine::Object* node = loot.object();
  // A movement still running would go on shifting the loot after it is attached.
  engine::tweens().cancelAll(*node);
  engine::Object* hanger = lootPosition.get() ? lootPosition.get() : object();
  node->setParent(hanger, false);
  node->localPosition = {0, 0, 0};
  node->localRotation = 0;
  if (resizeLoot) node->localScale = {1, 1, 1};
  // Against the holder's sprite: just below it in the hand, just above it otherwise.
  engine::Object* body = lootPosition.get() && hanger->parent() ? hanger->parent() : object();
  auto* bodySprite = body->getComponent<engine::SpriteRenderer>();
  // With the body at order 10, a loot in the hand gets 9 and any other 11; without a body sprite
  // the base is 0.
  const int order = (bodySprite ? bodySprite->sortingOrder : 0) + (loot.InHandAccessory() ? -1 : 1);
  if (auto* sprite = node->getComponent<engine::SpriteRenderer>()) {
    sprite->sortingLayerName = "Element";
    sprite->sortingOrder = order;
  }
  for (auto* particles : node->getComponentsInChildren<engine::ParticleSystem>(true)) {
    // The tag protects only the layer name; the order is shifted either way.
    if (particles->object()->tag != "DontSetSortingLayer") particles->sortingLayerName = "Element";
    particles->sortingOrder += order;
  }
  node->setActive(true);
}

void LootCarrier::Stow(Loot& loot) {
  engine::Object* node = loot.object();
  node->setParent(object(), false);
  node->localPosition = {0, 0, 0};
  // Hidden but still a child of the holder, so it follows him until used.
  node->setActive(false);
}

void LootCarrier::CanChoose(Loot* offered) {
  const auto held = Loots();
  // Only a carrier with exactly one loot compares. A result of 1 means the offered loot wins, and
  // the holder then picks it up through the usual event.
  if (held.size() == 1 && LootHelper::LootChoiceIA(held.front(), offered) == 1)
    Holder()->FireEvent("PickUpLoot", world::EventArgs(offered->object()));
}

// --- losing

void LootCarrier::RemoveLoot(Loot* loot) {
  // Also sweeps out handles whose loot no longer exists.
  std::erase_if(loots_, [loot](const engine::Handle<Loot>& held) { return held.get() == loot || !held.get(); });
}

void LootCarrier::LoseLoot(Loot* loot) {
  // An UNAVAILABLE loot cannot be lost this way; Detach has no such test.
  if (!loot || Unavailable(*loot)) return;
  Detach(loot);
}

// The order matters: "BeforeUnequip" goes out while the loot is still owned and listed, and
// OnLoseLoot may equip a default before "Unequip" makes the carrier check its count.
void LootCarrier::Detach(Loot* loot) {
  if (!Holds(loot)) return;
  world::InGameEntity* holder = Holder();
  holder->FireEvent("BeforeUnequip", world::EventArgs(loot));
  loot->SetOwner(nullptr);
  RemoveLoot(loot);
  OnLoseLoot();
  holder->FireEvent("Unequip", world::EventArgs(loot));
}

void LootCarrier::ThrowLoot(Loot* loot) {
  if (!Holds(loot) || Unavailable(*loot)) return;
  // The loot gives up its owner and its place in the list before it is put on the board.
  LoseLoot(loot);
  PlaceAroundOrDestroy(*loot);
}

void LootCarrier::PlaceAroundOrDestroy(Loot& loot) {
  world::InGameEntity* holder = Holder();
  world::InGameEntity* entity = loot.Entity();
  world::Square* target = nullptr;
  // Takes the first suitable square in the order given; if none suits, the loot is destroyed.
  // "LootThrown" is sent in both cases.
  for (world::Square* square : holder->DiagonalAndAdjacentSquares()) {
    if (TakesAThrownLoot(*square)) {
      target = square;
      break;
    }
  }
  if (target && entity)
    LootManager::DropCreatedLoot(target, entity, true);
  else
    loot.object()->destroy();
  holder->FireEvent("LootThrown");
}

// Throws loots, newest first, until the count fits the limit. With a limit of 1 and loots A, B, C,
// it throws C, then B, and keeps A.
void LootCarrier::CheckLootsNumber() {
  // A throw's "Unequip" and a blocker's "EquipLoot" come back here: the outer call goes on.
  if (checkingNumber_) return;
  checkingNumber_ = true;
  const int limit = LootsNumberMax();
  // Caps the throws at the number held at the start, since losing a loot can bring in a default
  // one.
  int attempts = Count();
  bool removed = true;
  // A pass that removes nothing ends the loop, as when only UNAVAILABLE loots are left over the
  // limit.
  while (removed && attempts > 0 && Count() > limit) {
    removed = false;
    const auto held = Loots();
    for (auto it = held.rbegin(); it != held.rend() && attempts > 0 && Count() > limit; ++it) {
      // The copy may be out of date: an earlier throw can have made this loot leave too.
      if (!Holds(*it) || Unavailable(**it)) continue;
      --attempts;
      const int before = Count();
      ThrowLoot(*it);
      removed = removed || Count() < before;
    }
  }
  checkingNumber_ = false;
}

// --- the death drop

void LootCarrier::DropLootAction(turn::WeightedActionList* proposals) {
  const auto held = Loots();
  if (!proposals || held.empty()) return;
  Loot* chosen = held[engine::Random::shared().range(0, static_cast<int>(held.size()))];
  // Kept as a handle because DropLoot runs later, when the loot may be gone.
  lootDropped_ = chosen;
  proposals->Add({DropWeight(chosen->Rarity()), [this] { return DropLoot(); }});
}

bool LootCarrier::DropLoot() {
  Loot* loot = lootDropped_.get();
  // Reports true even with nothing to drop.
  if (!loot || Unavailable(*loot)) return true;
  auto squares = Holder()->CurrentSquares();
  // Shuffled so that taking the front square gives a random one of the holder's footprint.
  world::SquareHelper::ShuffleSquares(squares);
  // Still listed: it leaves the carrier when the dying holder is destroyed.
  if (!squares.empty()) LootManager::DropCreatedLoot(squares.front(), loot->Entity(), true);
  lootDropped_ = nullptr;
  return true;
}

}  // namespace loot
