#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// An X server of its own (Xvfb, which picks a free display number itself, so runs in parallel
// never race for one); stopped with the object.
class VirtualDisplay {
 public:
  // Throws std::runtime_error when the server does not come up.
  VirtualDisplay(const std::string& xvfb, int width, int height);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& name() const { return name_; }  // ":N"

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// Runs a program to its end with extra environment entries ("NAME=value"), its output going to
// log; returns its exit status, or -1 when it could not start or did not exit normally.
int RunProgram(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& environment, const std::filesystem::path& log);
