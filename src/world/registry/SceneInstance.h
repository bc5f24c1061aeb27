#pragma once

namespace world {

// The single instance of a scene registry: set when one is created (the last one created
// wins) and cleared when that one is destroyed, so nobody reads a dead registry.
template <class T>
class SceneInstance {
 public:
  static inline T* instance = nullptr;

 protected:
  static void claimInstance(T* self) { instance = self; }
  static void releaseInstance(T* self) {
    if (instance == self) instance = nullptr;
  }
};

}  // namespace world
