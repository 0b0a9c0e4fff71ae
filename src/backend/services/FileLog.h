#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
enum class LogType;
}

namespace backend {

// Copies every engine log message, from any thread, into "log.txt" in the data folder, one
// append at a time under one lock. Past the size limit the file moves to "log.old.txt".
class FileLog final : public engine::Component {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 4u * 1024u * 1024u;

  static std::filesystem::path FilePath();
  // Thread-safe. Failures are ignored: the line is lost and nothing is reported.
  static void WriteLine(std::string_view text);
  // Sets the size past which the file is rotated.
  static void SetMaxBytes(std::uintmax_t bytes);
  // Opens the share sheet with the file attached, addressed to support.
  static void ShareLogs();
  // The support address, a configuration value.
  static void SetSupportEmail(std::string address);

  ~FileLog() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Sink;
  static std::shared_ptr<Sink> SinkOf();

  bool running_ = false;
  std::uint64_t listener_ = 0;
};

}  // namespace backend
