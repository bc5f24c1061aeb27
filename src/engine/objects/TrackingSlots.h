#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// A numbered slot for every live object and component, with a generation counted up when its
// holder is destroyed: a handle that saw an older generation points at nothing. Slots are
// reused, so making and reading a handle allocates nothing and counts no references. The
// table lives as long as the program, since a handle may outlive every runtime.
class TrackingSlots {
 public:
  static std::uint32_t acquire();
  static void release(std::uint32_t slot);
  // Only for a slot acquired once at least.
  static std::uint32_t generation(std::uint32_t slot) { return (*generations_)[slot]; }

 private:
  static inline std::vector<std::uint32_t>* generations_ = nullptr;
  static inline std::vector<std::uint32_t>* free_ = nullptr;
};

}  // namespace engine
