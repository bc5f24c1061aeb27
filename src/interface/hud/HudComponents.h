#pragma once

namespace interface {

// Registers the heads-up display's widgets.
void registerHudComponents();

}  // namespace interface
