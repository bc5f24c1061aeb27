/*
 * Implements the list kept in list save files, tracking the array length and change counter as
 * plain numbers beside the strings.
 */
#include "services/save/StringList.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace services {

namespace {
constexpr std::int32_t maxCapacity = std::numeric_limits<std::int32_t>::max();
}

StringList::StringList(std::vector<std::string> items, std::int32_t capacity,
                       std::int32_t version)
    : items_(std::move(items)), capacity_(capacity), version_(version) {
  // This also refuses a negative capacity, as size() is at least 0.
  if (capacity_ < size()) throw std::invalid_argument("a list holds more strings than its array");
}

void StringList::add(std::string item) {
  if (size() == maxCapacity) throw std::length_error("the list is full");
  // The fifth string in 4 slots makes the capacity 8. Past half the maximum, doubling would
  // overflow, so the capacity goes straight to the maximum.
  if (size() == capacity_)
    capacity_ = capacity_ == 0 ? 4 : (capacity_ > maxCapacity / 2 ? maxCapacity : capacity_ * 2);
  items_.push_back(std::move(item));
  // The stored counter wraps like the 32-bit counter it mirrors.
  version_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(version_) + 1u);
}

bool StringList::contains(const std::string& item) const {
  return std::find(items_.begin(), items_.end(), item) != items_.end();
}

}  // namespace services
