#include "realtime/EnetRoomHost.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/Log.h"
#include "realtime/EnetLibrary.h"
#include "realtime/RoomServer.h"

namespace realtime {

namespace {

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
  h->duplicatePeers = kPeersPerAddress;
  h->intercept = &EnetRoomHost::OnDatagram;
  return std::unique_ptr<EnetRoomHost>(new EnetRoomHost(h));
}

EnetRoomHost::EnetRoomHost(ENetHost* host)
    : host_(host), slots_(host->peerCount), maxHandshakes_(std::max<std::size_t>(1, host->peerCount / kSlotsPerHandshake)) {
  host_->peerCount = 1;
  server_ = std::make_unique<RoomServer>(
      [this](std::span<const std::uint32_t> to, std::span<const std::uint8_t> bytes, bool reliable) {
        // One packet for all: ENet counts who holds it and frees it after the last has sent it. The
        // request's own packet carries the first answer or relay when it fits.
        ENetPacket* packet = nullptr;
        if (received_ && bytes.size() <= received_->dataLength) {
          packet = std::exchange(received_, nullptr);
          std::memmove(packet->data, bytes.data(), bytes.size());
          enet_packet_resize(packet, bytes.size());
          packet->flags = reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
        } else {
          packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        }
        if (!packet) return;
        for (std::uint32_t peer : to) {
          auto it = peers_.find(peer);
          if (it != peers_.end()) enet_peer_send(it->second, reliable ? 0 : 1, packet);
        }
        if (packet->referenceCount == 0) enet_packet_destroy(packet);
      },
      [this](std::uint32_t peer) {
        auto it = peers_.find(peer);
        if (it == peers_.end()) return;
        enet_peer_disconnect(it->second, 0);
        peers_.erase(it);
      });
}

EnetRoomHost::~EnetRoomHost() {
  server_.reset();
  host_->peerCount = slots_;
  enet_host_destroy(host_);
}

std::uint16_t EnetRoomHost::port() const { return host_->address.port; }

void EnetRoomHost::set_peersPerAddress(std::size_t peers) { host_->duplicatePeers = std::max<std::size_t>(1, peers); }

void EnetRoomHost::Poll(std::uint32_t waitMs, double now) {
  now_ = now;
  servicing = this;
  ENetEvent event;
  int got = enet_host_service(host_, &event, waitMs);
  NoteHandshake();
  for (std::size_t handled = 0; got > 0; ++handled) {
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
        received_ = event.packet;
        server_->Receive(id, std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength));
        if (received_) enet_packet_destroy(std::exchange(received_, nullptr));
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
    // Under steady traffic there is always another event: the rest wait for the next poll, so that
    // the server's clock and its expiries go on.
    if (handled + 1 == kEventsPerPoll) break;
    got = enet_host_service(host_, &event, 0);
    NoteHandshake();
  }
  servicing = nullptr;
  ExpireHandshakes(now);
  server_->Step(now);
  // Cut short, the events still queued send what is due with theirs: a flush now would split it.
  if (got <= 0) enet_host_flush(host_);
  while (host_->peerCount > 1 && host_->peers[host_->peerCount - 1].state == ENET_PEER_STATE_DISCONNECTED) --host_->peerCount;
}

int EnetRoomHost::OnDatagram(ENetHost* host, ENetEvent*) {
  if (!servicing || servicing->host_ != host) return 0;
  servicing->NoteHandshake();
  if (!AsksToConnect(*host)) return 0;
  return servicing->AdmitConnect() ? 0 : 1;  // 1: ENet skips the datagram
}

bool EnetRoomHost::Open(const Handshake& h) { return OpenHandshake(*h.peer) && h.peer->connectID == h.connectId; }

ENetPeer* EnetRoomHost::FreeSlot() {
  for (ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
    if (peer->state == ENET_PEER_STATE_DISCONNECTED) return peer;
  }
  return host_->peerCount < slots_ ? &host_->peers[host_->peerCount++] : nullptr;
}

bool EnetRoomHost::AdmitConnect() {
  std::size_t open = 0;
  std::size_t fromAddress = 0;
  ENetPeer* oldest = nullptr;
  for (const Handshake& h : handshakes_) {
    if (!Open(h)) continue;
    ++open;
    if (!oldest) oldest = h.peer;
    if (h.peer->address.host == host_->receivedAddress.host) ++fromAddress;
  }
  if (fromAddress >= kHandshakesPerAddress) return false;
  connecting_ = FreeSlot();
  // A finished handshake answers within a round trip, so the oldest open one is the likeliest forged.
  if (oldest && (!connecting_ || open >= maxHandshakes_)) {
    enet_peer_reset(oldest);
    // ENet gives a connection the first free slot.
    if (!connecting_ || oldest < connecting_) connecting_ = oldest;
  }
  return true;
}

void EnetRoomHost::NoteHandshake() {
  if (connecting_ && OpenHandshake(*connecting_)) handshakes_.push_back({connecting_, connecting_->connectID, now_});
  connecting_ = nullptr;
}

void EnetRoomHost::ExpireHandshakes(double now) {
  while (!handshakes_.empty()) {
    const Handshake& h = handshakes_.front();
    if (Open(h)) {
      if (now - h.since < kHandshakeSeconds) return;
      enet_peer_reset(h.peer);
    }
    handshakes_.pop_front();
  }
}

}  // namespace realtime
