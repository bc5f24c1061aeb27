#pragma once

namespace world {

// A square named by its column (x) and row (y).
struct Point {
  int x = 0;
  int y = 0;
  Point() = default;
  Point(int px, int py) : x(px), y(py) {}
  friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace world
