#pragma once

namespace interface {

// The hero collection's component classes and its hero screen.
void registerHeroesComponents();

}  // namespace interface
