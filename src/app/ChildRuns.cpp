#include "app/ChildRuns.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <vector>

namespace app {

namespace {

struct Running {
  pid_t pid = -1;
  int from = -1;  // the read end of the child's pipe; -1 once it is closed
  ChildEnd end;
  bool done() const { return from < 0; }
};

void writeAll(int to, const std::string& text) {
  for (std::size_t sent = 0; sent < text.size();) {
    ssize_t n = write(to, text.data() + sent, text.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

Running start(int index, const std::function<std::string(int)>& task) {
  Running run;
  int ends[2];
  if (pipe(ends) != 0) {
    run.end.started = false;
    return run;
  }
  std::fflush(stdout);  // or the child would write what the parent has buffered once more
  run.pid = fork();
  if (run.pid == 0) {
    close(ends[0]);
    int status = 0;
    try {
      writeAll(ends[1], task(index));
    } catch (...) {
      status = 1;  // never back into the parent's loop
    }
    close(ends[1]);
    _exit(status);  // no exit handlers: they belong to the parent
  }
  close(ends[1]);
  if (run.pid < 0) {
    close(ends[0]);
    run.end.started = false;
    return run;
  }
  run.from = ends[0];
  return run;
}

// Reads what there is; at the end of the output, closes the pipe and collects the child.
void readSome(Running& run) {
  char buffer[4096];
  ssize_t n = read(run.from, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return;
  if (n > 0) {
    run.end.output.append(buffer, static_cast<std::size_t>(n));
    return;
  }
  close(run.from);
  run.from = -1;
  while (waitpid(run.pid, &run.end.status, 0) < 0 && errno == EINTR) {
  }
}

void waitForOutput(std::map<int, Running>& running) {
  std::vector<pollfd> watched;
  std::vector<Running*> owners;
  for (auto& [index, run] : running)
    if (!run.done()) {
      watched.push_back({run.from, POLLIN, 0});
      owners.push_back(&run);
    }
  if (watched.empty()) return;
  if (poll(watched.data(), watched.size(), -1) < 0) return;  // interrupted: the caller comes back
  for (std::size_t i = 0; i < watched.size(); ++i)
    if (watched[i].revents) readSome(*owners[i]);
}

}  // namespace

bool ChildEnd::clean() const { return started && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::string ChildEnd::howItEnded() const {
  if (!started) return "could not be started";
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "exit status " + std::to_string(WEXITSTATUS(status));
}

void runInChildren(int count, int jobs, const std::function<std::string(int)>& task,
                   const std::function<void(int, const ChildEnd&)>& report) {
  std::map<int, Running> running;  // by task, the finished ones until their turn to be reported
  int next = 1;
  int unfinished = 0;
  for (int reported = 1; reported <= count;) {
    for (; unfinished < jobs && next <= count; ++next) {
      Running& run = running[next] = start(next, task);
      unfinished += run.done() ? 0 : 1;
    }
    waitForOutput(running);
    unfinished = 0;
    for (const auto& [index, run] : running) unfinished += run.done() ? 0 : 1;
    for (auto found = running.find(reported); found != running.end() && found->second.done();
         found = running.find(reported)) {
      report(reported++, found->second.end);
      running.erase(found);
    }
  }
}

}  // namespace app
