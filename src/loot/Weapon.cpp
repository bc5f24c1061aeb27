#include "loot/Weapon.h"

#include <algorithm>

namespace loot {

int Weapon::RaisedAccuracy() const { return std::min(100, accuracy + runeAccuracyBonus); }

std::string Weapon::RunicUpgradeDescription() { return std::to_string(RaisedAccuracy()) + "%"; }

void Weapon::Handle(const std::string& eventId, world::EventArgs*) {
  if (eventId == "RunicUpgrade") accuracy = RaisedAccuracy();
}

}  // namespace loot
