#pragma once
#include <functional>
#include <string>

namespace app {

// How one child process ended and what it wrote.
struct ChildEnd {
  bool started = true;
  int status = 0;  // as waitpid gives it
  std::string output;

  // Exited by itself with status 0.
  bool clean() const;
  // "signal 11", "exit status 3", "could not be started"
  std::string howItEnded() const;
};

// Runs task(1) ... task(count), each in a child process of its own that writes what the task
// returns and ends, at most `jobs` at once. Hands each one's end to `report` in task order,
// whatever order they finish in, so the reports do not depend on `jobs`. A task that crashes
// only ends its own process.
void runInChildren(int count, int jobs, const std::function<std::string(int)>& task,
                   const std::function<void(int, const ChildEnd&)>& report);

}  // namespace app
