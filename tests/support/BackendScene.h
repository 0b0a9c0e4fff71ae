#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace engine {
class Context;
}
namespace server {
class GameServer;
}

namespace testing_support {

// The loading scene's backend objects on one client: login, store, configuration chain and
// version check.
void BuildBackendScene(engine::Context& client);

// Every log line of one client, in order.
class LogRecord {
 public:
  explicit LogRecord(engine::Context& client);
  ~LogRecord();
  std::vector<std::string> Lines() const;
  // Only the lines logged as errors.
  std::vector<std::string> Errors() const;
  int Count(const std::string& line) const;

 private:
  engine::Context* client_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
  std::uint64_t listener_;
};

// The props the server holds for a device's account, read past the transport.
engine::Json ServerProps(server::GameServer& server, const std::string& deviceId);
// The result of method called with the session of the device's account followed by params.
engine::Json ServerCall(server::GameServer& server, const std::string& deviceId, const std::string& method,
                        const engine::Json& params = engine::Json::array());

}  // namespace testing_support
