/*
 * Drives rooms of three ENet clients against a relay and counts what comes back. Join connects the
 * clients and takes each through its join steps as replies arrive; Run then raises events and
 * receives the relayed ones until its end time. Both rely on Service, which drains the hosts and
 * finds the room and player of each event from the number stored in the peer's data. Run needs
 * Join to have finished, since only Service calls without a result carry the join forward.
 */
#include "bench/realtime/RelayLoad.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "realtime/RoomOptions.h"
#include "realtime/WireMessage.h"

namespace bench {

using realtime::Op;
using realtime::WireMessage;

namespace {

// A room whose events stopped coming back lost some (unreliable ones may): its window opens again.
constexpr double kLostAfterSeconds = 0.05;

void SendBytes(ENetPeer* peer, const std::vector<std::uint8_t>& bytes, bool reliable) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // ENet owns the packet once it is queued; when queueing fails it is still ours to free. Reliable
  // packets use channel 0, unreliable ones channel 1.
  if (enet_peer_send(peer, reliable ? 0 : 1, packet) != 0) enet_packet_destroy(packet);
}

// Join requests go reliably whatever the settings say, since none is ever repeated.
void Send(ENetPeer* peer, const WireMessage& m) { SendBytes(peer, m.Encode(), true); }

std::string RoomName(int room) { return "load" + std::to_string(room); }

}  // namespace

double SteadySeconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

RelayLoad::RelayLoad(LoadSettings settings) : settings_(settings), rooms_(static_cast<std::size_t>(settings.rooms)) {}

RelayLoad::~RelayLoad() {
  // Destroying a host frees its peers as well, so the pointers in rooms_ need no release of their
  // own.
  for (ENetHost* host : hosts_) enet_host_destroy(host);
}

bool RelayLoad::Join(double limitSeconds) {
  ENetAddress server{};
  enet_address_set_host(&server, "127.0.0.1");
  server.port = settings_.port;
  for (int r = 0; r < settings_.rooms; ++r) {
    // Opens a new host each time the last one is full. Its address ends in 2 plus the host's
    // number: at ten rooms a host, rooms 20 to 29 use the one ending in 4.
    if (r % settings_.roomsPerHost == 0) {
      ENetAddress local{};
      const std::string address = "127.0." + std::to_string(settings_.subnet) + "." + std::to_string(2 + r / settings_.roomsPerHost);
      enet_address_set_host(&local, address.c_str());
      ENetHost* host = enet_host_create(&local, static_cast<std::size_t>(settings_.roomsPerHost) * 3, 2, 0, 0);
      if (!host) {
        std::fprintf(stderr, "cannot bind %s\n", address.c_str());
        return false;
      }
      // Both ends must use the same checksum, as ENet drops datagrams that do not match.
      host->checksum = enet_crc32;
      hosts_.push_back(host);
    }
    for (int p = 0; p < 3; ++p) {
      ENetPeer* peer = enet_host_connect(hosts_.back(), &server, 2, 0);
      if (!peer) return false;
      // Starts at 1: player 2 of room 4 gets 15. Service takes the 1 off again, and 14 / 3 gives
      // room 4, 14 % 3 player 2.
      peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(r * 3 + p + 1));
      rooms_[static_cast<std::size_t>(r)].players[p] = peer;
    }
  }
  const double until = SteadySeconds() + limitSeconds;
  while (ready_ < settings_.rooms) {
    if (SteadySeconds() > until) return false;
    // Connections and joins advance only while the hosts are serviced, so this loop drives them
    // and sleeps just when nothing came.
    if (!Service(nullptr, 0, 0)) WaitForDatagrams(1);
  }
  // The raw relay takes a room's name in order on each peer's own channel: let every name land.
  for (const double settle = SteadySeconds() + 0.05; SteadySeconds() < settle;) {
    if (!Service(nullptr, 0, 0)) WaitForDatagrams(1);
  }
  return true;
}

// Takes one client a step further: called without data once it has connected, then with each
// packet that is not a relayed event. With the room server the steps are Hello, Welcome, a request
// to create or join, and JoinedRoom.
void RelayLoad::SendJoinSteps(Room& room, int player, const std::uint8_t* data, std::size_t size) {
  // Works out the index from the room's address, so room must be an element of rooms_, not a copy.
  const int index = static_cast<int>(&room - rooms_.data());
  if (settings_.kind == RelayKind::Raw) {
    // Connected: name the room.
    const auto global = static_cast<std::uint32_t>(settings_.firstRoom + index);
    std::vector<std::uint8_t> name(sizeof global);
    std::memcpy(name.data(), &global, sizeof global);
    SendBytes(room.players[player], name, true);
    // The raw relay sends no answer, so a client counts as in once its room's name is sent.
    if (++room.joined == 3) ++ready_;
    return;
  }
  if (!data) {
    Send(room.players[player], {Op::Hello, {"1", RoomName(settings_.firstRoom + index) + "_" + std::to_string(player), "n"}});
    return;
  }
  const auto m = WireMessage::Decode(std::span<const std::uint8_t>(data, size));
  if (!m) return;
  const auto join = [&](int p) { Send(room.players[p], {Op::JoinRoom, {RoomName(settings_.firstRoom + index), false}}); };
  if (m->op == Op::Welcome) {
    room.welcomed[player] = true;
    if (player == 0) {
      Send(room.players[0], {Op::CreateRoom, {RoomName(settings_.firstRoom + index), realtime::RoomOptions{}.ToValue()}});
    } else if (room.creatorIn) {
      // A player welcomed after the creator got in joins at once; one welcomed earlier is sent in
      // by the loop below. Either way it asks after the room exists.
      join(player);
    }
  } else if (m->op == Op::JoinedRoom) {
    if (player == 0) {
      room.creatorIn = true;
      for (int p = 1; p < 3; ++p) {
        if (room.welcomed[p]) join(p);
      }
    }
    if (++room.joined == 3) ++ready_;
  } else if (m->op == Op::Failed) {
    std::fprintf(stderr, "room %d player %d: a request failed\n", index, player);
  }
}

// Sends one event from the players in turn. It carries the time at which Run's pass began, from
// which Service works out the latency.
void RelayLoad::Raise(Room& room, double now) {
  const auto bytes = WireMessage{Op::RaiseEvent, {std::uint8_t{16}, engine::ValueArray{now}, 0, std::vector<std::int32_t>{}, 0,
                                                  settings_.reliable}}.Encode();
  SendBytes(room.players[room.nextSender], bytes, settings_.reliable);
  room.nextSender = (room.nextSender + 1) % 3;
  ++room.sent;
}

// A null result means the clients are still joining. With a result, packets that are not relayed
// events are dropped, and only those within the measure are added to it.
bool RelayLoad::Service(LoadResult* result, double measureFrom, double end) {
  bool got = false;
  const bool paced = settings_.eventsPerRoomSecond > 0;
  // The raw relay hands on what the client sent; the room server its own event.
  const auto relayedOp = static_cast<std::uint8_t>(settings_.kind == RelayKind::Raw ? Op::RaiseEvent : Op::Event);
  for (ENetHost* host : hosts_) {
    ENetEvent event;
    while (enet_host_service(host, &event, 0) > 0) {
      got = true;
      const auto index = reinterpret_cast<std::uintptr_t>(event.peer->data) - 1;
      Room& room = rooms_[index / 3];
      const int player = static_cast<int>(index % 3);
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        SendJoinSteps(room, player, nullptr, 0);
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const std::uint8_t* data = event.packet->data;
        const std::size_t size = event.packet->dataLength;
        // The op is read from the first byte alone, so that unpaced runs do not pay for decoding.
        if (size > 0 && data[0] == relayedOp) {
          const double now = SteadySeconds();
          // Counted outside the measure too, since Run's window depends on it.
          ++room.received;
          room.lastHeard = now;
          if (result && now >= measureFrom && now < end) {
            ++result->relayed;
            if (paced) {
              // Item 1 is the array in which Raise put its time. A message without it still counts
              // as relayed but gives no latency.
              const auto m = WireMessage::Decode(std::span<const std::uint8_t>(data, size));
              const auto* args = m ? m->Get<engine::ValueArray>(1) : nullptr;
              const auto* sentAt = args && !args->empty() ? (*args)[0].as<double>() : nullptr;
              if (sentAt) result->latencyUs.push_back(static_cast<float>((now - *sentAt) * 1e6));
            }
          }
        } else if (!result) {
          SendJoinSteps(room, player, data, size);
        }
        enet_packet_destroy(event.packet);
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        std::fprintf(stderr, "room %zu player %d: disconnected\n", index / 3, player);
      }
    }
  }
  return got;
}

// Sleeps until a host's socket has data or the time is up. It reads nothing; the next Service call
// does.
void RelayLoad::WaitForDatagrams(std::uint32_t ms) {
  ENetSocketSet set;
  ENET_SOCKETSET_EMPTY(set);
  ENetSocket highest = 0;
  for (ENetHost* host : hosts_) {
    ENET_SOCKETSET_ADD(set, host->socket);
    highest = std::max(highest, host->socket);
  }
  enet_socketset_select(highest, &set, nullptr, ms);
}

LoadResult RelayLoad::Run(const std::atomic<double>& start, double measureFrom, double end) {
  LoadResult result;
  const bool paced = settings_.eventsPerRoomSecond > 0;
  const double interval = paced ? 1 / settings_.eventsPerRoomSecond : 0;
  bool started = false;
  for (double now = SteadySeconds(); now < end; now = SteadySeconds()) {
    bool sent = false;
    // Another thread may set start while this runs, so it is read anew in each pass.
    const double from = start.load(std::memory_order_relaxed);
    if (now >= from) {
      if (!started) {
        // Each room's first event a share of the interval after the last's: an even stream.
        for (std::size_t r = 0; r < rooms_.size(); ++r) rooms_[r].nextSend = from + interval * static_cast<double>(r) / rooms_.size();
        started = true;
      }
      for (Room& room : rooms_) {
        if (paced) {
          // Sends all that has fallen due. nextSend moves by the interval and not from now, so a
          // late pass does not lower the rate: at 2 ms, a pass 5 ms behind sends three.
          for (; room.nextSend <= now; room.nextSend += interval, sent = true) Raise(room, now);
          continue;
        }
        // Each event comes back twice, once to each other player, so received / 2 is the number
        // that got through. With 20 sent and 24 received, 8 are in flight and a window of 8 is
        // full. If the room then stays silent too long, the missing ones are written off.
        if (room.sent - room.received / 2 >= static_cast<std::uint64_t>(settings_.window) && now - room.lastHeard > kLostAfterSeconds) {
          room.sent = room.received / 2;
          room.lastHeard = now;
        }
        for (; room.sent - room.received / 2 < static_cast<std::uint64_t>(settings_.window); sent = true) Raise(room, now);
      }
    }
    // Paced runs do not sleep here: the wait could delay events that fall due and would show in
    // the latency.
    if (!Service(&result, measureFrom, end) && !sent && !paced) WaitForDatagrams(1);
  }
  return result;
}

}  // namespace bench
