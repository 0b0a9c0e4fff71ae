#pragma once
#include <string>

namespace realtime {

enum class ConnectionProtocol { Udp, Tcp };

// What a client connects with.
struct ConnectSettings {
  std::string appVersion;
  std::string userId;    // empty: the server names the peer
  std::string nickName;
  std::string region = "eu";
  ConnectionProtocol protocol = ConnectionProtocol::Udp;
  // "host:port" of a room server over UDP; empty: the transport factory (the in-process server).
  std::string serverAddress;
};

}  // namespace realtime
