#pragma once
#include "engine/base/Vector.h"
#include "interface/visuals/NewLevelListener.h"

namespace interface {

// A board object that takes another size on the top row of a stage.
class SetScaleOnTop : public NewLevelListener {
 public:
  engine::Vec3 newScale;

  static void describeFields(engine::Fields<SetScaleOnTop>& f) { f.add("newScale", &SetScaleOnTop::newScale); }

 protected:
  void OnNewLevel() override;
};

}  // namespace interface
