#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InExpo, OutExpo, InOutExpo, OutBounce, Punch };

// The eased progress for t in [0, 1]. Every curve goes from 0 to 1 except Punch, which swings
// about 0 (reaching 1 early) and comes back to 0: a punch tween ends where it started.
float applyEase(Ease ease, float t);

}  // namespace engine
