#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace testsupport {

// What one run of the built upward-sim program did.
struct SimOutcome {
  bool exited = false;  // false when a signal ended it
  int status = -1;      // the exit status, or the signal
  std::string out;
  std::string err;
};

inline int lineCount(const std::string& text) {
  int count = 0;
  for (char c : text) count += c == '\n';
  return count;
}

// Runs upward-sim with the arguments, in this process's environment, as a player would.
inline SimOutcome runSim(const std::vector<std::string>& arguments) {
  SimOutcome outcome;
  int outPipe[2];
  if (pipe(outPipe) != 0) return outcome;
  std::FILE* errFile = std::tmpfile();
  std::fflush(stdout);
  pid_t child = fork();
  if (child == 0) {
    dup2(outPipe[1], 1);
    dup2(fileno(errFile), 2);
    close(outPipe[0]);
    std::vector<char*> argv{const_cast<char*>(UPWARD_SIM)};
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(UPWARD_SIM, argv.data());
    _exit(127);
  }
  close(outPipe[1]);
  char buffer[4096];
  for (ssize_t n; (n = read(outPipe[0], buffer, sizeof buffer)) > 0;) outcome.out.append(buffer, std::size_t(n));
  close(outPipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.exited = WIFEXITED(status);
  outcome.status = outcome.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  std::rewind(errFile);
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, errFile)) > 0;) outcome.err.append(buffer, n);
  std::fclose(errFile);
  return outcome;
}

}  // namespace testsupport
