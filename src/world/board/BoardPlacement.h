#pragma once

namespace world {

// Where a stage's board stands, by the camera's aspect (width over height): bands up to
// 0.48, up to 0.5, and above.
struct BoardPlacement {
  float x;
  float firstY;    // the first board
  float createdY;  // later boards, created above the screen
  float scale;
  float slide;     // both boards slide down by this in 0.6 s

  static BoardPlacement ForAspect(float aspect);
  bool operator==(const BoardPlacement&) const = default;
};

}  // namespace world
