#pragma once

namespace interface {

// The box collection's components and screens.
void registerBoxComponents();

}  // namespace interface
