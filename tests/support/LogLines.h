#pragma once
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace testing_support {

// The log lines written while it lives, from any thread (the servers log from their own).
class LogLines {
 public:
  LogLines() {
    id_ = engine::Log::AddListener([this](const engine::LogMessage& m) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(m.message);
      if (m.type == engine::LogType::Error || m.type == engine::LogType::Assert || m.type == engine::LogType::Exception) {
        errors_.emplace_back(m.message);
      }
    });
  }
  ~LogLines() { engine::Log::RemoveListener(id_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::string> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }
  // The errors, failed asserts and caught exceptions written since the last call.
  std::vector<std::string> TakeErrors() {
    std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
  }
  bool Has(const std::string& text) {
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // For a line a server thread writes: up to 5 s.
  bool WaitFor(const std::string& text) {
    for (int i = 0; i < 5000 && !Has(text); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Has(text);
  }

 private:
  std::uint64_t id_ = 0;
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace testing_support
