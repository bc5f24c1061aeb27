/*
 * Two signals, the start of the hero's turn and a character's turn, lead to PointAt, which tints
 * the arrow and puts it 1.3 above the entity. Both are connected in onEnable and dropped in
 * onDisable, so a disabled arrow keeps its last place and colour.
 */
#include "interface/visuals/CurrentTurnArrow.h"

#include "turn/GameController.h"
#include "turn/characters/CharactersManager.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"

namespace interface {

void CurrentTurnArrow::awake() {
  spriteRenderer = object()->getComponentInChildren<engine::SpriteRenderer>(true);
  // The sprite's initial colour serves as the hero's, so it has to be read before PointAt first
  // overwrites it.
  if (spriteRenderer) heroColor = spriteRenderer->color;
}

void CurrentTurnArrow::onEnable() {
  heroTurn_ = {turn::GameController::OnHeroTurnStart, [this] { OnHeroTurnStart(); }};
  characterTurn_ = {turn::CharactersManager::OnCharacterTurn,
                    [this](world::InGameEntity* character) { OnCharacterTurn(character); }};
}

void CurrentTurnArrow::onDisable() {
  heroTurn_.reset();
  characterTurn_.reset();
}

void CurrentTurnArrow::OnHeroTurnStart() {
  if (auto* hero = world::GameContext::instance().Hero()) PointAt(*hero, heroColor);
}

void CurrentTurnArrow::OnCharacterTurn(world::InGameEntity* character) {
  if (character) PointAt(*character, pnjColor);
}

void CurrentTurnArrow::PointAt(const world::InGameEntity& character, engine::Color color) {
  // A missing sprite skips the tint only; the object still moves.
  if (spriteRenderer) spriteRenderer->color = color;
  object()->setWorldPosition(character.object()->worldPosition() + kOffset);
}

}  // namespace interface
