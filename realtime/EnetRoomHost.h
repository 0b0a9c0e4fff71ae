#pragma once
#include <cstdint>
#include <map>
#include <memory>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetEvent ENetEvent;

namespace realtime {

class RoomServer;

// A room server behind an ENet (UDP) socket, polled by its owner.
class EnetRoomHost {
 public:
  // Nullptr (logged) when the port cannot be bound; port 0 binds a free one.
  static std::unique_ptr<EnetRoomHost> Listen(const char* host, std::uint16_t port, std::size_t maxPeers = 4095);
  // Of every this many slots, one at most holds a handshake still open; the others are kept for
  // peers that finished theirs.
  static constexpr std::size_t kSlotsPerHandshake = 4;
  ~EnetRoomHost();

  std::uint16_t port() const;
  // Services the socket for up to waitMs and steps the server to now (seconds).
  void Poll(std::uint32_t waitMs, double now);
  RoomServer& server() { return *server_; }

 private:
  struct Handshake {
    double since;         // when it was first seen
    std::uint64_t order;  // of arrival, as far as the slots tell
  };

  explicit EnetRoomHost(ENetHost* host);
  // ENet's hook on every datagram before it is handled.
  static int OnDatagram(ENetHost* host, ENetEvent* event);
  // Before a new connection takes a slot: frees the slot of the oldest open handshake when the
  // handshakes hold their share, or no slot is free.
  void MakeRoomForHandshake();
  // Notes handshakes not seen before; the oldest open one.
  ENetPeer* NoteHandshakes(std::size_t* open, std::size_t* free);
  // Frees the slots of handshakes that have not finished in time.
  void ExpireHandshakes(double now);

  ENetHost* host_;
  std::unique_ptr<RoomServer> server_;
  std::map<std::uint32_t, ENetPeer*> peers_;
  std::uint32_t nextPeer_ = 1;
  std::map<const ENetPeer*, Handshake> handshakes_;
  std::uint64_t nextHandshake_ = 0;
  std::size_t maxHandshakes_;
  double now_ = 0;
};

}  // namespace realtime
