/*
 * Each new level counts the unbroken run of listed elements below the object's square, and
 * newPosition times that count becomes the local position.
 */
#include "interface/visuals/SetPositionWhenElementIsBelow.h"

#include <algorithm>

#include "world/board/InGameEntity.h"

namespace interface {

void SetPositionWhenElementIsBelow::OnNewLevel() {
  const int n = ElementsBelow();
  // Assigned, not added, so levels do not pile up; a count of 0 gives the local origin.
  object()->localPosition = newPosition * static_cast<float>(n < kManyBelow ? n : 1);
  ScaleOnTallScreen(scale18_9);
}

int SetPositionWhenElementIsBelow::ElementsBelow() const {
  const world::Square* square = EntitySquare();
  int n = 0;
  // The run ends at the first square that is missing, empty or holds an unlisted element; matches
  // beyond it do not count.
  for (square = square ? square->SquareBelow() : nullptr; Qualifies(square); square = square->SquareBelow()) ++n;
  return n;
}

bool SetPositionWhenElementIsBelow::Qualifies(const world::Square* square) const {
  const world::InGameEntity* element = square ? square->Element() : nullptr;
  return element && std::find(elementsId.begin(), elementsId.end(), element->Id()) != elementsId.end();
}

}  // namespace interface
