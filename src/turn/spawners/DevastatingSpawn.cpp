/*
 * On the "Spawn" event, clears the squares its bearer covers. The elements on them are sent
 * "Destroy" first, then the characters overlapping them are sent a "TakeDamage" worth all their
 * health. Both steps work from one copy of the footprint, taken before anything is destroyed, and
 * both name the arriving entity as the cause.
 */
#include "turn/spawners/DevastatingSpawn.h"

#include <algorithm>
#include <vector>

#include "engine/objects/Object.h"
#include "turn/characters/CharactersManager.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/health/DamageObject.h"
#include "world/health/IsAlive.h"

namespace turn {

namespace {

bool Overlaps(const world::InGameEntity& other, const std::vector<world::Square*>& footprint) {
  for (world::Square* square : other.CurrentSquares())
    if (std::find(footprint.begin(), footprint.end(), square) != footprint.end()) return true;
  return false;
}

// Who stood where it arrived: a character arriving took their squares' slot, so they are
// found by their own squares, not by the board's.
std::vector<world::InGameEntity*> StandingOn(const world::InGameEntity& self, const std::vector<world::Square*>& footprint) {
  std::vector<world::InGameEntity*> found;
  auto consider = [&](world::InGameEntity* other) {
    // Entities already marked for destruction are skipped. The search through found keeps one
    // entry per character, so nobody is struck twice even if offered twice.
    if (other && other != &self && !other->object()->destroyRequested() && Overlaps(*other, footprint) &&
        std::find(found.begin(), found.end(), other) == found.end())
      found.push_back(other);
  };
  consider(world::GameContext::instance().Hero());
  if (CharactersManager::instance)
    for (const auto& listed : CharactersManager::instance->IACharacters()) consider(listed.get());
  return found;
}

}  // namespace

bool DevastatingSpawn::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId != "Spawn") return false;
  if (auto* self = object()->getComponent<world::InGameEntity>()) Devastate(*self);
  return false;
}

void DevastatingSpawn::Devastate(world::InGameEntity& self) {
  const std::vector<world::Square*> footprint = self.CurrentSquares();
  for (world::Square* square : footprint)
    if (world::InGameEntity* element = square->Element(); element && element != &self)
      element->FireEvent("Destroy", world::EventArgs(&self));
  // StandingOn completes its list before the first blow falls, so a death that changes the
  // characters' list cannot disturb a walk over it.
  for (world::InGameEntity* victim : StandingOn(self, footprint)) Crush(self, *victim);
}

// A blow of all its health, straight to the victim: no protection stops an arrival.
void DevastatingSpawn::Crush(world::InGameEntity& self, world::InGameEntity& victim) {
  auto* health = victim.object()->getComponent<world::IsAlive>();
  // Health is read as each victim's turn comes: one with 12 left takes a blow of 12, while one at
  // 0, or without IsAlive, is passed over.
  if (!health || health->Health() <= 0) return;
  auto damage = world::DamageObject::Create(&self, health->Health(), "Physical");
  damage->target = &victim;
  victim.FireEvent("TakeDamage", world::EventArgs(damage));
}

}  // namespace turn
