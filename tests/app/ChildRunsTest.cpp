/*
 * Runs the same five tasks through app::runInChildren with one, three and eight jobs and compares
 * the reports with one fixed list, so the number of jobs may change neither their order nor their
 * content.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/ChildRuns.h"

namespace {

// Task 3 crashes; task 4 writes more than a pipe holds; task 1 takes longest.
std::string task(int index) {
  if (index == 3) std::abort();
  if (index == 1) usleep(200000);
  return index == 4 ? std::string(300000, 'x') : "task " + std::to_string(index);
}

std::vector<std::string> reportsWith(int jobs) {
  std::vector<std::string> reports;
  app::runInChildren(5, jobs, task, [&](int index, const app::ChildEnd& end) {
    reports.push_back(std::to_string(index) + " " + (end.clean() ? "clean " : end.howItEnded() + " ") +
                      (end.output.size() > 100 ? std::to_string(end.output.size()) + " bytes" : end.output));
  });
  return reports;
}

TEST(ChildRuns, ReportsEveryTaskInOrderWhateverCrashesOrFinishesFirst) {
  // abort() ends task 3 by SIGABRT, number 6 on Linux, and it wrote nothing, so its report stops
  // after the space.
  const std::vector<std::string> expected = {"1 clean task 1", "2 clean task 2", "3 signal 6 ",
                                             "4 clean 300000 bytes", "5 clean task 5"};
  EXPECT_EQ(reportsWith(1), expected);
  EXPECT_EQ(reportsWith(3), expected);
  EXPECT_EQ(reportsWith(8), expected);
}

}  // namespace
