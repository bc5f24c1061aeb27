#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Signal.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
}

namespace loot {

class Loot;

// Notices the loot under its character's feet at the end of every move: collectibles and
// runes are taken at once, anything else is announced ("OnLoot") for the character to decide.
class LootCollector : public world::GameComponent {
 public:
  bool pickUpHearth = true;
  bool pickUpMana = true;
  bool pickUpCoin = true;
  bool pickUpRune = true;
  bool pickUpDiamond = true;
  std::vector<std::string> pickables{"LuckyCharm", "Mask", "Ring", "OffHandItem", "Amulet",
                                     "Weapon",     "Spell", "Socle", "Item"};

  // A collector took a loot off the board (its holder, the loot).
  static inline engine::Signal<world::InGameEntity*, Loot*> OnPickedUp;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  bool IsPickable(const Loot* loot) const;
  const std::vector<std::string>& Pickables() const { return pickables; }
  // Takes the loot off the board and hands it the holder ("PickUp").
  void PickUpLoot(engine::Object* lootObject);

  static void describeFields(engine::Fields<LootCollector>& f) {
    f.add("pickUpHearth", &LootCollector::pickUpHearth)
        .add("pickUpMana", &LootCollector::pickUpMana)
        .add("pickUpCoin", &LootCollector::pickUpCoin)
        .add("pickUpRune", &LootCollector::pickUpRune)
        .add("pickUpDiamond", &LootCollector::pickUpDiamond)
        .add("pickables", &LootCollector::pickables);
  }

 private:
  void OnMoveFinish();
  void PlayPickUpSound(const Loot& loot) const;
  world::InGameEntity* Holder() const;
};

}  // namespace loot
