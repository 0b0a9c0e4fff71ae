// The room server behind its ENet socket, driven by ENet clients on loopback addresses; the server's
// clock is stepped by hand, so nothing here waits on the wall clock.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "realtime/EnetLibrary.h"
#include "realtime/EnetRoomHost.h"
#include "realtime/RoomOptions.h"
#include "realtime/RoomServer.h"
#include "realtime/WireMessage.h"

using engine::ValueArray;
using realtime::EnetRoomHost;
using realtime::Op;
using realtime::WireMessage;

namespace {

// ENet clients on one loopback address, with checksums on like the game's.
struct LoopbackClients {
  LoopbackClients(const char* address, std::size_t peers) {
    ENetAddress local{};
    enet_address_set_host(&local, address);
    host = enet_host_create(&local, peers, 2, 0, 0);
    if (host) host->checksum = enet_crc32;
  }
  ~LoopbackClients() {
    if (host) enet_host_destroy(host);
  }
  ENetPeer* Connect(const EnetRoomHost& room) {
    ENetAddress server{};
    enet_address_set_host(&server, "127.0.0.1");
    server.port = room.port();
    return enet_host_connect(host, &server, 2, 0);
  }
  // Connects that this host never answers again: the handshakes stay half open on the server.
  void ConnectAndGoSilent(const EnetRoomHost& room, int count) {
    for (int i = 0; i < count; ++i) Connect(room);
    enet_host_flush(host);
  }
  void Service() {
    ENetEvent event;
    while (enet_host_service(host, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) ++connected;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        if (auto m = WireMessage::Decode(std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength))) {
          received.emplace_back(event.peer, std::move(*m));
        }
        enet_packet_destroy(event.packet);
      }
    }
  }
  std::vector<WireMessage> From(ENetPeer* peer, Op op) const {
    std::vector<WireMessage> out;
    for (const auto& [p, m] : received) {
      if (p == peer && m.op == op) out.push_back(m);
    }
    return out;
  }

  ENetHost* host = nullptr;
  int connected = 0;
  std::vector<std::pair<ENetPeer*, WireMessage>> received;
};

// Polls the room at now and services the clients in turn until done, for at most this many rounds.
bool StepRoomUntil(EnetRoomHost& room, double now, std::vector<LoopbackClients*> clients, const std::function<bool()>& done,
                   int rounds = 200) {
  for (int round = 0; round < rounds; ++round) {
    room.Poll(0, now);
    for (LoopbackClients* c : clients) c->Service();
    if (done()) return true;
  }
  return false;
}

void SendTo(ENetPeer* peer, const WireMessage& m, bool reliable = true) {
  const auto bytes = m.Encode();
  enet_peer_send(peer, reliable ? 0 : 1, enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0));
}

}  // namespace

TEST(EnetRoomHost, HalfOpenHandshakesAreCappedPerAddressAndExpireOldestFirst) {
  ASSERT_TRUE(realtime::EnetLibrary::Ensure());
  auto room = EnetRoomHost::Listen("127.0.0.1", 0);
  ASSERT_TRUE(room);
  const int cap = static_cast<int>(EnetRoomHost::kHandshakesPerAddress);
  LoopbackClients early("127.0.0.2", cap);
  early.ConnectAndGoSilent(*room, cap);
  for (int i = 0; i < 5; ++i) room->Poll(0, 0.0);
  LoopbackClients late("127.0.0.3", cap);
  late.ConnectAndGoSilent(*room, cap);
  for (int i = 0; i < 5; ++i) room->Poll(0, 1.0);

  // Each address holds its share open: a client there that would answer is not let in.
  {
    LoopbackClients blocked("127.0.0.2", 1);
    blocked.Connect(*room);
    EXPECT_FALSE(StepRoomUntil(*room, 1.0, {&blocked}, [&] { return blocked.connected > 0; }, 50));
  }
  // The early handshakes run out first and free their address; the later ones are still open.
  LoopbackClients afterEarly("127.0.0.2", 1);
  LoopbackClients stillLate("127.0.0.3", 1);
  afterEarly.Connect(*room);
  stillLate.Connect(*room);
  EXPECT_TRUE(StepRoomUntil(*room, 2.1, {&afterEarly, &stillLate}, [&] { return afterEarly.connected > 0; }));
  EXPECT_EQ(stillLate.connected, 0);
  LoopbackClients afterLate("127.0.0.3", 1);
  afterLate.Connect(*room);
  EXPECT_TRUE(StepRoomUntil(*room, 3.1, {&afterLate}, [&] { return afterLate.connected > 0; }));
}

// Players behind one NAT share its address: as many as the setting allows get in, the next does not.
TEST(EnetRoomHost, OneAddressHoldsAsManyConnectionsAsItsSetting) {
  ASSERT_TRUE(realtime::EnetLibrary::Ensure());
  struct Case {
    std::size_t setting;  // 0: the default
    int admitted;
  };
  for (const Case& c : {Case{0, 256}, Case{40, 40}}) {
    SCOPED_TRACE(c.admitted);
    auto room = EnetRoomHost::Listen("127.0.0.1", 0);
    ASSERT_TRUE(room);
    if (c.setting) room->set_peersPerAddress(c.setting);
    LoopbackClients nat("127.0.0.4", static_cast<std::size_t>(c.admitted) + 1);
    // In batches below the half-open cap, so that only the setting refuses.
    while (nat.connected < c.admitted) {
      const int target = std::min(c.admitted, nat.connected + 16);
      for (int i = nat.connected; i < target; ++i) nat.Connect(*room);
      ASSERT_TRUE(StepRoomUntil(*room, 0, {&nat}, [&] { return nat.connected == target; }));
    }
    nat.Connect(*room);
    EXPECT_FALSE(StepRoomUntil(*room, 0, {&nat}, [&] { return nat.connected > c.admitted; }, 50));
  }
}

// One packet goes to every recipient of a relayed message, each of them getting it whole.
TEST(EnetRoomHost, ARelayedEventReachesEachOfItsReceivers) {
  ASSERT_TRUE(realtime::EnetLibrary::Ensure());
  struct Case {
    realtime::ReceiverGroup receivers;
    bool reliable;
    bool senderGetsIt;
  };
  for (const Case& c : {Case{realtime::ReceiverGroup::Others, true, false}, Case{realtime::ReceiverGroup::Others, false, false},
                        Case{realtime::ReceiverGroup::All, true, true}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.receivers)) + (c.reliable ? " reliable" : " unreliable"));
    auto room = EnetRoomHost::Listen("127.0.0.1", 0);
    ASSERT_TRUE(room);
    std::vector<std::unique_ptr<LoopbackClients>> players;
    std::vector<ENetPeer*> links;
    std::vector<LoopbackClients*> all;
    for (int i = 0; i < 3; ++i) {
      players.push_back(std::make_unique<LoopbackClients>(("127.0.0." + std::to_string(5 + i)).c_str(), 1));
      links.push_back(players.back()->Connect(*room));
      all.push_back(players.back().get());
    }
    ASSERT_TRUE(StepRoomUntil(*room, 0, all, [&] { return players[0]->connected + players[1]->connected + players[2]->connected == 3; }));
    for (int i = 0; i < 3; ++i) {
      SendTo(links[i], {Op::Hello, {"v", "user" + std::to_string(i), "N"}});
      if (i == 0) {
        SendTo(links[0], {Op::CreateRoom, {"r", realtime::RoomOptions{}.ToValue()}});
      } else {
        SendTo(links[i], {Op::JoinRoom, {"r", false}});
      }
      ASSERT_TRUE(StepRoomUntil(*room, 0, all, [&] { return !players[i]->From(links[i], Op::JoinedRoom).empty(); }));
    }
    SendTo(links[0], {Op::RaiseEvent, {std::uint8_t{7}, ValueArray{42, "payload"}, static_cast<std::int32_t>(c.receivers),
                                       std::vector<std::int32_t>{}, 0, c.reliable}},
           c.reliable);
    const auto events = [&](int i) { return players[i]->From(links[i], Op::Event); };
    ASSERT_TRUE(StepRoomUntil(*room, 0, all, [&] { return !events(1).empty() && !events(2).empty() && (!c.senderGetsIt || !events(0).empty()); }));
    StepRoomUntil(*room, 0, all, [] { return false; }, 10);  // nothing more comes
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const auto got = events(i);
      ASSERT_EQ(got.size(), i == 0 && !c.senderGetsIt ? 0u : 1u);
      if (got.empty()) continue;
      EXPECT_EQ(*got[0].Get<std::uint8_t>(0), 7);
      EXPECT_EQ(*got[0].At(1), engine::Value(ValueArray{42, "payload"}));
      EXPECT_EQ(*got[0].Get<std::int32_t>(2), 1) << "the sender's actor";
    }
  }
}

// Under steady traffic a poll would never run out of events: each handles its share and returns, so
// that the owner steps the server's clock between them; none of the rest is lost.
TEST(EnetRoomHost, ABurstPastOnePollsShareIsHandledOverSeveralPolls) {
  ASSERT_TRUE(realtime::EnetLibrary::Ensure());
  auto room = EnetRoomHost::Listen("127.0.0.1", 0);
  ASSERT_TRUE(room);
  LoopbackClients sender("127.0.0.8", 1), receiver("127.0.0.9", 1);
  ENetPeer* from = sender.Connect(*room);
  ENetPeer* to = receiver.Connect(*room);
  ASSERT_TRUE(StepRoomUntil(*room, 0, {&sender, &receiver}, [&] { return sender.connected + receiver.connected == 2; }));
  SendTo(from, {Op::Hello, {"v", "a", "A"}});
  SendTo(from, {Op::CreateRoom, {"r", realtime::RoomOptions{}.ToValue()}});
  ASSERT_TRUE(StepRoomUntil(*room, 0, {&sender, &receiver}, [&] { return !sender.From(from, Op::JoinedRoom).empty(); }));
  SendTo(to, {Op::Hello, {"v", "b", "B"}});
  SendTo(to, {Op::JoinRoom, {"r", false}});
  ASSERT_TRUE(StepRoomUntil(*room, 0, {&sender, &receiver}, [&] { return !receiver.From(to, Op::JoinedRoom).empty(); }));

  // Reliable both ways: ENet drops unreliable packets as it measures a busy machine's round trips
  // growing, and this is about the host's polls, not the network's losses.
  const std::size_t burst = 3 * EnetRoomHost::kEventsPerPoll;
  for (std::size_t i = 0; i < burst; ++i) {
    SendTo(from, {Op::RaiseEvent, {std::uint8_t{7}, static_cast<std::int32_t>(i), 0, std::vector<std::int32_t>{}, 0, true}});
  }
  enet_host_flush(sender.host);
  const auto before = room->server().relayedMessages();
  room->Poll(0, 0);
  EXPECT_LE(room->server().relayedMessages() - before, EnetRoomHost::kEventsPerPoll);
  ASSERT_TRUE(StepRoomUntil(*room, 0, {&sender, &receiver}, [&] { return receiver.From(to, Op::Event).size() == burst; }));
  EXPECT_EQ(room->server().relayedMessages() - before, burst);
}
