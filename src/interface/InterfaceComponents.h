#pragma once

namespace interface {

// Registers the component classes of the interface (and of everything it builds on).
void registerInterfaceComponents();

}  // namespace interface
