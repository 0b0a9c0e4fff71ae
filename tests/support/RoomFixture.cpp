/*
 * Sets up several clients in one process and drives them through a shared loopback network. The
 * constructor prepares each client's context with a recorder, the Box template and a transport
 * factory, so it must run before any connection starts. Connect only begins a connection;
 * ConnectAll and Gather then step the world until the clients' own state shows the result, and
 * tests read the outcome through rec and BoxOn.
 */
#include "tests/support/RoomFixture.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "realtime/NetworkStream.h"
#include "realtime/NetworkView.h"

namespace testing_support {

bool Recorder::Saw(const std::string& entry) const { return Count(entry) > 0; }
int Recorder::Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

void Box::BindMethods(engine::MethodTable& t) {
  // Both overloads share one remote name, so a call to Hit is told apart by its argument: a number
  // belongs to HitInt, a text to HitText.
  t.Rpc("Hit", &Box::HitInt, engine::Sender::Owner());
  t.Rpc("Hit", &Box::HitText, engine::Sender::Owner());
  t.Rpc("Step", &Box::Step, engine::Sender::Owner());
}

void Box::HitInt(std::int32_t v) {
  // The sender is read from the current context's client while the call is being handled; a 7 sent
  // by actor 2 is kept as "int 7 from 2".
  calls.push_back("int " + std::to_string(v) + " from " + std::to_string(realtime::RealtimeClient::Get().messageInfo().senderActor));
}
void Box::HitText(std::string v) {
  calls.push_back("text " + v + " from " + std::to_string(realtime::RealtimeClient::Get().messageInfo().senderActor));
}
void Box::Step(std::int32_t v) { calls.push_back("step " + std::to_string(v)); }

void Box::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo&) {
  if (stream.isWriting()) {
    stream.SendNext(seed);
  } else {
    const engine::Value v = stream.ReceiveNext();
    // A value of another type leaves readSeed as it was.
    if (auto* s = v.as<std::int32_t>()) readSeed = *s;
  }
}

RoomFixture::RoomFixture(int clients, realtime::LoopbackSettings settings) : world(clients), network(settings) {
  // Ties the network to the world's clock: each world step also advances the network, so waiting
  // in RunUntil lets messages travel.
  world.AddStepper([this](float dt) { network.Advance(dt); });
  for (int i = 0; i < clients; ++i) {
    // The calls below name no client; this scope makes them act on client i's own objects and
    // registry.
    engine::ContextScope scope(ctx(i));
    engine::GameObject::Create("Listener").AddComponent<Recorder>();
    engine::TemplateRegistry::Get().Register("Box", [](engine::GameObject& go) { go.AddComponent<Box>(); });
    client(i).SetTransportFactory([this](const realtime::ConnectSettings&) { return network.Connect(); });
  }
}

realtime::RealtimeClient& RoomFixture::client(int i) { return ctx(i).Static<realtime::RealtimeClient>(); }

Recorder& RoomFixture::rec(int i) {
  engine::ContextScope scope(ctx(i));
  return *engine::FindObjectOfType<Recorder>();
}

void RoomFixture::Connect(int i) {
  realtime::ConnectSettings s;
  s.appVersion = "1.0.0";
  s.userId = "user" + std::to_string(i);
  s.nickName = "Nick" + std::to_string(i);
  client(i).ConnectUsingSettings(s);
}

void RoomFixture::ConnectAll() {
  for (int i = 0; i < world.clientCount(); ++i) Connect(i);
  RunUntil([&] {
    for (int i = 0; i < world.clientCount(); ++i) {
      if (!client(i).insideLobby()) return false;
    }
    return true;
  });
}

void RoomFixture::Gather(const std::string& room, const realtime::RoomOptions& options, int count) {
  ConnectAll();
  client(0).CreateRoom(room, options);
  // The room must stand before the others ask to join it by name.
  RunUntil([&] { return client(0).inRoom(); });
  for (int i = 1; i < count; ++i) {
    client(i).JoinRoom(room);
    RunUntil([&] { return client(i).inRoom(); });
  }
  // A joiner can know it is in before client 0 has heard of it, so the last wait is on client 0's
  // count. With a count of 3, clients 0 to 2 are in; count must not exceed the world's clients.
  RunUntil([&] { return client(0).playerCount() == count; });
}

Box* RoomFixture::BoxOn(int i, std::int32_t viewId) {
  realtime::NetworkView* view = client(i).FindView(viewId);
  return view ? view->GetComponent<Box>() : nullptr;
}

void RoomFixture::DeclareEvents(std::initializer_list<std::uint8_t> codes) {
  for (int i = 0; i < world.clientCount(); ++i) {
    for (std::uint8_t code : codes) client(i).DeclareEvent(code, engine::Sender::Anyone());
  }
}

}  // namespace testing_support
