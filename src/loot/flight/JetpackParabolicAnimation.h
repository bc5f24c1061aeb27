#pragma once
#include <optional>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "loot/flight/JetPackPath.h"
#include "world/board/Square.h"

namespace loot {

// Flies a cosmetic copy of a loot to its square along a high arc, one physics step at a time,
// and drops the real loot there. While it flies, the turn is locked and the square reserved;
// both are released whatever becomes of the flight (landing refused, copy destroyed or
// deactivated), so the turn never waits for ever.
class JetpackParabolicAnimation : public engine::Component {
 public:
  // The engine's physics step, in seconds.
  static constexpr double kFixedTimeStep = 0.02;

  std::optional<JetPackPath> path;
  double speed = 2.75;
  double height = 5;
  double decayStart = 0.75;
  double decayAmount = 0.25;
  engine::Handle<world::Square> targetSquare;
  std::string lootId;
  bool jetPackOn = false;

  void InitializeJetPackSequence();
  // One physics step of the flight.
  void MoveWithJetPack();

 protected:
  void update() override;
  void onDisable() override { Release(); }
  void onDestroy() override { Release(); }

 private:
  void Land();
  void Release();

  bool holding_ = false;
  double unstepped_ = 0;
};

}  // namespace loot
