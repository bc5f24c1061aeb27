/*
 * Grows the filled part step by step until its horizontal scale reaches targetValue.
 */
#include "interface/hud/ProgressBar.h"

#include "engine/objects/Object.h"

namespace interface {

void ProgressBar::SetValue(float value) {
  targetValue = value;
  Advance();
}

bool ProgressBar::isAtRest() const {
  const engine::Object* filled = progressBarValue.get();
  return !filled || targetValue <= filled->localScale.x;
}

void ProgressBar::Advance() {
  engine::Object* filled = progressBarValue.get();
  if (!filled || targetValue <= filled->localScale.x) return;
  // Steps are not cut to the target: from 0 towards 0.12 the scale goes 0.05, 0.10, 0.15 and
  // stops.
  filled->localScale = {filled->localScale.x + kStep, filled->localScale.y, 0};
}

}  // namespace interface
