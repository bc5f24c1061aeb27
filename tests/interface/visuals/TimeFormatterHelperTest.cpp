/*
 * Checks how a duration in seconds is written, with a layout that depends on its length and digits
 * that are cut off and never rounded up.
 */
#include <gtest/gtest.h>

#include "interface/visuals/TimeFormatterHelper.h"

namespace {

struct TimeCase {
  float seconds;
  const char* shown;
  friend void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.seconds << " s"; }
};

class FormatTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(FormatTimeTest, ShowsTheDurationInItsRange) {
  EXPECT_EQ(interface::TimeFormatterHelper::FormatTime(GetParam().seconds), GetParam().shown);
}

// Up to 60 s the text is seconds and hundredths, below an hour minutes come first, and from 3600 s
// it is hours, minutes and seconds. 3723.9 is 3600 + 2 x 60 + 3.9, shown as 01:02:03. A negative
// time shows as zero.
INSTANTIATE_TEST_SUITE_P(Ranges, FormatTimeTest,
                         ::testing::Values(TimeCase{0, "00:00"}, TimeCase{1.29f, "01:29"},
                                           TimeCase{59.99f, "59:99"}, TimeCase{59.9999f, "59:99"},
                                           TimeCase{60, "60:00"}, TimeCase{61.5f, "01:01:50"},
                                           TimeCase{754.25f, "12:34:25"}, TimeCase{3599.99f, "59:59:99"},
                                           TimeCase{3600, "01:00:00"}, TimeCase{3723.9f, "01:02:03"},
                                           TimeCase{-4, "00:00"}));

}  // namespace
