#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace world {

// A map from string keys that keeps the order in which keys were first added; giving a key a
// new value keeps its place. Registries hand out their keys and lists in this order, and
// seeded draws index into them, so a hash order must never leak out.
template <class Value>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  // The value under the key, added (default-constructed) at the end when new.
  Value& operator[](const std::string& key) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, Value{});
    return entries_[it->second].second;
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

  std::vector<std::string> keys() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& entry : entries_) names.push_back(entry.first);
    return names;
  }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace world
