/*
 * Keeps one button of the second tray in step with the weapon. Enabling hands Refresh and Remove
 * to the follower as callbacks, and the unequip signal leads to Remove as well. Refresh takes the
 * old button away, then adds a new one only when Usable agrees; the tag links the two steps.
 */
#include "loot/weapons/AddSpecialAction.h"

#include "engine/objects/Object.h"
#include "engine/drawing/SpriteRenderer.h"
#include "loot/LootScreens.h"
#include "loot/Weapon.h"
#include "loot/selection/SquareSelector.h"
#include "turn/characters/Hero.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"

namespace loot {

// The entity's id keeps the buttons of two weapons apart: id "7" gives "SpecialAction7".
std::string AddSpecialAction::ButtonTag() const {
  auto* entity = object()->getComponent<world::InGameEntity>();
  return "SpecialAction" + (entity ? entity->Id() : std::string());
}

void AddSpecialAction::onEnable() {
  follower_.Follow([this] { Refresh(); }, [this] { Remove(); });
  // The signal reports whatever loot is unequipped, so the pointers are compared before the button
  // goes.
  unequip_ = {turn::Hero::OnBeforeUnequipLoot, [this](world::LootRole* loot) {
                if (loot == static_cast<world::LootRole*>(LootOf(object()))) Remove();
              }};
}

void AddSpecialAction::onDisable() {
  follower_.Stop();
  unequip_.reset();
}

void AddSpecialAction::Remove() {
  if (LootScreens::RemoveSecondTrayAction) LootScreens::RemoveSecondTrayAction(ButtonTag());
}

bool AddSpecialAction::Usable() const {
  auto* weapon = object()->getComponent<Weapon>();
  if (!weapon || !weapon->Owner() || !object()->getComponent<engine::SpriteRenderer>()) return false;
  auto* selector = object()->getComponent<SquareSelector>();
  // An action without a selector needs no square; one with a selector needs at least one to
  // choose.
  return !selector || !selector->SelectableSquares().empty();
}

void AddSpecialAction::Refresh() {
  Loot* loot = LootOf(object());
  world::InGameEntity* hero = world::GameContext::instance().Hero();
  if (!loot || !hero || loot->Owner() != hero) return;
  // Removing before the test also clears the button of a weapon that is no longer usable.
  Remove();
  if (!Usable()) return;
  TakeAction button;
  button.tag = ButtonTag();
  button.eventId = eventId;
  button.icon = loot->Icon();
  button.iconColor = {41 / 255.0f, 36 / 255.0f, 51 / 255.0f, 1};
  button.actionIcon = actionIcon;
  if (LootScreens::AddSecondTrayAction) LootScreens::AddSecondTrayAction(button);
}

}  // namespace loot
