#pragma once

namespace world {

class InGameEntity;

// What the conditions read from components of later layers. Each is a small interface the
// owning component implements (a loot's runic level, a loot's bearer, a memory of blows),
// so the conditions can be judged without knowing those layers.

// A component with a runic level (the upgradable loot).
class RunicLevelHolder {
 public:
  virtual ~RunicLevelHolder() = default;
  virtual int CurrentLevel() const = 0;
};

// A component of a loot that knows who carries it; none while it lies on the board.
class LootBearerSource {
 public:
  virtual ~LootBearerSource() = default;
  virtual InGameEntity* Bearer() const = 0;
};

// A component that remembers which objects dealt its bearer a blow.
class DamageSourceMemory {
 public:
  virtual ~DamageSourceMemory() = default;
  virtual bool IsMemorized(const InGameEntity* source) const = 0;
};

// The bearer of a carried loot, else the object itself.
InGameEntity* RealActorOf(InGameEntity* entity);

}  // namespace world
