#pragma once

namespace engine::ui {

// The three window shapes a portrait layout is authored for, by width over height.
enum class AspectBand {
  Tall19By9,  // at most 0.48
  Tall18By9,  // above 0.48, at most 0.5
  Standard,   // above 0.5
};

AspectBand aspectBandOf(float aspect);
// The band of the current screen size.
AspectBand currentAspectBand();

}  // namespace engine::ui
