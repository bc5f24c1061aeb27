/*
 * Small value types for positions, sizes and colours, with componentwise arithmetic and exact
 * float equality. Vec3's distance, moveTowards and lerp are built from its operators and
 * magnitude.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  // Enough for comparing lengths without a square root: (3, 4, 0) gives 25, its magnitude 5.
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  static float distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
  // Moves from current towards target by at most maxDistance, never past it.
  static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    Vec3 delta = target - current;
    float length = delta.magnitude();
    // The zero test matters for a negative maxDistance, which would otherwise divide by zero at
    // the target.
    if (length <= maxDistance || length == 0.0f) return target;
    return current + delta * (maxDistance / length);
  }
  // t is not clamped: values outside 0 to 1 go past the ends.
  static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
