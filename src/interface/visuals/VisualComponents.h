#pragma once

namespace interface {

// Registers the components that dress the board and the screens.
void registerVisualComponents();

}  // namespace interface
