/*
 * Starts child processes with posix_spawn for the window tests. VirtualDisplay launches Xvfb,
 * reads the display number it reports through a pipe and stops it on destruction, while RunProgram
 * runs a program to its end with its output in a log. Both build their argument arrays with
 * Pointers and reap the child with Wait.
 */
#include "tests/window/GameRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace {

// The descriptor Xvfb writes its display number to.
constexpr int kDisplayFd = 9;
// Applies to each poll, so the limit starts afresh for every byte read.
constexpr int kStartMilliseconds = 20000;

// The result points into strings, which must outlive it and stay unchanged. The closing null is
// how posix_spawn finds the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// A signal that interrupts waitpid only restarts the wait. An exit with status 3 gives 3, and a
// child killed by a signal gives -1.
int Wait(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::string& xvfb, int width, int height) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for Xvfb");
  std::vector<std::string> argv = {xvfb, "-displayfd", std::to_string(kDisplayFd), "-screen", "0",
                                   std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe is close-on-exec, but the copy made by dup2 is not, so Xvfb inherits just this
  // descriptor.
  posix_spawn_file_actions_adddup2(&actions, fds[1], kDisplayFd);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const std::vector<char*> args = Pointers(argv);
  const int spawned = posix_spawn(&pid_, xvfb.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end closed, an Xvfb that dies early ends the read at once instead of
  // running into the time limit.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    pid_ = -1;
    throw std::runtime_error("can't start " + xvfb);
  }
  std::string number;
  pollfd reading{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&reading, 1, kStartMilliseconds) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    // A constructor that throws gets no destructor call, so the child has to be stopped and reaped
    // here.
    kill(pid_, SIGTERM);
    Wait(pid_);
    pid_ = -1;
    throw std::runtime_error("Xvfb gave no display number");
  }
  name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  // Kill with 0 or -1 would signal a whole group of processes.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  Wait(pid_);
}

int RunProgram(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& environment, const std::filesystem::path& log) {
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> env(environment);
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    // Keeps the equals sign, so an entry for DISPLAY replaces DISPLAY but not a longer name that
    // begins with it.
    const std::string_view name = entry.substr(0, entry.find('=') + 1);
    const bool replaced = std::ranges::any_of(environment, [name](const std::string& s) { return s.starts_with(name); });
    if (!replaced) env.emplace_back(entry);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Sharing one open file keeps output and errors from overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  const std::vector<char*> argp = Pointers(argv);
  const std::vector<char*> envp = Pointers(env);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? Wait(pid) : -1;
}
