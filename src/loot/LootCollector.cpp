/*
 * Takes loots off the board for the character it sits on. The end of a move leads to PickUpLoot
 * directly or to an "OnLoot" event, after which "PickUpLoot" may come back as an event. PickUpLoot
 * lifts the loot from its square, names the holder as owner and fires "PickUp" on the loot, whose
 * kind then turns to the matching carrier. IsPickable is the shared test of what this character
 * accepts; PickUpLoot does not repeat it, so callers ask first.
 */
#include "loot/LootCollector.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "engine/base/TextCase.h"
#include "loot/Collectible.h"
#include "loot/DropSounds.h"
#include "loot/Loot.h"
#include "loot/LootScreens.h"
#include "loot/Rune.h"
#include "loot/carriers/LootCarrier.h"
#include "world/GameContext.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace loot {

namespace {

bool TakenAtOnce(const std::string& type) { return type == "collectible" || type == "rune"; }

bool KeptByACarrier(const world::InGameEntity& holder, const Loot& loot) {
  const auto carriers = holder.object()->getComponents<LootCarrier>();
  // Asks the carriers themselves, since the owner is set before a carrier has accepted anything.
  return std::any_of(carriers.begin(), carriers.end(), [&loot](LootCarrier* c) { return c->Holds(&loot); });
}

}  // namespace

world::InGameEntity* LootCollector::Holder() const { return object()->getComponent<world::InGameEntity>(); }

bool LootCollector::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "OnMoveFinish") {
    OnMoveFinish();
  } else if (eventId == "PickUpLoot") {
    PickUpLoot(args ? args->object(0) : nullptr);
  }
  // Returns false even for the events acted on, so the collector never counts as having answered.
  return false;
}

bool LootCollector::IsPickable(const Loot* loot) const {
  if (!loot) return false;
  const engine::Object* o = loot->object();
  // A flag that is off does not refuse by itself: the loot is still compared with the list below.
  // By default that list has no "Collectible" or "Rune", so there the flags decide.
  if ((o->getComponent<Heart>() && pickUpHearth) || (o->getComponent<Mana>() && pickUpMana) ||
      (o->getComponent<Coin>() && pickUpCoin) || (o->getComponent<Rune>() && pickUpRune) ||
      (o->getComponent<Diamond>() && pickUpDiamond))
    return true;
  const std::string type = loot->Type();
  // The listed names are lowered to meet the kind text: "LuckyCharm" is compared as "luckycharm".
  return std::any_of(pickables.begin(), pickables.end(),
                     [&type](const std::string& kind) { return engine::lowerCaseAscii(kind) == type; });
}

void LootCollector::OnMoveFinish() {
  world::InGameEntity* holder = Holder();
  if (!holder) return;
  // A holder may cover several squares, and the loot on each is dealt with in turn.
  for (world::Square* square : holder->CurrentSquares()) {
    Loot* loot = LootOn(*square);
    if (!loot || !IsPickable(loot)) continue;
    if (TakenAtOnce(loot->Type())) {
      PickUpLoot(loot->object());
    } else {
      holder->FireEvent("OnLoot", world::EventArgs(loot));
    }
  }
}

void LootCollector::PickUpLoot(engine::Object* lootObject) {
  Loot* loot = LootOf(lootObject);
  world::InGameEntity* holder = Holder();
  world::InGameEntity* entity = loot ? loot->Entity() : nullptr;
  // Checked before anything changes, so a missing part leaves the board as it was.
  if (!loot || !holder || !entity) return;
  const std::string type = loot->Type();
  // Heard before the loot leaves its square, so the sound knows the board.
  PlayPickUpSound(*loot);
  // A rune stays on its square, visible, because a carrier may not keep it; the other loots are
  // lifted off here.
  if (type != "rune") {
    if (world::Square* square = entity->CurrentSquare()) {
      square->Vacate(world::Slot::Loot, entity);
      // Remembered before the entity forgets its square, for afterwards the loot no longer knows
      // where it lay.
      loot->SetPickedFrom(square);
    }
    entity->SetCurrentSquare(nullptr);
    // From here the loot moves with its holder, inactive and at his origin.
    lootObject->setParent(object(), false);
    lootObject->localPosition = {0, 0, 0};
    lootObject->setActive(false);
  }
  // Set before the signal and the event, so that those who hear them already find the owner.
  loot->SetOwner(holder);
  OnPickedUp.raise(holder, loot);
  // For an equippable kind this calls the carrier. It must come before the check below, which asks
  // whether a carrier now holds the rune.
  entity->FireEvent("PickUp", world::EventArgs(holder));
  // A rune that nobody keeps lies on without an owner.
  if (type == "rune" && !KeptByACarrier(*holder, *loot)) loot->SetOwner(nullptr);
  // What follows, the count of collectibles and the banner, is for the hero alone.
  if (holder != world::GameContext::instance().Hero()) return;
  if (type == "collectible") {
    holder->FireEvent("AddCollectiblePicked");
  } else if (type != "rune" && LootScreens::DisplayBanner) {
    LootScreens::DisplayBanner(loot->Title(), loot->Description());
  }
}

void LootCollector::PlayPickUpSound(const Loot& loot) const {
  world::InGameEntity* entity = loot.Entity();
  world::Square* square = entity ? entity->CurrentSquare() : nullptr;
  // A loot that lies on no square is heard from where its owner stands.
  if (!square && loot.Owner()) square = loot.Owner()->CurrentSquare();
  auto& context = world::GameContext::instance();
  world::InGameEntity* hero = context.Hero();
  // Silent unless the hero is on the same grid as the loot, so pickups on another board are not
  // heard.
  if (!square || !hero || !hero->CurrentSquare() || square->Grid() != hero->CurrentSquare()->Grid()) return;
  const auto* special = loot.object()->getComponent<PickupSpecialSound>();
  // The component may be there without a clip; then the default sound plays.
  if (special && special->PickupSound()) {
    context.PlayRandomizedSingle(special->PickupSound());
    return;
  }
  context.PlayGameSound("PickupLoot");
}

}  // namespace loot
