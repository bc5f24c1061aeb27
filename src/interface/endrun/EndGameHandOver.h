#pragma once

namespace interface {

// Answers the turn loop's end of a run: the revive offer, and the defeat and victory screens
// 1.5 s after the hand-over starts, the run's picked-up diamonds saved first.
void installEndGameHooks();

}  // namespace interface
