/*
 * Off the top row the scale is left as it is, not restored.
 */
#include "interface/visuals/SetScaleOnTop.h"

namespace interface {

void SetScaleOnTop::OnNewLevel() {
  if (OnTopRow()) object()->localScale = newScale;
}

}  // namespace interface
