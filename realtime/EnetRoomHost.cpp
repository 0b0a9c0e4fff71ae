#include "realtime/EnetRoomHost.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "realtime/EnetLibrary.h"
#include "realtime/RoomServer.h"

namespace realtime {

namespace {

constexpr std::size_t kPeersPerAddress = 32;
// A handshake not finished by then is forged or lost; ENet alone would keep its slot for 30 s.
constexpr double kHandshakeSeconds = 2;

// The host whose socket is being serviced on this thread: ENet's datagram hook carries no owner.
thread_local EnetRoomHost* servicing = nullptr;

// Waiting for the peer to acknowledge the server's answer to its connect: a forged connect stays here.
bool OpenHandshake(const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT; }

// Whether the datagram just received asks for a new connection: only those carry no peer id, and
// one too short to hold a connect is dropped by ENet anyway.
bool AsksToConnect(const ENetHost& host) {
  enet_uint16 peerId;
  if (host.receivedDataLength < sizeof(ENetProtocolConnect)) return false;
  std::memcpy(&peerId, host.receivedData, sizeof peerId);
  peerId = ENET_NET_TO_HOST_16(peerId) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
  return peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID;
}

}  // namespace

std::unique_ptr<EnetRoomHost> EnetRoomHost::Listen(const char* host, std::uint16_t port, std::size_t maxPeers) {
  if (!EnetLibrary::Ensure()) return nullptr;
  ENetAddress addr;
  if (enet_address_set_host(&addr, host) != 0) {
    engine::Log::Error(std::string("Room server: cannot resolve ") + host);
    return nullptr;
  }
  addr.port = port;
  ENetHost* h = enet_host_create(&addr, maxPeers, 2, 0, 0);
  if (!h) {
    engine::Log::Error("Room server: cannot bind port " + std::to_string(port));
    return nullptr;
  }
  // Damaged datagrams are dropped and resent rather than taken for protocol faults; clients sum too.
  h->checksum = enet_crc32;
  // Counts handshakes still open, so one address cannot fill the slots with forged connects.
  h->duplicatePeers = kPeersPerAddress;
  h->intercept = &EnetRoomHost::OnDatagram;
  return std::unique_ptr<EnetRoomHost>(new EnetRoomHost(h));
}

EnetRoomHost::EnetRoomHost(ENetHost* host)
    : host_(host), maxHandshakes_(std::max<std::size_t>(1, host->peerCount / kSlotsPerHandshake)) {
  server_ = std::make_unique<RoomServer>([this](std::uint32_t peer, std::span<const std::uint8_t> bytes, bool reliable) {
    auto it = peers_.find(peer);
    if (it == peers_.end()) return;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(it->second, reliable ? 0 : 1, packet) != 0) enet_packet_destroy(packet);
  }, [this](std::uint32_t peer) {
    auto it = peers_.find(peer);
    if (it == peers_.end()) return;
    enet_peer_disconnect(it->second, 0);
    peers_.erase(it);
  });
}

EnetRoomHost::~EnetRoomHost() {
  server_.reset();
  enet_host_destroy(host_);
}

std::uint16_t EnetRoomHost::port() const { return host_->address.port; }

void EnetRoomHost::Poll(std::uint32_t waitMs, double now) {
  now_ = now;
  servicing = this;
  ENetEvent event;
  int got = enet_host_service(host_, &event, waitMs);
  while (got > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        const std::uint32_t id = nextPeer_++;
        event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
        peers_[id] = event.peer;
        server_->Connect(id);
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        const auto id = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(event.peer->data));
        server_->Receive(id, std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength));
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        const auto id = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(event.peer->data));
        peers_.erase(id);
        server_->Disconnect(id);
        break;
      }
      default:
        break;
    }
    got = enet_host_service(host_, &event, 0);
  }
  servicing = nullptr;
  ExpireHandshakes(now);
  server_->Step(now);
  enet_host_flush(host_);
}

int EnetRoomHost::OnDatagram(ENetHost* host, ENetEvent*) {
  if (servicing && servicing->host_ == host && AsksToConnect(*host)) servicing->MakeRoomForHandshake();
  return 0;  // ENet handles the datagram as ever
}

ENetPeer* EnetRoomHost::NoteHandshakes(std::size_t* open, std::size_t* free) {
  ENetPeer* oldest = nullptr;
  std::uint64_t oldestOrder = 0;
  for (ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
    if (peer->state == ENET_PEER_STATE_DISCONNECTED) ++*free;
    if (!OpenHandshake(*peer)) continue;
    ++*open;
    const auto [it, fresh] = handshakes_.try_emplace(peer, Handshake{now_, nextHandshake_});
    if (fresh) ++nextHandshake_;
    if (!oldest || it->second.order < oldestOrder) {
      oldest = peer;
      oldestOrder = it->second.order;
    }
  }
  return oldest;
}

void EnetRoomHost::MakeRoomForHandshake() {
  std::size_t open = 0;
  std::size_t free = 0;
  ENetPeer* oldest = NoteHandshakes(&open, &free);
  // A finished handshake answers within a round trip, so the oldest open one is the likeliest forged.
  if (oldest && (free == 0 || open >= maxHandshakes_)) {
    enet_peer_reset(oldest);
    handshakes_.erase(oldest);
  }
}

void EnetRoomHost::ExpireHandshakes(double now) {
  for (ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
    if (!OpenHandshake(*peer)) {
      handshakes_.erase(peer);
      continue;
    }
    const auto [it, fresh] = handshakes_.try_emplace(peer, Handshake{now, nextHandshake_});
    if (fresh) ++nextHandshake_;
    if (!fresh && now - it->second.since >= kHandshakeSeconds) {
      enet_peer_reset(peer);
      handshakes_.erase(it);
    }
  }
}

}  // namespace realtime
