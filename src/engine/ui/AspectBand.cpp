/*
 * Sorts a width-to-height ratio into one of three layout bands.
 */
#include "engine/ui/AspectBand.h"

#include "engine/drawing/Camera.h"

namespace engine::ui {

AspectBand aspectBandOf(float aspect) {
  // 9/19 is about 0.474 and lands here; 9/18 is exactly 0.5 and falls to the next test, whose
  // bound is inclusive.
  if (aspect <= 0.48f) return AspectBand::Tall19By9;
  if (aspect <= 0.5f) return AspectBand::Tall18By9;
  return AspectBand::Standard;
}

AspectBand currentAspectBand() {
  const int height = Camera::screenHeight();
  // Without a height the ratio is taken as 1, which gives Standard.
  const float aspect = height > 0 ? static_cast<float>(Camera::screenWidth()) / static_cast<float>(height) : 1.0f;
  return aspectBandOf(aspect);
}

}  // namespace engine::ui
