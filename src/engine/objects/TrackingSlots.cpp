#include "engine/objects/TrackingSlots.h"

#include <limits>

namespace engine {

std::uint32_t TrackingSlots::acquire() {
  if (!generations_) {
    generations_ = new std::vector<std::uint32_t>();
    free_ = new std::vector<std::uint32_t>();
  }
  if (!free_->empty()) {
    const std::uint32_t slot = free_->back();
    free_->pop_back();
    return slot;
  }
  generations_->push_back(0);
  return static_cast<std::uint32_t>(generations_->size() - 1);
}

void TrackingSlots::release(std::uint32_t slot) {
  // A slot whose generation would wrap is retired: an old handle must never match again.
  if (++(*generations_)[slot] != std::numeric_limits<std::uint32_t>::max()) free_->push_back(slot);
}

}  // namespace engine
