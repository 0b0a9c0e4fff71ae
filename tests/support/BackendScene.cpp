/*
 * Sets up the backend objects of a client, records its log, and calls the game server directly,
 * without a client in between. The scene builder and the recorder work on a client's context; the
 * server helpers use none of that and log in anew for each call.
 */
#include "tests/support/BackendScene.h"

#include <algorithm>
#include <utility>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "server/GameServer.h"
#include "src/backend/config/CheckVersionPanel.h"
#include "src/backend/config/GameConfigManager.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "tests/support/PanelLayouts.h"

namespace testing_support {

void BuildBackendScene(engine::Context& client) {
  engine::ContextScope scope(client);
  auto& root = engine::GameObject::Create("Backend");
  root.AddComponent<backend::NetworkPrefs>();
  root.AddComponent<backend::GameConfigManager>();
  InstantiatePanel<backend::CheckVersionPanel>("CheckVersionPanel");
  root.AddComponent<backend::LoginController>();
}

LogRecord::LogRecord(engine::Context& client) : client_(&client) {
  listener_ = engine::Log::AddListener([this](const engine::LogMessage& message) {
    // The listener is told of other clients' messages too, so those are dropped before the lock is
    // taken.
    if (message.context != client_) return;
    std::lock_guard lock(mutex_);
    lines_.emplace_back(message.message);
    if (message.type == engine::LogType::Error) errors_.emplace_back(message.message);
  });
}

// The listener holds a pointer to this record, so it has to be removed before the lines and the
// mutex are gone.
LogRecord::~LogRecord() { engine::Log::RemoveListener(listener_); }

std::vector<std::string> LogRecord::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogRecord::Errors() const {
  std::lock_guard lock(mutex_);
  return errors_;
}

// Counts whole lines that match exactly; a line that merely contains the text is not counted.
int LogRecord::Count(const std::string& line) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

engine::Json ServerCall(server::GameServer& server, const std::string& deviceId, const std::string& method,
                        const engine::Json& params) {
  const auto call = [&](const std::string& name, engine::Json callParams) {
    const engine::Json request{{"jsonrpc", "2.0"}, {"id", "t"}, {"method", name}, {"params", std::move(callParams)}};
    return engine::Json::parse(server.Handle(request.dump()).body)["result"];
  };
  const engine::Json login = call("authByDeviceID", engine::Json::array({deviceId, engine::Json::object()}));
  // The session comes first and the caller's parameters follow, so getProps without any is sent as
  // a list holding just the session.
  engine::Json sessionParams = engine::Json::array({login["data"]});
  for (const engine::Json& param : params) sessionParams.push_back(param);
  return call(method, std::move(sessionParams));
}

engine::Json ServerProps(server::GameServer& server, const std::string& deviceId) {
  return ServerCall(server, deviceId, "getProps")["data"];
}

}  // namespace testing_support
