#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/LeakCheck.h"

namespace {

[[gnu::noinline]] void loseMemory() {
  char* volatile lost = new char[4096];
  lost[0] = 1;
  lost = nullptr;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// In a process of its own, as a bot run is, so the test program itself leaks nothing.
TEST(LeakCheck, ABuildWithLeakSanitizerSeesMemoryNothingPointsAt) {
  pid_t child = fork();
  if (child == 0) {
    loseMemory();
    _exit(app::leaksFound() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kSanitized ? 1 : 0);
}

}  // namespace
