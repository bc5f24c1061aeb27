#pragma once
#include <string>
#include <vector>

#include "engine/drawing/LineRenderer.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"

namespace interface {

// A crackling stroke between two points, like lightning: every few hundredths of a second its
// inner points jump at random, by an amount that grows with the distance.
class LineProjectile : public engine::Component {
 public:
  engine::Handle<engine::LineRenderer> lRend;
  engine::ObjectRef transformPointA, transformPointB;
  int pointsCount = 5;
  float half = 2;
  float randomness = 0;
  std::vector<engine::Vec3> points;
  int pointIndexA = 0, pointIndexB = 1, pointIndexC = 2, pointIndexD = 3, pointIndexE = 4;
  std::string mainTexture = "_MainTex";
  engine::Vec2 mainTextureScale{1, 1};
  engine::Vec2 mainTextureOffset{1, 1};
  float timer = 0;
  float timerTimeOut = 0.05f;

  static void describeFields(engine::Fields<LineProjectile>& f) {
    f.add("transformPointA", &LineProjectile::transformPointA)
        .add("transformPointB", &LineProjectile::transformPointB)
        .add("randomness", &LineProjectile::randomness)
        .add("timerTimeOut", &LineProjectile::timerTimeOut);
  }

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  bool Valid() const;
  void Crackle();
  void PlaceKeyPoints(engine::Vec3 a, engine::Vec3 e);
  void Jitter();
};

}  // namespace interface
