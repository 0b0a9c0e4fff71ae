#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace server {

// Refused connections in the log: the first refusal of an address writes its line, the ones
// within the minute after are only counted, and the count is written once that minute has passed,
// by the next refusal from anywhere. Thread-safe.
class RefusalLog {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::seconds kWindow{60};
  // Addresses tracked at once; refusals from further ones within the minute share one count.
  static constexpr std::size_t kMaxAddresses = 4096;

  explicit RefusalLog(Clock now = &std::chrono::steady_clock::now) : now_(std::move(now)) {}

  // why is the server's own text: client text in it is escaped by the caller.
  void Refused(const std::string& address, const std::string& why);

 private:
  struct Address {
    std::chrono::steady_clock::time_point since;
    std::size_t more = 0;
  };
  // Writes the count of an address whose minute has passed and forgets it; the next one.
  std::unordered_map<std::string, Address>::iterator Forget(std::unordered_map<std::string, Address>::iterator address);
  // Forgets every address whose minute has passed.
  void Sweep(std::chrono::steady_clock::time_point now);

  Clock now_;
  std::mutex mutex_;
  std::unordered_map<std::string, Address> addresses_;
  std::chrono::steady_clock::time_point lastSweep_{};
  std::size_t untracked_ = 0;
};

}  // namespace server
