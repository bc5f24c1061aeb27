#pragma once
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "interface/visuals/NewLevelListener.h"

namespace interface {

// A part of a board object that shifts by how many of the listed elements stand in a line
// straight below it (one step for one, two for two, back to one for three or more).
class SetPositionWhenElementIsBelow : public NewLevelListener {
 public:
  engine::Vec3 newPosition;
  std::vector<std::string> elementsId;
  engine::Vec3 scale18_9{0.75f, 0.75f, 1};

  static constexpr int kManyBelow = 3;

  static void describeFields(engine::Fields<SetPositionWhenElementIsBelow>& f) {
    f.add("newPosition", &SetPositionWhenElementIsBelow::newPosition)
        .add("elementsId", &SetPositionWhenElementIsBelow::elementsId)
        .add("scale18_9", &SetPositionWhenElementIsBelow::scale18_9);
  }

 protected:
  void OnNewLevel() override;

 private:
  int ElementsBelow() const;
  bool Qualifies(const world::Square* square) const;
};

}  // namespace interface
