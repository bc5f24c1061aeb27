#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "loot/MultiLootData.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
class Square;
}  // namespace world
namespace turn {
class WeightedActionList;
}

namespace loot {

class Loot;

// A character's inventory for one loot type: it holds loots up to a limit that other
// components may change, equips and unequips them, swaps a new one into a full one-slot
// carrier, throws them onto neighbouring squares, proposes one to drop when its holder dies,
// and passes every event fired on the holder on to the loots it holds.
class LootCarrier : public world::GameComponent {
 public:
  int lootsNumberMax = 1;
  std::vector<MultiLootData> starterLoots;
  bool canDropLoot = true;
  // Where worn loots hang; its parent holds the sprite they are drawn against.
  engine::ObjectRef lootPosition;
  bool resizeLoot = false;
  // A built-in loot of the holder's template, equipped when the carrier loses its loot.
  engine::ObjectRef defaultLoot;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  // "Weapon", "Ring", "OffHandItem"...
  virtual std::string LootType() const = 0;

  // The "LootsNumberMax" query on the holder, never below 0.
  int LootsNumberMax() const;
  // The loots held, in the order they were taken.
  std::vector<Loot*> Loots() const;
  int Count() const { return static_cast<int>(Loots().size()); }
  bool CanPickLoot() const { return Count() < LootsNumberMax(); }
  bool Holds(const Loot* loot) const;
  Loot* DefaultLoot() const { return defaultLoot_.get(); }
  // A computer character weighs the new loot against its only one and may take it.
  void CanChoose(Loot* offered);

  void PickUpLoot(Loot* loot);
  void LoseLoot(Loot* loot);
  void ThrowLoot(Loot* loot);
  // Throws what is above the limit, from the last loot to the first; never an UNAVAILABLE one.
  void CheckLootsNumber();
  void DropLootAction(turn::WeightedActionList* proposals);
  bool DropLoot();

  world::InGameEntity* Holder() const;

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("lootsNumberMax", &LootCarrier::lootsNumberMax)
        .add("starterLoots", &LootCarrier::starterLoots)
        .add("canDropLoot", &LootCarrier::canDropLoot)
        .add("lootPosition", &LootCarrier::lootPosition)
        .add("resizeLoot", &LootCarrier::resizeLoot)
        .add("defaultLoot", &LootCarrier::defaultLoot);
  }

 protected:
  virtual bool CanPropagateEvent(const std::string&, const Loot&, world::EventArgs*) const { return true; }
  virtual bool LootIsAnAccessory() const = 0;
  virtual void OnLootPicked() {}
  virtual void OnLoseLoot() {}
  // Takes the loot out of the list (and drops destroyed entries).
  void RemoveLoot(Loot* loot);
  // Unequips a held loot, whatever its rarity: "BeforeUnequip", no owner, out of the list,
  // the carrier's own reaction, "Unequip".
  void Detach(Loot* loot);

  void awake() override;

 private:
  void GiveStarterLoots();
  void GiveStarterLoot(const MultiLootData& entry);
  void TakeNewLoot(Loot* offered);
  void SwapOut(Loot* old, const Loot* offered);
  world::Square* SwapSquare(const Loot* offered) const;
  void Replace(Loot* offered);
  void Wear(Loot& loot);
  void Stow(Loot& loot);
  bool PassOn(const std::string& eventId, world::EventArgs* args);
  // Onto the first free neighbouring square, else destroyed; then "LootThrown".
  void PlaceAroundOrDestroy(Loot& loot);

  std::vector<engine::Handle<Loot>> loots_;
  engine::Handle<Loot> defaultLoot_;
  engine::Handle<Loot> lootDropped_;
  bool checkingNumber_ = false;
};

}  // namespace loot
