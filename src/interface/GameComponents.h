#pragma once

namespace interface {

// Registers every component class of the game, engine to interface, so that templates and
// scenes can name them. The programs call it once at start.
void registerGameComponents();

}  // namespace interface
