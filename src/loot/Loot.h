#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "world/board/BoardRoles.h"
#include "world/board/RarityLevel.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/core/GameComponent.h"

namespace loot {

// Makes a board object a loot: its rarity, who carries it (none while it lies on the board),
// its kind and the texts the loot screens show. Exactly one kind component sits on a loot.
class Loot : public world::GameComponent, public world::LootRole {
 public:
  world::RarityLevel rarity = world::RarityLevel::EXTRAORDINARY;
  // The screens' icon in place of the board sprite; empty for none.
  std::string specialIcon;
  // Worn by an accessory carrier: drawn just below (true) or above (false) the holder's sprite.
  bool inHandAccessory = true;

  // The kind text: "weapon", "ring", "collectible"...
  virtual std::string Type() const = 0;

  world::InGameEntity* Owner() const { return owner_.get(); }
  void SetOwner(world::InGameEntity* owner) { owner_ = owner; }
  world::RarityLevel Rarity() const override { return rarity; }
  bool InHandAccessory() const { return inHandAccessory; }
  // specialIcon, else the sprite of the loot's own renderer.
  std::string Icon() const;
  std::string Title() const;
  // The effect texts of the loot's components joined by lines, else "no_effect".
  std::string Description() const;
  // The description as it will read after one more rune.
  std::string RunicDescription() const;

  // The square a collector took it from, until it lies on a board again (a swap puts the
  // old loot back there).
  world::Square* PickedFrom() const { return pickedFrom_.get(); }
  void SetPickedFrom(world::Square* square) { pickedFrom_ = square; }

  world::InGameEntity* Entity() const;

  // --- the board's view of a loot
  bool HasOwner() const override { return Owner() != nullptr; }
  std::string LootType() const override { return Type(); }

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("rarity", &Loot::rarity).add("specialIcon", &Loot::specialIcon).add("inHandAccessory", &Loot::inHandAccessory);
  }

 private:
  engine::Handle<world::InGameEntity> owner_;
  engine::Handle<world::Square> pickedFrom_;
};

// The loot component of an object, null when it is no loot.
Loot* LootOf(const engine::Object* object);

// The loot lying on a square, null when none does.
Loot* LootOn(const world::Square& square);

}  // namespace loot
