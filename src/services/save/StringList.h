#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace services {

// A growable list of strings as the list save file stores it: besides its strings it keeps
// the length of its backing array (the capacity) and a change counter, both written to the
// file. The empty slots are a number, never allocated.
class StringList {
 public:
  StringList() = default;
  // A list as read from a file: its strings, stored array length and change counter.
  StringList(std::vector<std::string> items, std::int32_t capacity, std::int32_t version);

  // Appends; a full array grows to 4, then doubles. Every append counts as a change.
  void add(std::string item);
  bool contains(const std::string& item) const;

  const std::vector<std::string>& items() const { return items_; }
  std::int32_t size() const { return static_cast<std::int32_t>(items_.size()); }
  std::int32_t capacity() const { return capacity_; }
  std::int32_t version() const { return version_; }

  bool operator==(const StringList&) const = default;

 private:
  std::vector<std::string> items_;
  std::int32_t capacity_ = 0;
  std::int32_t version_ = 0;
};

}  // namespace services
