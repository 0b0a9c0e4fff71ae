#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetEvent ENetEvent;
typedef struct _ENetPacket ENetPacket;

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
  // Handshakes one address may hold open: connects past them are dropped unanswered.
  static constexpr std::size_t kHandshakesPerAddress = 32;
  // Default: peers of one address, connected or connecting (players behind one NAT).
  static constexpr std::size_t kPeersPerAddress = 256;
  // Events one poll handles at most.
  static constexpr std::size_t kEventsPerPoll = 1024;
  ~EnetRoomHost();

  std::uint16_t port() const;
  void set_peersPerAddress(std::size_t peers);
  // Services the socket for up to waitMs and steps the server to now (seconds); events past
  // kEventsPerPoll wait for the next call.
  void Poll(std::uint32_t waitMs, double now);
  RoomServer& server() { return *server_; }

 private:
  // An open handshake as it arrived; stale once its slot has moved on (finished, reset, reused).
  struct Handshake {
    ENetPeer* peer;
    std::uint32_t connectId;
    double since;
  };

  explicit EnetRoomHost(ENetHost* host);
  // ENet's hook on every datagram before it is handled.
  static int OnDatagram(ENetHost* host, ENetEvent* event);
  static bool Open(const Handshake& h);
  // Before a new connection takes a slot: false to drop it when its address holds its share of open
  // handshakes; else frees the slot of the oldest open handshake when the handshakes hold their
  // share, or no slot is free, and notes the slot ENet will give the connection.
  bool AdmitConnect();
  // The first free slot, the walked slots grown by one when none of them is; nullptr when all are taken.
  ENetPeer* FreeSlot();
  // Notes the handshake the last connect opened, once ENet has handled it.
  void NoteHandshake();
  // Frees the slots of handshakes that have not finished in time, oldest first.
  void ExpireHandshakes(double now);

  ENetHost* host_;
  // ENet walks its slots up to peerCount on every service: it is kept just past the highest slot in
  // use, and the slots above it stay free.
  std::size_t slots_;
  std::unique_ptr<RoomServer> server_;
  std::unordered_map<std::uint32_t, ENetPeer*> peers_;
  std::uint32_t nextPeer_ = 1;
  std::deque<Handshake> handshakes_;  // in order of arrival
  ENetPeer* connecting_ = nullptr;    // the slot the connect being handled takes
  ENetPacket* received_ = nullptr;    // the request being handled, until a send takes its packet
  std::size_t maxHandshakes_;
  double now_ = 0;
};

}  // namespace realtime
