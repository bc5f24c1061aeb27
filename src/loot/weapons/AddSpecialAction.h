#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Signal.h"
#include "loot/HeroButtonFollower.h"
#include "world/core/GameComponent.h"

namespace world {
struct LootRole;
}

namespace loot {

class SquareSelector;

// Offers the weapon's own action as a button of the second tray while the hero holds it and
// the action has somewhere to go; pressing it fires `eventId` on the hero.
class AddSpecialAction : public world::GameComponent {
 public:
  std::string eventId;
  std::string actionIcon;

  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
  std::string ButtonTag() const;
  void Refresh();
  void Remove();

  static void describeFields(engine::Fields<AddSpecialAction>& f) {
    f.add("eventId", &AddSpecialAction::eventId).add("actionIcon", &AddSpecialAction::actionIcon);
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  bool Usable() const;
  HeroButtonFollower follower_;
  engine::ScopedConnection<world::LootRole*> unequip_;
};

}  // namespace loot
