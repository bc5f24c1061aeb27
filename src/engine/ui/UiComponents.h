#pragma once

namespace engine::ui {

// Registers the interface toolkit's component classes, so templates can author screens.
void registerUiComponents();

}  // namespace engine::ui
