#pragma once
#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "engine/objects/Signal.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
struct LootRole;
class Square;
}  // namespace world

namespace effects {

// A mowing tool (a scythe): its owner mows a mowable element next to him. The hero gets a
// button in the second contextual tray while something mowable stands next to him; the
// button starts his choice of the square, which comes back as "Mow" + the tool's id.
class Mow : public world::GameComponent {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  std::string MowEventId() const;
  std::string ButtonTag() const;
  bool MowSquare(world::Square* square);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  bool MowElement(world::InGameEntity* mower, world::InGameEntity* element);
  bool Propose(world::EventArgs* args);
  void BeforeUnequip(world::EventArgs* args);
  void RefreshButton();
  void RemoveButton();

  engine::Handle<world::InGameEntity> boringActor;
  std::vector<engine::ScopedConnection<>> connections_;
  std::vector<engine::ScopedConnection<world::LootRole*>> lootConnections_;
};

}  // namespace effects
