#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Signal.h"

namespace loot {
class LootCarrier;
}
namespace world {
struct LootRole;
}

namespace interface {

// How many loots the hero carries of one kind, in the widget's own text, updated when he
// equips one, starts an action, ends his turn or throws a loot, and when it shows. A hero without that carrier
// carries none: the text reads 0.
class LootCountText : public engine::Component {
 public:
  void Refresh();

 protected:
  explicit LootCountText(engine::Signal<world::LootRole*>& equipped) : equipped_(equipped) {}
  void onEnable() override;
  void onDisable() override;
  // The hero's carrier of this kind, none when he has none.
  virtual loot::LootCarrier* FindCarrier() const = 0;

 private:
  int Count();

  engine::Signal<world::LootRole*>& equipped_;
  // Found on first use, and again once it is gone (a new run's hero).
  engine::Handle<loot::LootCarrier> carrier_;
  engine::ScopedConnection<world::LootRole*> equipConnection_;
  std::vector<engine::ScopedConnection<>> connections_;
};

// The items (and runes) the hero carries.
class ItemsNumberText : public LootCountText {
 public:
  ItemsNumberText();

 protected:
  loot::LootCarrier* FindCarrier() const override;
};

// The spells the hero carries.
class SpellsNumberText : public LootCountText {
 public:
  SpellsNumberText();

 protected:
  loot::LootCarrier* FindCarrier() const override;
};

}  // namespace interface
