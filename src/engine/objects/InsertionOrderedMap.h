#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A map from string keys that keeps the order in which keys were first added; giving a key a
// new value keeps its place. Whatever is written to a file or drawn from by index in this
// order (save files, registries feeding seeded draws) never sees a hash order.
template <class Value>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  InsertionOrderedMap() = default;
  InsertionOrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) set(key, value);
  }

  // The value under the key, added (default-constructed) at the end when new.
  Value& operator[](const std::string& key) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, Value{});
    return entries_[it->second].second;
  }

  void set(const std::string& key, Value value) { (*this)[key] = std::move(value); }

  const Value* find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  bool contains(const std::string& key) const { return index_.count(key) != 0; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  std::vector<std::string> keys() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& entry : entries_) names.push_back(entry.first);
    return names;
  }

  bool operator==(const InsertionOrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace engine
