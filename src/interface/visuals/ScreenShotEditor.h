#pragma once
#include "engine/objects/ComponentRegistry.h"

namespace interface {

// Marks the scene objects the store pictures are taken from; it does nothing in the game.
class ScreenShotEditor : public engine::Component {};

}  // namespace interface
