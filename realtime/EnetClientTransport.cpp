/*
 * Links a client to one room server through an ENet host with a single peer. Open parses the
 * address and starts the connection, but the handshake completes only while Poll services the
 * host, and Send drops messages until Poll has seen the connect event. Poll turns ENet's events
 * into Incoming entries. Once the link is lost or closed peer_ is null, and Send and Poll do
 * nothing; the host itself lives until the destructor.
 */
#include "realtime/EnetClientTransport.h"

#include <enet/enet.h>

#include <charconv>

#include "engine/Log.h"
#include "realtime/EnetLibrary.h"

namespace realtime {

std::unique_ptr<ClientTransport> EnetClientTransport::Open(const std::string& address) {
  const auto colon = address.rfind(':');
  unsigned port = 0;
  if (colon == std::string::npos ||
      std::from_chars(address.data() + colon + 1, address.data() + address.size(), port).ec != std::errc() || port == 0 ||
      port > 65535) {
    engine::Log::Error("Realtime: bad room server address \"" + address + "\"");
    return nullptr;
  }
  if (!EnetLibrary::Ensure()) return nullptr;
  ENetAddress addr;
  if (enet_address_set_host(&addr, address.substr(0, colon).c_str()) != 0) {
    engine::Log::Error("Realtime: cannot resolve \"" + address + "\"");
    return nullptr;
  }
  addr.port = static_cast<enet_uint16>(port);
  ENetHost* host = enet_host_create(nullptr, 1, 2, 0, 0);
  if (!host) {
    engine::Log::Error("Realtime: cannot open a UDP socket");
    return nullptr;
  }
  host->checksum = enet_crc32;  // the room server sums its datagrams and drops those that do not
  // Only queues the connect. The two channels are the ones Send uses.
  ENetPeer* peer = enet_host_connect(host, &addr, 2, 0);
  if (!peer) {
    enet_host_destroy(host);
    engine::Log::Error("Realtime: cannot start a connection");
    return nullptr;
  }
  return std::unique_ptr<ClientTransport>(new EnetClientTransport(host, peer));
}

EnetClientTransport::~EnetClientTransport() {
  // Must come before the host is destroyed: the goodbye goes out through the host, which also owns
  // the peer.
  Close();
  if (host_) enet_host_destroy(host_);
}

void EnetClientTransport::Send(std::span<const std::uint8_t> bytes, bool reliable) {
  if (!peer_ || !connected_) return;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // ENet owns and frees a packet it has queued; a refused one is still ours to free.
  if (enet_peer_send(peer_, reliable ? 0 : 1, packet) != 0) enet_packet_destroy(packet);
}

void EnetClientTransport::Flush() {
  if (host_) enet_host_flush(host_);
}

void EnetClientTransport::Poll(std::vector<Incoming>& out) {
  if (!host_) return;
  ENetEvent event;
  while (peer_ && enet_host_service(host_, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        connected_ = true;
        out.push_back({Incoming::Kind::Connected, {}, {}});
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        out.push_back({Incoming::Kind::Message,
                       std::vector<std::uint8_t>(event.packet->data, event.packet->data + event.packet->dataLength), {}});
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        // Reads connected_ before it is cleared: it tells a lost connection from one that was
        // never made.
        out.push_back({Incoming::Kind::Disconnected, {}, connected_ ? "ServerTimeout" : "ExceptionOnConnect"});
        peer_ = nullptr;
        connected_ = false;
        break;
      default:
        break;
    }
  }
}

void EnetClientTransport::Close() {
  if (!peer_) return;
  // ENet raises no local event for this, so Poll reports no Disconnected after a Close.
  enet_peer_disconnect_now(peer_, 0);
  enet_host_flush(host_);
  peer_ = nullptr;
  connected_ = false;
}

int EnetClientTransport::resentCommands() const {
  return peer_ ? static_cast<int>(peer_->packetsLost) : 0;
}

}  // namespace realtime
