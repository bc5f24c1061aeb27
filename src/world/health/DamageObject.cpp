/*
 * Builds a blow and walks it through the damage events. Source, target and weapon are held as
 * handles and looked up for each event, so a side destroyed halfway is skipped.
 */
#include "world/health/DamageObject.h"

#include <algorithm>

#include "world/board/InGameEntity.h"

namespace world {

std::shared_ptr<DamageObject> DamageObject::Create(InGameEntity* source, int amount, const std::string& types,
                                                   InGameEntity* weapon) {
  // make_shared needs a public constructor; this local type has one, while DamageObject's own is
  // protected.
  struct Made : DamageObject {};
  auto damage = std::make_shared<Made>();
  damage->source = source;
  damage->amount = amount;
  damage->weapon = weapon;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = types.find(',', start);
    // For "a,b" this takes "a", then "b", where substr cuts the oversized count at the end.
    damage->typeList.push_back(types.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return damage;
}

bool DamageObject::IsType(const std::string& type) const {
  return std::find(typeList.begin(), typeList.end(), type) != typeList.end();
}

void DamageObject::ApplyDamage(InGameEntity* targetEntity) {
  if (!targetEntity) return;
  target = targetEntity;
  // Keeps the blow alive through all five events; the object must already be owned by a
  // shared_ptr.
  auto self = shared_from_this();
  auto fire = [&self](InGameEntity* on, const char* eventId) {
    if (on) on->FireEvent(eventId, EventArgs(self));
  };
  // Handlers may destroy either side; the handles then read as none.
  fire(Source(), "ApplyDamageBonus");
  fire(Target(), "ApplyProtection");
  fire(Target(), "ApplyDamageModifier");
  fire(Source(), "ApplyDamageEffect");
  fire(Target(), "TakeDamage");
}

}  // namespace world
