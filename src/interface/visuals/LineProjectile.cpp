/*
 * After start has sized the points and checked the setup, update adds up frame time and calls
 * Crackle each time timerTimeOut is exceeded. Crackle lays out the key points between the two
 * ends, shifts the texture, shakes the inner points and hands them all to the line.
 */
#include "interface/visuals/LineProjectile.h"

#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "engine/time/Random.h"

namespace interface {

void LineProjectile::awake() { lRend = object()->getComponent<engine::LineRenderer>(); }

void LineProjectile::start() {
  points.assign(pointsCount > 0 ? pointsCount : 0, engine::Vec3{});
  // The indices and `half` are checked here only; Crackle uses them unchecked, so a failed check
  // disables the component to keep update from running.
  if (!Valid()) {
    engine::Log::error("LineProjectile on \"" + object()->name + "\" needs a LineRenderer and five points");
    return setEnabled(false);
  }
  lRend->setPositionCount(pointsCount);
}

bool LineProjectile::Valid() const {
  const int n = static_cast<int>(points.size());
  for (int index : {pointIndexA, pointIndexB, pointIndexC, pointIndexD, pointIndexE})
    if (index < 0 || index >= n) return false;
  return lRend && half != 0;
}

void LineProjectile::update() {
  timer += engine::Time::deltaTime();
  if (timer <= timerTimeOut) return;
  // Time beyond the limit is dropped, so a long frame gives one crackle rather than several to
  // catch up.
  timer = 0;
  if (transformPointA && transformPointB) Crackle();
}

void LineProjectile::Crackle() {
  const engine::Vec3 a = transformPointA.get()->worldPosition();
  const engine::Vec3 e = transformPointB.get()->worldPosition();
  PlaceKeyPoints(a, e);
  const float d = engine::Vec3::distance(a, e) / static_cast<float>(points.size());
  auto& random = engine::Random::shared();
  // The offset is drawn with the randomness of the last crackle, before it is renewed.
  const float offset = random.range(-randomness, randomness);
  lRend->setTextureScale(mainTexture, {d, mainTextureScale.y});
  lRend->setTextureOffset(mainTexture, {offset, mainTextureOffset.y});
  // With ends 10 apart and five points, d is 10 / 5 = 2 and, with half at 2, randomness is 2 / (5
  // * 2) = 0.2: each axis then moves by up to 0.2 either way.
  randomness = d / (static_cast<float>(pointsCount) * half);
  Jitter();
  lRend->setPositions(points);
}

void LineProjectile::PlaceKeyPoints(engine::Vec3 a, engine::Vec3 e) {
  const float k = 1 / half;
  // With half at 2, C is the midpoint and B and D the quarter points: ends at 0 and 8 give 2, 4
  // and 6.
  const engine::Vec3 c = (a + e) * k;
  points[pointIndexA] = a;
  points[pointIndexE] = e;
  points[pointIndexC] = c;
  points[pointIndexB] = (a + c) * k;
  points[pointIndexD] = (c + e) * k;
}

void LineProjectile::Jitter() {
  auto& random = engine::Random::shared();
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    // The ends stay fixed on their objects. The other key points do not wander off, since
    // PlaceKeyPoints lays them out afresh before each jitter.
    if (i == pointIndexA || i == pointIndexE) continue;
    const float x = random.range(-randomness, randomness);
    const float y = random.range(-randomness, randomness);
    const float z = random.range(-randomness, randomness);
    points[i] = points[i] + engine::Vec3{x, y, z};
  }
}

}  // namespace interface
