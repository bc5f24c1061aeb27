#pragma once

namespace world {

class InGameEntity;
class Square;

// Whether the actor could stand with its top-left corner on the square: every square of its
// footprint exists, no other character is there and nothing there blocks the way.
bool RoomFor(const Square& square, const InGameEntity& actor);
// Another character than the actor stands on the square.
bool OtherCharacterOn(const Square& square, const InGameEntity& actor);

}  // namespace world
