/*
 * Checks who gets called when subscribers come and go during a raise, and that a scoped connection
 * ends with its block.
 */
#include <gtest/gtest.h>

#include "engine/objects/Signal.h"

TEST(Signal, RaiseCallsASnapshotOfSubscribers) {
  engine::Signal<int> signal;
  std::vector<std::string> calls;
  // Declared before the first handler because that handler captures it by reference. The real id
  // arrives from the second connect, before any raise, so disconnect sees the assigned value.
  engine::ConnectionId second = 0;
  signal.connect([&](int v) {
    calls.push_back("first " + std::to_string(v));
    signal.connect([&](int w) { calls.push_back("late " + std::to_string(w)); });
    signal.disconnect(second);
  });
  second = signal.connect([&](int v) { calls.push_back("second " + std::to_string(v)); });

  signal.raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"})) << "removed during the raise: not called";
  calls.clear();
  signal.raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"})) << "added during a raise: called next time";
}

TEST(Signal, ScopedConnectionDisconnectsAndRaisingWithNoneIsHarmless) {
  engine::Signal<> signal;
  int calls = 0;
  {
    engine::ScopedConnection<> connection(signal, [&] { ++calls; });
    signal.raise();
  }
  signal.raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(signal.size(), 0u);
}
