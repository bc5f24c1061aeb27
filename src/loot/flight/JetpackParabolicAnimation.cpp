/*
 * Moves a loot copy along a JetPackPath, then asks the loot manager for the real drop. Starting
 * takes a turn lock and reserves the square, update cuts frame time into fixed steps, and Release
 * gives both back exactly once.
 */
#include "loot/flight/JetpackParabolicAnimation.h"

#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "loot/LootManager.h"
#include "world/GameData.h"

namespace loot {

void JetpackParabolicAnimation::InitializeJetPackSequence() {
  world::Square* square = targetSquare.get();
  // A second start during a flight would take the lock twice, while Release returns it once.
  if (!square || holding_) return;
  ++world::GameData::turnLocked;
  square->SetIsReservedForALoot(true);
  holding_ = true;
  path.emplace(object()->worldPosition(), square->object()->worldPosition(), speed, height, decayStart, decayAmount);
  jetPackOn = true;
}

void JetpackParabolicAnimation::update() {
  if (!jetPackOn) return;
  unstepped_ += engine::Time::deltaTime();
  // The remainder is kept: a first frame of 0.05 s runs two steps and leaves 0.01 s. The flag is
  // tested again because a step can land.
  while (jetPackOn && unstepped_ >= kFixedTimeStep) {
    unstepped_ -= kFixedTimeStep;
    MoveWithJetPack();
  }
}

void JetpackParabolicAnimation::MoveWithJetPack() {
  if (!jetPackOn || !path) return;
  object()->setWorldPosition(path->GetPosition(kFixedTimeStep));
  if (path->IsFinished()) Land();
}

void JetpackParabolicAnimation::Land() {
  object()->setWorldPosition(path->GetEndPosition());
  jetPackOn = false;
  // A square that received a loot meanwhile refuses it: the flown loot is lost.
  if (LootManager::instance) LootManager::instance->DropLoot(targetSquare.get(), lootId, true, nullptr);
  // Clears holding_ before destruction, so the Release in onDestroy changes nothing.
  Release();
  object()->destroy();
}

void JetpackParabolicAnimation::Release() {
  jetPackOn = false;
  if (!holding_) return;
  holding_ = false;
  if (world::Square* square = targetSquare.get()) square->SetIsReservedForALoot(false);
  // Runs even when the square no longer exists, so the turn is still unlocked.
  if (world::GameData::turnLocked > 0) --world::GameData::turnLocked;
}

}  // namespace loot
