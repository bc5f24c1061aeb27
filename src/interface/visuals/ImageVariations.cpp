/*
 * Draws one entry of `images` once, in start; an empty list leaves the Image the sprite it has,
 * and a missing Image is logged.
 */
#include "interface/visuals/ImageVariations.h"

#include "engine/base/Log.h"
#include "engine/time/Random.h"
#include "engine/ui/Image.h"

namespace interface {

void ImageVariations::start() {
  auto* image = object()->getComponent<engine::ui::Image>();
  if (!image) return engine::Log::error("ImageVariations on \"" + object()->name + "\" has no Image");
  if (images.empty()) return;
  image->sprite = images[engine::Random::shared().range(0, static_cast<int>(images.size()))];
}

}  // namespace interface
