#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "world/core/EventArgs.h"

namespace world {

class InGameEntity;

// One blow, shared by every handler of the damage pipeline; handlers change Amount in place.
class DamageObject : public EventCarrier, public std::enable_shared_from_this<DamageObject> {
 public:
  // The types text is split at every "," with no trimming ("" gives one empty type).
  static std::shared_ptr<DamageObject> Create(InGameEntity* source, int amount, const std::string& types,
                                              InGameEntity* weapon = nullptr);

  InGameEntity* Source() const { return source.get(); }
  InGameEntity* Target() const { return target.get(); }
  InGameEntity* Weapon() const { return weapon.get(); }
  const std::vector<std::string>& Types() const { return typeList; }
  int Amount() const { return amount; }
  void SetAmount(int value) { amount = value; }
  bool IsType(const std::string& type) const;

  // Sends the blow: "ApplyDamageBonus" on the source, "ApplyProtection" and
  // "ApplyDamageModifier" on the target, "ApplyDamageEffect" on the source, then
  // "TakeDamage" on the target; each with a list holding only this object.
  void ApplyDamage(InGameEntity* target);

  engine::Handle<InGameEntity> source;
  std::vector<std::string> typeList;
  int amount = 0;
  engine::Handle<InGameEntity> target;
  engine::Handle<InGameEntity> weapon;

 protected:
  DamageObject() = default;
};

}  // namespace world
