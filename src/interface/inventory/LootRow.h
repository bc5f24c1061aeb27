#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/objects/Handle.h"

namespace engine {
class Object;
}
namespace loot {
class Loot;
}

namespace interface {

class LootDetails;
class LootIcon;

// The row of loot icons of the item and spell screens, and which one is selected: the
// selected icon wears the outline and the detail panel describes its loot.
class LootRow {
 public:
  using Background = std::function<engine::Color(const loot::Loot&)>;

  LootDetails* details = nullptr;
  // Called after each selection.
  std::function<void(loot::Loot&)> onSelect;

  // One icon per loot from the template under the parent, in order, each on its background;
  // pressing one selects it. Nothing is selected afterwards.
  void Fill(engine::Object* parent, const std::string& iconTemplate, const std::vector<loot::Loot*>& loots,
            const Background& background);
  void Select(std::size_t index);
  std::size_t Count() const { return entries_.size(); }
  LootIcon* IconAt(std::size_t index) const;
  loot::Loot* LootAt(std::size_t index) const;
  LootIcon* CurrentLootIcon() const;
  loot::Loot* CurrentLoot() const;

 private:
  struct Entry {
    engine::Handle<LootIcon> icon;
    engine::Handle<loot::Loot> loot;
  };
  std::vector<Entry> entries_;
  std::optional<std::size_t> current_;
};

}  // namespace interface
