/*
 * Plays an aimed action one tap per call of touch, remembering between calls how far it got. With
 * no selector shown, a call taps a button not yet tried; with the selector open, the next call
 * taps a marked monster's square and the one after confirms it. When no marked square holds a
 * monster, the selection is cancelled, and the button's name stays in tried_ until heard(true)
 * clears it.
 */
#include "app/AimedTouches.h"

#include "app/BotStyle.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "interface/GameUIManager.h"
#include "interface/LootIcon.h"
#include "interface/SpecialActionManager.h"
#include "turn/characters/Character.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/registry/MaterialManager.h"

namespace app {

namespace {

bool shown(const engine::Object* node) { return node && node->activeInHierarchy(); }

// The second tray's icon when it holds one button that aims; a thrown weapon is lost, so its
// button is left alone, and several buttons unfold instead of acting.
engine::Object* trayAimButton() {
  auto* tray = interface::SpecialActionManager2::instance;
  interface::LootIcon* icon = tray ? tray->Icon() : nullptr;
  const engine::ui::Image* picture = icon ? icon->Icon() : nullptr;
  // A non-null picture implies a non-null tray, so reading expandIcon here needs no check of its
  // own.
  if (!picture || !picture->enabled() || !shown(icon->object()) || picture->sprite == tray->expandIcon) return nullptr;
  const engine::ui::Image* verb = icon->ActionIcon();
  if (verb && verb->sprite == "ThrowIcon") return nullptr;
  return icon->object();
}

// The spell button while it shows one spell the hero has the mana for.
engine::Object* spellButton(const interface::GameUIManager& hud) {
  engine::Object* button = hud.spellButton.get();
  if (!shown(button) || !shown(hud.manaCost.get())) return nullptr;
  const auto* look = button->getComponent<engine::ui::Image>();
  if (look && look->color == interface::GameUIManager::kSpellButtonDisabledColor) return nullptr;
  return button;
}

// Squares out of reach are greyed; the others keep their look or show the line aimed at.
bool markedInReach(const world::Square& square) {
  auto* materials = world::MaterialManager::instance;
  const auto grey = materials ? materials->Material("NotSelectable") : std::nullopt;
  const engine::Object* ground = square.Ground();
  const auto* sprite = ground ? ground->getComponent<engine::SpriteRenderer>() : nullptr;
  // Without the grey material or a ground sprite to compare, the square counts as in reach.
  if (!grey || !sprite) return true;
  // Alpha is ignored: one differing channel among red, green and blue is enough to count as in
  // reach.
  return !(sprite->color.r == grey->r && sprite->color.g == grey->g && sprite->color.b == grey->b);
}

}  // namespace

bool isMonster(const world::InGameEntity* character) {
  const auto* rules = character ? character->object()->getComponent<turn::Character>() : nullptr;
  return rules && rules->IsCreature();
}

world::Square* markedMonsterSquare(const world::InGameEntity& hero) {
  const world::Square* here = hero.CurrentSquare();
  if (!here || !here->Grid()) return nullptr;
  // The first match in the grid's order wins, not the nearest monster.
  for (world::Square* square : here->Grid()->Squares()) {
    const world::InGameEntity* character = square->Character();
    if (character && shown(character->object()) && isMonster(character) && markedInReach(*square)) return square;
  }
  return nullptr;
}

engine::Object* AimedTouches::untriedButton() const {
  auto* hud = interface::GameUIManager::instance;
  if (!hud) return nullptr;
  // The tray goes before the spell. Slashes around each name keep matches whole: with "/Fireball/"
  // recorded, a button named "Fire" still counts as untried.
  for (engine::Object* button : {trayAimButton(), spellButton(*hud)})
    if (button && tried_.find("/" + button->name + "/") == std::string::npos) return button;
  return nullptr;
}

bool AimedTouches::touchSelection(const world::InGameEntity& hero) {
  auto* hud = interface::GameUIManager::instance;
  if (aimed_) {
    // Cleared before confirming, so a selector still open at the next call gets a fresh choice of
    // square.
    aimed_ = false;
    return tapButton(hud->squareSelectorOkButton.get());
  }
  if (world::Square* target = markedMonsterSquare(hero)) {
    tapBoard(hero, target->object()->worldPosition());
    aimed_ = true;
    return true;
  }
  return tapButton(hud->squareSelectorCancelButton.get());
}

bool AimedTouches::touch(const world::InGameEntity& hero) {
  auto* hud = interface::GameUIManager::instance;
  if (!hud) return false;
  if (hud->SquareSelectorShown()) return touchSelection(hero);
  // A leftover aim would make the next selection confirm before any square was tapped.
  aimed_ = false;
  engine::Object* button = untriedButton();
  // A failed tap returns before the name is recorded, so that button can be tried again.
  if (!button || !tapButton(button)) return false;
  tried_ += "/" + button->name + "/";
  return true;
}

void AimedTouches::heard(bool answered) {
  if (answered) tried_.clear();
}

}  // namespace app
