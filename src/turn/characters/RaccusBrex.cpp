/*
 * Splits the events it is given between two counters: "TurnEnd" advances the mana cycle, and
 * whatever else reaches ApplyEffect advances the loading count. The loading count lights the eyes
 * at two stages and then sets off explosions. An explosion sends its damage as events to the other
 * characters, and what those raise can come back here, so a flag closes the loading count while
 * the blows are dealt.
 */
#include "turn/characters/RaccusBrex.h"

#include <algorithm>
#include <vector>

#include "engine/drawing/Animator.h"
#include "engine/objects/Object.h"
#include "world/GameContext.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/health/DamageObject.h"
#include "world/registry/ParticlesHelper.h"
#include "world/registry/SpeechBubbleManager.h"

namespace turn {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
// The counted events after which the eyes light up, and the count that explodes.
constexpr int kFirstEyes = 3;
constexpr int kSecondEyes = 6;
constexpr int kExplosionCount = 9;

}  // namespace

world::InGameEntity* RaccusBrex::Self() const { return object()->getComponent<world::InGameEntity>(); }

bool RaccusBrex::ApplyEffect(const std::string& eventId, world::EventArgs*) {
  if (eventId == "TurnEnd") CountTurn();
  else Load();
  return false;
}

void RaccusBrex::CountTurn() {
  // The count before the increment runs from 0 to 4: the fifth turn end brings it to 5, resets it
  // and goes on to the mana. The reset comes before the entity check, so the cycle restarts in
  // either case.
  if (++turnsBeforeMana < kTurnsBeforeMana) return;
  turnsBeforeMana = 0;
  world::InGameEntity* self = Self();
  if (!self) return;
  self->FireEvent("RaccusBrexSpawnMana");
  if (auto* bubbles = world::SpeechBubbleManager::instance) bubbles->DisplayBubble("SpeakBubble", self, kWhite, manaIcon);
  if (bossManaSound) world::GameContext::instance().PlaySingle(bossManaSound);
}

void RaccusBrex::Load() {
  if (exploding_) return;
  // The eyes test the count before the increment and the explosion the count after it: value 3 is
  // the fourth event, while loadingValue 9 is the ninth. Nothing here resets the count, so later
  // events explode too.
  const int value = loadingValue++;
  if (value == kFirstEyes || value == kSecondEyes) LightEyes(value == kFirstEyes ? 1 : 2);
  else if (loadingValue >= kExplosionCount) Explode();
}

void RaccusBrex::LightEyes(int value) {
  world::ParticlesHelper::EmitThenHideParticles(eyesParticles.get(), eyes.get());
  if (eyesParticlesSound) world::GameContext::instance().PlaySingle(eyesParticlesSound);
  if (auto* holder = animator.get())
    if (auto* states = holder->getComponent<engine::Animator>()) states->setInteger("EyesValue", value);
}

void RaccusBrex::Explode() {
  world::InGameEntity* self = Self();
  if (!self) return;
  world::ParticlesHelper::EmitParticles(explodeParticles.get(), object());
  if (explodeSound) world::GameContext::instance().PlaySingle(explodeSound);
  self->FireEvent("RaccusBrexExplosion");
  world::Square* square = self->CurrentSquare();
  world::GridWorld* board = square ? square->Grid() : nullptr;
  if (!board) return;
  // Raised only after the last early return, since a flag left up would stop Load for good.
  exploding_ = true;
  // The board lists a large character once per square: each is hit once.
  std::vector<world::InGameEntity*> hit;
  // Targets are gathered before the first blow, so a character leaving the board during the damage
  // can't disturb this walk over the board's list.
  for (world::InGameEntity* character : board->Characters()) {
    if (!character || character == self || std::find(hit.begin(), hit.end(), character) != hit.end()) continue;
    hit.push_back(character);
  }
  for (world::InGameEntity* character : hit) {
    // Straight to the target: no bonus or protection step.
    auto damage = world::DamageObject::Create(self, kExplosionDamage, "Storm");
    damage->target = character;
    character->FireEvent("TakeDamage", world::EventArgs(damage));
  }
  exploding_ = false;
}

}  // namespace turn
