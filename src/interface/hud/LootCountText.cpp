/*
 * Counts the loots in one of the hero's carriers. The base class handles the subscriptions and the
 * text, while each child supplies the equip signal and the carrier type. Every notification leads
 * to Refresh, which recounts from the carrier instead of adding or subtracting, so a repeated
 * notification does no harm.
 */
#include "interface/hud/LootCountText.h"

#include <string>

#include "engine/objects/Object.h"
#include "interface/hud/HeroLookup.h"
#include "interface/hud/OwnText.h"
#include "loot/carriers/ItemCarrier.h"
#include "loot/carriers/SpellCarrier.h"
#include "turn/characters/Hero.h"
#include "world/board/InGameEntity.h"

namespace interface {

namespace {

template <class Carrier>
loot::LootCarrier* HeroCarrier() {
  world::InGameEntity* hero = HeroEntity();
  return hero ? hero->object()->getComponent<Carrier>() : nullptr;
}

}  // namespace

void LootCountText::onEnable() {
  // Kept apart from the other connections because this signal carries the equipped loot's role,
  // which the count ignores.
  equipConnection_ = {equipped_, [this](world::LootRole*) { Refresh(); }};
  auto refresh = [this] { Refresh(); };
  connections_.emplace_back(turn::Hero::OnActionStart, refresh);
  connections_.emplace_back(turn::Hero::OnTurnEnd, refresh);
  connections_.emplace_back(turn::Hero::OnLootThrown, refresh);
  // A counter on a button that shows only now would read empty until the next notification.
  Refresh();
}

void LootCountText::onDisable() {
  equipConnection_.reset();
  connections_.clear();
}

void LootCountText::Refresh() { SetOwnText(*this, std::to_string(Count())); }

int LootCountText::Count() {
  // The handle is empty before the first find and after the carrier is gone; a hero without the
  // carrier is searched again at each refresh.
  if (!carrier_) carrier_ = FindCarrier();
  loot::LootCarrier* carrier = carrier_.get();
  return carrier ? carrier->Count() : 0;
}

ItemsNumberText::ItemsNumberText() : LootCountText(turn::Hero::OnEquipItem) {}

loot::LootCarrier* ItemsNumberText::FindCarrier() const { return HeroCarrier<loot::ItemCarrier>(); }

SpellsNumberText::SpellsNumberText() : LootCountText(turn::Hero::OnEquipSpell) {}

loot::LootCarrier* SpellsNumberText::FindCarrier() const { return HeroCarrier<loot::SpellCarrier>(); }

}  // namespace interface
