#pragma once

namespace turn {
class Character;
class Hero;
}  // namespace turn
namespace world {
class InGameEntity;
}

namespace interface {

// The run's hero, none outside a run.
world::InGameEntity* HeroEntity();
turn::Character* HeroCharacter();
turn::Hero* HeroComponent();

}  // namespace interface
