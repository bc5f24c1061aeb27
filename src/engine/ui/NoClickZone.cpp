/*
 * Keeps a collider matched to an interface rect by converting the rect's corners to world points.
 * awake sets up the tag and the collider before the first fit; after that, update fits again only
 * when isAtRest finds a different rect or screen size.
 */
#include "engine/ui/NoClickZone.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/drawing/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void NoClickZone::awake() {
  object()->tag = kTag;
  if (!object()->getComponent<BoxCollider2D>()) object()->addComponent<BoxCollider2D>();
  fit();
}

void NoClickZone::update() {
  if (!isAtRest()) fit();
}

bool NoClickZone::isAtRest() const {
  if (!fitted_ || fittedWidth_ != Camera::screenWidth() || fittedHeight_ != Camera::screenHeight()) return false;
  // A changed `depth` or a moved camera is not compared here; fit() applies those when it next
  // runs.
  const UiRect rect = RectTransform::rectOf(*object());
  return rect.min == fittedRect_.min && rect.max == fittedRect_.max;
}

void NoClickZone::fit() {
  const Canvas* canvas = Canvas::of(*object());
  const Camera* camera = Camera::main();
  auto* collider = object()->getComponent<BoxCollider2D>();
  // Nothing is recorded on this path, so isAtRest stays false and update tries again.
  if (!canvas || !camera || !collider) return;
  const UiRect rect = RectTransform::rectOf(*object());
  const Vec3 low = canvas->toWorld(rect.min, *camera);
  const Vec3 high = canvas->toWorld(rect.max, *camera);
  object()->setWorldPosition({(low.x + high.x) / 2, (low.y + high.y) / 2, depth});
  const Vec3 scale = object()->worldScale();
  collider->offset = {0, 0};
  // The collider's size is in the object's local units, so the world extent is divided by the
  // world scale: 6 wide at scale 2 gives 3. A zero scale gives size 0 instead of a division by
  // zero.
  collider->size = {scale.x != 0 ? (high.x - low.x) / scale.x : 0, scale.y != 0 ? (high.y - low.y) / scale.y : 0};
  fittedRect_ = rect;
  fittedWidth_ = Camera::screenWidth();
  fittedHeight_ = Camera::screenHeight();
  fitted_ = true;
}

}  // namespace engine::ui
