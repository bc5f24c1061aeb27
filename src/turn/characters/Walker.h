#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace turn {

// A character's legs: it carries out every "MoveToSquare" request, the hero's steps
// included, moving up to `speed` squares along a searched path, and proposes to its goals
// walks towards a square and idle moves or interactions.
class Walker : public world::GameComponent {
 public:
  int speed = 1;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  bool MoveToSquare(world::Square* square);
  // Heads for a free square next to the destination on the side facing the character; a
  // random move when there is none.
  bool Move(world::Square* destination);
  // Mostly a step to a random free neighbour; always counts as having acted.
  bool RandomMove();

  static void describeFields(engine::Fields<Walker>& f) { f.add("speed", &Walker::speed); }

 private:
  bool ProposeMoveTo(world::EventArgs& args);
  bool ProposeIdle(world::EventArgs& args);
  bool InteractWithSquare();
  world::InGameEntity* Self() const;

  engine::Handle<world::Square> goalDest_;
  engine::Handle<world::Square> interactableSquare_;
};

}  // namespace turn
