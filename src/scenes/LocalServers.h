#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Context;
}
namespace realtime {
class LoopbackNetwork;
}
namespace server {
class GameServer;
class MessagingServer;
}

namespace scenes {

// Where a game client finds its game server and its room server: given addresses, or servers
// started in this process (the default, so the game plays out of the box).
struct ServerSettings {
  std::string gameServerHost;  // empty: an in-process game server on a free loopback port
  std::string roomServer;      // "host:port" of a room server; empty: an in-process one
  // Messaging hosts; empty: the game server's (an in-process one beside an in-process game server).
  std::string messagingHost;
  std::string messagingTestHost;  // empty: messagingHost
  // With the in-process game server: its clock, and each client's device clock, start at these
  // seconds since the epoch and run on from there; 0 keeps the wall clock.
  long long clockStart = 0;
  // With the in-process game server: the folder of the documents it serves; empty: the shipped ones.
  std::filesystem::path documentsFolder;
};

// Points one client at its servers, starting the in-process ones it needs; they live as long as
// this object, which must outlive the client's context.
class LocalServers {
 public:
  LocalServers();
  ~LocalServers();
  LocalServers(const LocalServers&) = delete;
  LocalServers& operator=(const LocalServers&) = delete;

  // A later client is pointed at the in-process servers the first one started, so both play in
  // one world. Throws std::runtime_error when an in-process server can't start.
  void Connect(engine::Context& context, const ServerSettings& settings);
  // The in-process game server, for the desktop's looks at screens that need other players'
  // data; nullptr with a given server or before the first Connect.
  server::GameServer* gameServer() const { return gameServer_.get(); }

 private:
  std::unique_ptr<server::GameServer> gameServer_;
  std::unique_ptr<server::MessagingServer> messagingServer_;
  std::unique_ptr<realtime::LoopbackNetwork> roomNetwork_;
  double clockShiftSeconds_ = 0;  // the in-process game server's, kept for the later clients
};

}  // namespace scenes
