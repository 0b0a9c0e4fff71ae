/*
 * Wires three clients to one loopback network and steps them together into the lobby or a shared
 * run room. The constructor prepares each context, ConnectAll reaches the lobby, and GatherInRun
 * continues from there into the room. Calls that need a client's singletons or scene objects run
 * inside its context.
 */
#include "tests/support/NetFixture.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/Room.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/connection/PlayerConnectionProblemsData.h"
#include "src/net/master/MasterChanger.h"
#include "src/net/master/MasterElections.h"

namespace testing_support {

realtime::LoopbackSettings LossyLink() {
  realtime::LoopbackSettings s;
  // round trips stay under the master's ping limit of 100 ms
  s.delay = 0.02;
  s.jitter = 0.015;
  s.unreliableLoss = 0.2f;
  // Fixed, so the seed does not vary from run to run.
  s.seed = 7;
  return s;
}

std::string LinkName(const realtime::LoopbackSettings& link) {
  // The seed does not count: a link with only a seed set is "Clean", while a delay of 0.02 alone
  // makes it "Lossy".
  return link.delay == 0 && link.jitter == 0 && link.unreliableLoss == 0 ? "Clean" : "Lossy";
}

void AddRealtimeObjects(engine::GameObject& go, realtime::RealtimeClient& client, realtime::LoopbackNetwork& network) {
  // The factory keeps a reference to network, which must be alive whenever the client asks for a
  // transport.
  client.SetTransportFactory([&network](const realtime::ConnectSettings&) { return network.Connect(); });
  go.AddComponent<net::PlayerConnectionProblemsData>();
  go.AddComponent<net::PhotonNetworkManager>();
  go.AddComponent<net::MasterChanger>();
  go.AddComponent<FakeDirector>();
  // On an object of its own, so SilenceHeartbeat can switch it off while the components on go stay
  // active.
  engine::GameObject::Create("Elections").AddComponent<net::MasterElections>();
}

NetFixture::NetFixture(realtime::LoopbackSettings settings) : world(3), network(settings) {
  // The network moves on only with the world's steps, by the same dt.
  world.AddStepper([this](float dt) { network.Advance(dt); });
  for (int i = 0; i < 3; ++i) {
    engine::ContextScope scope(ctx(i));
    engine::GameObject& go = engine::GameObject::Create("Net");
    go.AddComponent<backend::NetworkPrefs>();
    AddRealtimeObjects(go, client(i), network);
    // The handler keeps this address inside the fixture, so the fixture must stay in place while
    // events can arrive.
    int* counter = &masterChanges_[i];
    core::GlobalEventManager::Get().GetEvent<net::MasterChangedEvent>().Subscribe(
        core::EventHandler<realtime::RoomPlayer>::Bind(counter, [counter](const realtime::RoomPlayer&) { ++*counter; }));
  }
  world.Step();  // starts run: the store takes its account id
}

void NetFixture::ConnectAll() {
  for (int i = 0; i < 3; ++i) In(i, [] { engine::Singleton<net::PhotonNetworkManager>::Get()->TryConnect(); });
  RunUntil([&] { return client(0).insideLobby() && client(1).insideLobby() && client(2).insideLobby(); });
}

void NetFixture::JoinRoom(int i, const std::string& level) {
  In(i, [&] { engine::Singleton<net::PhotonNetworkManager>::Get()->JoinRoom(level); });
}

// Takes a count from 1 to 3. Client 0 enters first and its Room component is created there; the
// others follow one by one, each after seeing an open room listed. With count 1 the loop is
// skipped.
void NetFixture::GatherInRun(int count) {
  ConnectAll();
  JoinRoom(0, "level_3");
  RunUntil([&] { return client(0).inRoom(); });
  In(0, [] { engine::GameObject::Create("Room").AddComponent<dungeon::Room>(); });
  RunUntil([&] { return client(0).roomIsOpen(); });
  for (int i = 1; i < count; ++i) {
    WaitForOpenListing(i);
    JoinRoom(i, "level_3");
    RunUntil([&] { return client(i).inRoom(); });
  }
  // Client 0 may learn of the last arrival after that client is already in the room.
  RunUntil([&] { return client(0).playerCount() == count; });
}

void NetFixture::WaitForOpenListing(int i) {
  RunUntil([&] {
    for (const realtime::RoomInfo& room : client(i).roomList()) {
      if (room.isOpen) return true;
    }
    return false;
  });
}

std::string NetFixture::accountID(int i) {
  return In(i, [] { return backend::NetworkPrefs::accountID(); });
}

// Adds up each client's own view, so the sum can differ from 1 while the views disagree.
int NetFixture::masterCount() {
  int masters = 0;
  for (int i = 0; i < 3; ++i) masters += client(i).isMasterClient() ? 1 : 0;
  return masters;
}

int NetFixture::masterIndex() {
  // The lowest index wins: if clients 1 and 2 both see themselves as master, this gives 1.
  for (int i = 0; i < 3; ++i) {
    if (client(i).isMasterClient()) return i;
  }
  return -1;
}

void NetFixture::SilenceHeartbeat(int i) {
  In(i, [] { engine::FindObjectOfType<net::MasterElections>()->gameObject().SetActive(false); });
}

FakeDirector& NetFixture::director(int i) {
  return *In(i, [] { return engine::FindObjectOfType<FakeDirector>(); });
}

}  // namespace testing_support
