/*
 * Shows the hero's coins, rewritten when a hero is created or his coins change, as long as the box
 * "Money" is unlocked.
 */
#include "interface/hud/CoinsText.h"

#include <string>

#include "engine/objects/Object.h"
#include "interface/hud/HeroLookup.h"
#include "interface/hud/OwnText.h"
#include "services/save/BoxesSaveHelper.h"
#include "turn/GameController.h"
#include "turn/characters/Character.h"
#include "turn/characters/Hero.h"

namespace interface {

void CoinsText::awake() {
  shown_ = services::BoxesSaveHelper::IsUnlock("Money");
  if (!shown_) object()->setActive(false);
}

void CoinsText::onEnable() {
  // Even if something activates the object again, a locked counter subscribes to nothing.
  if (!shown_) return;
  connections_.emplace_back(turn::GameController::OnCreateHero, [this] { Refresh(); });
  connections_.emplace_back(turn::Hero::OnCoinsUpdate, [this] { Refresh(); });
}

void CoinsText::onDisable() { connections_.clear(); }

void CoinsText::Refresh() {
  turn::Character* hero = HeroCharacter();
  // Without a hero the counter reads 0.
  SetOwnText(*this, std::to_string(hero ? hero->Coins() : 0));
}

}  // namespace interface
