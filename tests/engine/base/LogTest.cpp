/*
 * A nested LogCapture takes the messages logged during its life, so the outer one holds two
 * records and no error.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureCollectsByLevelAndNests) {
  LogCapture outer;
  Log::info("outer one");
  {
    LogCapture inner;
    Log::error("inner failure");
    EXPECT_TRUE(inner.contains(LogLevel::Error, "failure"));
    EXPECT_FALSE(inner.contains(LogLevel::Info, "failure"));
  }
  Log::warning("outer two");
  EXPECT_EQ(outer.records().size(), 2u);
  EXPECT_EQ(outer.count(LogLevel::Error), 0);
}
