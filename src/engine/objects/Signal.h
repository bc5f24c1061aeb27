#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ConnectionId = std::uint64_t;

// A typed multicast notification. raise() calls a snapshot of the subscribers: one added
// during a raise is called from the next raise on; one removed during a raise is not called
// again, even by the raise in progress.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  ConnectionId connect(Callback callback) {
    auto entry = std::make_shared<Entry>(Entry{++lastId_, std::move(callback), true});
    entries_.push_back(entry);
    return entry->id;
  }

  void disconnect(ConnectionId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->connected = false;
        entries_.erase(it);
        return;
      }
    }
  }

  void raise(Args... args) const {
    auto snapshot = entries_;
    for (const auto& entry : snapshot)
      if (entry->connected) entry->callback(args...);
  }

  void clear() {
    for (auto& entry : entries_) entry->connected = false;
    entries_.clear();
  }

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    ConnectionId id;
    Callback callback;
    bool connected;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  ConnectionId lastId_ = 0;
};

// Disconnects on destruction; for subscribers with a clear lifetime.
template <class... Args>
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Signal<Args...>& signal, typename Signal<Args...>::Callback callback)
      : signal_(&signal), id_(signal.connect(std::move(callback))) {}
  ~ScopedConnection() { reset(); }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ScopedConnection(ScopedConnection&& other) noexcept { *this = std::move(other); }
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    reset();
    signal_ = std::exchange(other.signal_, nullptr);
    id_ = other.id_;
    return *this;
  }
  void reset() {
    if (signal_) signal_->disconnect(id_);
    signal_ = nullptr;
  }

 private:
  Signal<Args...>* signal_ = nullptr;
  ConnectionId id_ = 0;
};

}  // namespace engine
