#pragma once
#include <vector>

#include "world/core/EventArgs.h"

namespace world {
class Square;
}

namespace turn {

// A list of squares carried by a proposal event (origins, destinations). It lives for one
// request, while the squares it names stay on their board.
class SquareList : public world::EventCarrier {
 public:
  SquareList() = default;
  explicit SquareList(std::vector<world::Square*> list) : squares(std::move(list)) {}
  std::vector<world::Square*> squares;
};

}  // namespace turn
