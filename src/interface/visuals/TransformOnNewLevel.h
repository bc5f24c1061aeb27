#pragma once
#include <string>

#include "engine/base/Vector.h"
#include "interface/visuals/NewLevelListener.h"

namespace interface {

// Dresses the bottom row of a stage: the square under the object may take the ground of
// another environment, and its element and ground take their own colours.
class TransformOnNewLevel : public NewLevelListener {
 public:
  std::string squareEnvironment;
  engine::Color elementColor;
  engine::Color groundColor;
  std::string newSprite;
  engine::Vec3 scale18_9{0.75f, 0.75f, 1};

  static void describeFields(engine::Fields<TransformOnNewLevel>& f) {
    f.add("squareEnvironment", &TransformOnNewLevel::squareEnvironment)
        .add("elementColor", &TransformOnNewLevel::elementColor)
        .add("groundColor", &TransformOnNewLevel::groundColor)
        .add("newSprite", &TransformOnNewLevel::newSprite)
        .add("scale18_9", &TransformOnNewLevel::scale18_9);
  }

 protected:
  void OnNewLevel() override;

 private:
  void DressBottomSquare(world::Square& square);
};

}  // namespace interface
