#pragma once
#include <cstdint>
#include <map>
#include <memory>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace realtime {

class RoomServer;

// A room server behind an ENet (UDP) socket, polled by its owner.
class EnetRoomHost {
 public:
  // Nullptr (logged) when the port cannot be bound; port 0 binds a free one.
  static std::unique_ptr<EnetRoomHost> Listen(const char* host, std::uint16_t port, std::size_t maxPeers = 4095);
  ~EnetRoomHost();

  std::uint16_t port() const;
  // Services the socket for up to waitMs and steps the server to now (seconds).
  void Poll(std::uint32_t waitMs, double now);
  RoomServer& server() { return *server_; }

 private:
  explicit EnetRoomHost(ENetHost* host);
  // Frees the slots of handshakes that have not finished in time.
  void ExpireHandshakes(double now);

  ENetHost* host_;
  std::unique_ptr<RoomServer> server_;
  std::map<std::uint32_t, ENetPeer*> peers_;
  std::uint32_t nextPeer_ = 1;
  std::map<const ENetPeer*, double> handshakes_;  // when each open handshake was first seen
};

}  // namespace realtime
