#pragma once
#include "engine/objects/Handle.h"
#include "engine/time/Routine.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace world {

// Whether the actor could stand with its top-left corner on the square: every square of its
// footprint exists, no other character is there and nothing there blocks the way.
bool RoomFor(const Square& square, const InGameEntity& actor);
// Another character than the actor stands on the square.
bool OtherCharacterOn(const Square& square, const InGameEntity& actor);
// The end of a passage: the actor's turn is locked a moment, then he acts on the square (he
// steps onto it, or strikes who stands there); unlocked however the routine ends.
engine::Routine ArriveAndInteract(engine::Handle<InGameEntity> actor, engine::Handle<Square> square, double delay);

}  // namespace world
