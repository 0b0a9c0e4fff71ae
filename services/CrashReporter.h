#pragma once
#include <string>
#include <vector>

namespace services {

// The crash reporting SDK, as a stand-in that keeps the exceptions it is handed instead of ending
// the process, so a test crash can be checked and the game goes on.
class CrashReporter {
 public:
  static CrashReporter& Get();

  void RecordException(std::string message);
  const std::vector<std::string>& recordedExceptions() const { return recorded_; }

 private:
  std::vector<std::string> recorded_;
};

}  // namespace services
