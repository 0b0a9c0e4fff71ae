#pragma once
#include <filesystem>
#include <string>

namespace server {

struct GameServerOptions {
  std::string host = "127.0.0.1";  // loopback unless told otherwise
  int port = 0;                    // 0: a free port, see GameServer::port()
  std::string database = ":memory:";
  std::filesystem::path documentsFolder{};  // empty: data/server under the data root
  // Both set: HTTPS with this PEM certificate and key.
  std::string certificateFile;
  std::string privateKeyFile;
  double sessionIdleSeconds = 3600;  // a session unused this long is invalid
  double onlineSeconds = 30;         // an account is online this long after its last heartbeat
};

}  // namespace server
