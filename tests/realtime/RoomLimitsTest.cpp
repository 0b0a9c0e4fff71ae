/*
 * Checks the limits that keep one peer from using up a room server. The first tests feed a
 * RoomServer by hand and measure cached bytes, listed rooms, logged faults and the time allowed
 * for a greeting. The later ones run a real ENet host on loopback, with server and clients polled
 * in turn on one thread, and fill it with connects that are never completed. There, different
 * loopback addresses stand for different machines.
 */
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "realtime/EnetLibrary.h"
#include "realtime/EnetRoomHost.h"
#include "realtime/RoomServer.h"
#include "realtime/WireMessage.h"

using engine::Value;
using engine::ValueArray;
using realtime::Op;
using realtime::RoomOptions;
using realtime::RoomServer;

namespace {

// A room server fed by hand, keeping what it sends and whom it drops.
class ServerFixture {
 public:
  // Bytes are counted before the decode result is looked at, so bytesTo holds everything sent to a
  // peer, while sent holds the messages that decoded.
  ServerFixture()
      : server(RoomServer::SendEach([this](std::uint32_t peer, std::span<const std::uint8_t> bytes, bool) {
          auto m = realtime::WireMessage::Decode(bytes);
          bytesTo[peer] += bytes.size();
          if (m) sent.emplace_back(peer, *m);
        }),
               [this](std::uint32_t peer) { dropped.insert(peer); }) {}

  void Send(std::uint32_t peer, Op op, ValueArray args) { server.Receive(peer, realtime::WireMessage{op, std::move(args)}.Encode()); }
  void Greet(std::uint32_t peer) {
    server.Connect(peer);
    Send(peer, Op::Hello, {"v", "user" + std::to_string(peer), "N"});
  }
  // The last message to any peer, or Ping when nothing has been sent. A test that asks about one
  // peer must therefore look right after the request concerned.
  Op LastOp() const { return sent.empty() ? Op::Ping : sent.back().second.op; }
  // Raises an event of this many bytes that the room caches.
  void RaiseCached(std::uint32_t peer, std::size_t bytes) {
    Send(peer, Op::RaiseEvent, {std::uint8_t{1}, std::vector<std::uint8_t>(bytes, 1), 0, std::vector<std::int32_t>{},
                                static_cast<std::int32_t>(realtime::EventCaching::AddToRoomCache), true});
  }

  std::vector<std::pair<std::uint32_t, realtime::WireMessage>> sent;
  std::map<std::uint32_t, std::size_t> bytesTo;
  std::set<std::uint32_t> dropped;
  // Comes after the containers its callbacks fill, so it is destroyed first.
  RoomServer server;
};

}  // namespace

// Peer 1 alone runs into the limit for one sender, then five more senders run into the limit for
// the room. Peer 7, who joins afterwards, receives the kept events, and the bytes sent to it
// measure the size of the cache.
TEST(RoomLimits, CachedEventsStayWithinTheRoomsAndTheSendersShare) {
  ServerFixture f;
  RoomOptions options;
  // Without this the room would discard a player's cached events on leaving, and peer 1's
  // departure would shrink the cache that peer 7 is to measure.
  options.cleanupCacheOnLeave = false;
  // 24 * 24 * 3600 * 1000 is 2,073,600,000, which still fits a signed 32-bit integer
  // (2,147,483,647), so the request reaches the server unwrapped.
  options.emptyRoomTtl = 24 * 24 * 3600 * 1000;  // asks for 24 days
  for (std::uint32_t peer = 1; peer <= 7; ++peer) f.Greet(peer);
  f.Send(1, Op::CreateRoom, {"r", options.ToValue()});
  for (std::uint32_t peer = 2; peer <= 6; ++peer) f.Send(peer, Op::JoinRoom, {"r", false});

  const std::size_t event = 256u << 10;
  const int perSender = 12;
  // Each event costs 64 bytes beyond its payload. The division rounds down: a share of exactly
  // eight payloads would hold seven events.
  const int senderShare = static_cast<int>(RoomServer::kSenderCacheBytes / (event + 64));
  int refusedFromOne = 0;
  for (int i = 0; i < perSender; ++i) {
    f.RaiseCached(1, event);
    if (f.LastOp() == Op::Failed) ++refusedFromOne;
  }
  EXPECT_EQ(refusedFromOne, perSender - senderShare);
  // Five senders together would pass the room's share.
  for (std::uint32_t peer = 2; peer <= 6; ++peer) {
    for (int i = 0; i < perSender; ++i) f.RaiseCached(peer, event);
  }
  f.Send(1, Op::LeaveRoom, {false});
  // A later joiner gets what the room kept, and no more than its cap.
  f.bytesTo.clear();
  f.Send(7, Op::JoinRoom, {"r", false});
  // The cache may stop short of its cap by up to one event, since a whole event has to fit. The 64
  // KiB on either side leaves room for the other messages of a join and for framing.
  EXPECT_GT(f.bytesTo[7], RoomServer::kRoomCacheBytes - event - (64u << 10));
  EXPECT_LE(f.bytesTo[7], RoomServer::kRoomCacheBytes + (64u << 10));

  // The time-to-live asked for is cut to the cap.
  for (std::uint32_t peer = 2; peer <= 7; ++peer) f.Send(peer, Op::LeaveRoom, {false});
  f.server.Step(RoomServer::kMaxTtlMs / 1000.0 + 1);
  EXPECT_EQ(f.server.roomCount(), 0u);
}

TEST(RoomLimits, ALobbyListHoldsAtMostItsCapOfRooms) {
  ServerFixture f;
  // Lies above the numbers of the room creators, so the watcher in the lobby is not also one of
  // them.
  const std::uint32_t lobby = 100000;
  f.Greet(lobby);
  f.Send(lobby, Op::JoinLobby, {});
  for (std::uint32_t peer = 1; peer <= RoomServer::kMaxListedRooms + 100; ++peer) {
    f.Greet(peer);
    f.Send(peer, Op::CreateRoom, {"room" + std::to_string(peer), RoomOptions{}.ToValue()});
  }
  // The list goes out during Step, so after the clear the last message is the list. All the rooms
  // exist, 100 more than the cap, and the surplus is left out of the list.
  f.sent.clear();
  f.server.Step(1);
  ASSERT_EQ(f.LastOp(), Op::RoomList);
  EXPECT_EQ(f.sent.back().first, lobby);
  EXPECT_EQ(f.sent.back().second.Get<ValueArray>(0)->size(), RoomServer::kMaxListedRooms);
}

TEST(RoomLimits, AHostilePeerIsLoggedAFewTimesThenDroppedAndASilentOneToo) {
  ServerFixture f;
  std::vector<std::string> lines;
  const auto listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    // The space or colon after the number keeps peers such as 10 from being counted.
    if (m.message.find("peer 1 ") != std::string_view::npos || m.message.find("peer 1:") != std::string_view::npos) {
      lines.emplace_back(m.message);
    }
  });
  f.Greet(1);
  // Ten messages more than the fault limit: what arrives after the drop must add no log line,
  // which the exact count below verifies.
  for (int i = 0; i < RoomServer::kMaxFaults + 10; ++i) f.server.Receive(1, std::vector<std::uint8_t>{0xEE, 0xEE});
  engine::Log::RemoveListener(listener);
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(RoomServer::kLoggedFaults) + 1) << "the faults logged, then the drop";
  EXPECT_TRUE(f.dropped.count(1));

  // No Step has run yet, so the wait for a greeting starts at time 0 for both peers. Peer 3 has
  // greeted and so outlives the limit that drops peer 2.
  f.server.Connect(2);  // never says hello
  f.Greet(3);
  f.server.Step(RoomServer::kHelloSeconds - 0.5);
  EXPECT_FALSE(f.dropped.count(2));
  f.server.Step(RoomServer::kHelloSeconds + 0.5);
  EXPECT_TRUE(f.dropped.count(2));
  EXPECT_FALSE(f.dropped.count(3));
}

namespace {

// An ENet client host bound to one loopback address, checksums on like the game's.
ENetHost* ClientHost(const char* from) {
  ENetAddress local{};
  enet_address_set_host(&local, from);
  local.port = 0;
  ENetHost* host = enet_host_create(&local, 1, 2, 0, 0);
  if (host) host->checksum = enet_crc32;
  return host;
}

double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Steps the server and the client until the client is connected, or for up to limit seconds.
bool Connects(realtime::EnetRoomHost& room, const char* from, double limit) {
  ENetHost* client = ClientHost(from);
  ENetAddress server{};
  enet_address_set_host(&server, "127.0.0.1");
  server.port = room.port();
  enet_host_connect(client, &server, 2, 0);
  bool connected = false;
  for (const double until = Seconds() + limit; !connected && Seconds() < until;) {
    room.Poll(1, Seconds());
    ENetEvent event;
    while (enet_host_service(client, &event, 1) > 0) connected = connected || event.type == ENET_EVENT_TYPE_CONNECT;
  }
  enet_host_destroy(client);
  return connected;
}

}  // namespace

TEST(RoomLimits, HalfOpenHandshakesNeitherStopOthersNorKeepTheirSlots) {
  ASSERT_TRUE(realtime::EnetLibrary::Ensure());
  auto room = realtime::EnetRoomHost::Listen("127.0.0.1", 0);
  ASSERT_TRUE(room);
  ENetAddress server{};
  enet_address_set_host(&server, "127.0.0.1");
  server.port = room->port();
  // Each sends its connect once and never answers the server again.
  std::vector<ENetHost*> halfOpen;
  for (int i = 0; i < 256; ++i) {
    halfOpen.push_back(ClientHost("127.0.0.2"));
    enet_host_connect(halfOpen.back(), &server, 2, 0);
    enet_host_flush(halfOpen.back());
  }
  // Lets the server take in the waiting connects before the real client tries.
  for (int i = 0; i < 20; ++i) room->Poll(1, Seconds());

  const double start = Seconds();
  EXPECT_TRUE(Connects(*room, "127.0.0.1", 2.0));
  EXPECT_LT(Seconds() - start, 2.0);
  // The flooding address gets its slots back once its handshakes time out.
  EXPECT_TRUE(Connects(*room, "127.0.0.2", 10.0));
  for (ENetHost* host : halfOpen) enet_host_destroy(host);
}

// Connects that are never answered fill every slot many times over; a client that does finish its
// handshake still gets in at once, with no expiry to wait for (the clock stands still here).
TEST(RoomLimits, UnansweredConnectsLeaveASlotForAClientThatAnswers) {
  ASSERT_TRUE(realtime::EnetLibrary::Ensure());
  const std::size_t slots = 32;
  auto room = realtime::EnetRoomHost::Listen("127.0.0.1", 0, slots);
  ASSERT_TRUE(room);
  ENetAddress server{};
  enet_address_set_host(&server, "127.0.0.1");
  server.port = room->port();
  std::vector<ENetHost*> forgers;
  for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
    ENetAddress local{};
    enet_address_set_host(&local, from);
    // Each of the four hosts can hold as many peers as the server has slots, which makes 4 * 32 =
    // 128 connects for 32 places.
    forgers.push_back(enet_host_create(&local, slots, 2, 0, 0));
    ASSERT_TRUE(forgers.back());
    forgers.back()->checksum = enet_crc32;
    for (std::size_t i = 0; i < slots; ++i) enet_host_connect(forgers.back(), &server, 2, 0);
    enet_host_flush(forgers.back());
    // The clock argument is 0 in every poll of this test, so no timeout can free a slot.
    room->Poll(0, 0);
  }
  ENetHost* client = ClientHost("127.0.0.1");
  ENetPeer* link = enet_host_connect(client, &server, 2, 0);
  bool welcomed = false;
  // The client answers the handshake, then greets, and the loop ends at the Welcome. That reply
  // shows the connection reached the room server, not just the ENet layer.
  for (int round = 0; round < 50 && !welcomed; ++round) {
    room->Poll(0, 0);
    ENetEvent event;
    while (enet_host_service(client, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        const auto hello = realtime::WireMessage{Op::Hello, {"v", "u", "n"}}.Encode();
        // ENet takes ownership of a packet that was queued for sending; received packets are the
        // caller's to destroy, as is done below.
        enet_peer_send(link, 0, enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const auto m = realtime::WireMessage::Decode(std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength));
        welcomed = welcomed || (m && m->op == Op::Welcome);
        enet_packet_destroy(event.packet);
      }
    }
  }
  EXPECT_TRUE(welcomed);
  enet_host_destroy(client);
  for (ENetHost* host : forgers) enet_host_destroy(host);
}
