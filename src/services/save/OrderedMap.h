#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace services {

// A map from string keys that keeps the order in which keys were first added; giving a key a
// new value keeps its place. The dictionary save files are written in this order, and the run
// seed takes the unlocked boxes in it.
template <class Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) set(key, value);
  }

  void set(const std::string& key, Value value) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added)
      entries_.emplace_back(key, std::move(value));
    else
      entries_[it->second].second = std::move(value);
  }

  const Value* find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  bool contains(const std::string& key) const { return index_.count(key) != 0; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

using StringBoolMap = OrderedMap<bool>;
using StringIntMap = OrderedMap<std::int32_t>;
using StringStringMap = OrderedMap<std::string>;

}  // namespace services
