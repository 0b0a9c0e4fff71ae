/*
 * Passes packets between the peers of a room straight on ENet. Poll does all the work: it files a
 * new peer under the room it names, forwards its later packets and takes it off the list when it
 * disconnects.
 */
#include "bench/realtime/RawRelay.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstring>

namespace bench {

RawRelay::RawRelay(std::size_t peers) {
  // The port stays 0, so the system picks a free one, which port() reports.
  ENetAddress addr{};
  enet_address_set_host(&addr, "127.0.0.1");
  host_ = enet_host_create(&addr, peers, 2, 0, 0);
  if (host_) host_->checksum = enet_crc32;  // as the room server and its clients
}

RawRelay::~RawRelay() {
  if (host_) enet_host_destroy(host_);
}

std::uint16_t RawRelay::port() const { return host_ ? host_->address.port : 0; }

void RawRelay::Poll(std::uint32_t waitMs) {
  ENetEvent event;
  // Only the first call waits; the others drain what is already there.
  for (int got = enet_host_service(host_, &event, waitMs); got > 0; got = enet_host_service(host_, &event, 0)) {
    // A peer's data is its room's index plus one once it has named it.
    auto room = reinterpret_cast<std::uintptr_t>(event.peer->data);
    if (event.type == ENET_EVENT_TYPE_DISCONNECT && room) std::erase(rooms_[room - 1], event.peer);
    if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
    ENetPacket* packet = event.packet;
    if (!room && packet->dataLength == sizeof(std::uint32_t)) {
      std::uint32_t index;
      std::memcpy(&index, packet->data, sizeof index);
      if (index >= rooms_.size()) rooms_.resize(index + 1);
      rooms_[index].push_back(event.peer);
      event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(index) + 1);
    } else if (room) {
      for (ENetPeer* other : rooms_[room - 1]) {
        if (other != event.peer) enet_peer_send(other, event.channelID, packet);
      }
    }
    // Each queued send holds a reference and ENet frees the packet with the last one; a packet
    // that nobody took is still ours to free.
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
  }
  enet_host_flush(host_);
}

}  // namespace bench
