/*
 * Boots clients against one local game server: the scene comes first, then the social controllers,
 * then a wait for the store, and last the event that reports A/B tests ready. Waits on the
 * server's threads go through RunUntilServed, which adds real time when game time runs out. A
 * loopback room network can be added later and advances as one more stepper of the shared world.
 */
#include "tests/support/SocialWorld.h"

#include <chrono>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/DeeplinkManager.h"
#include "src/social/GroupController.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/messaging/CentrifugeManager.h"
#include "tests/support/BackendScene.h"
#include "tests/support/NetFixture.h"

namespace testing_support {

SocialWorld::SocialWorld(int clients) : world(clients) {
  // The servers answer on their own threads in real time: each frame gives them a moment.
  world.AddStepper([](float) { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
  for (int i = 0; i < clients; ++i) Boot(i);
}

void SocialWorld::Boot(int i) {
  engine::Context& ctx = world.client(i);
  local.Connect(ctx);
  BuildBackendScene(ctx);
  {
    engine::ContextScope scope(ctx);
    engine::GameObject& kept = engine::GameObject::Create("Controllers");
    engine::DontDestroyOnLoad(kept);
    kept.AddComponent<social::CentrifugeManager>();
    kept.AddComponent<social::FriendsController>();
    kept.AddComponent<social::GroupController>();
    kept.AddComponent<social::DeeplinkManager>().Init();
  }
  // The store must be ready before the event goes out, because its handlers may read it. The limit
  // is 30 seconds.
  world.RunUntilServed([&] { return In(i, [] { return backend::NetworkPrefs::IsReady(); }); }, 30.0);
  In(i, [] { core::GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish(); });
}

void SocialWorld::AddRealtime(const realtime::LoopbackSettings& link) {
  network = std::make_unique<realtime::LoopbackNetwork>(link);
  // The stepper looks up the member on each frame, so a second call of AddRealtime would advance
  // the new network twice per frame.
  world.AddStepper([this](float dt) { network->Advance(dt); });
  for (int i = 0; i < world.clientCount(); ++i) {
    engine::ContextScope scope(world.client(i));
    AddRealtimeObjects(engine::GameObject::Create("Net"), realtime::RealtimeClient::Get(), *network);
  }
}

void SocialWorld::Restart(int i) {
  // Boot adds the social controllers again but does not repeat AddRealtime's work for the new
  // context.
  world.Restart(i);
  Boot(i);
}

bool SocialWorld::IsOnline(int i) {
  return In(i, [] {
    // A client without a manager counts as offline.
    const social::CentrifugeManager* manager = engine::Singleton<social::CentrifugeManager>::Get();
    return manager != nullptr && manager->isOnline();
  });
}

bool SocialWorld::RunUntilOnline(int i, double limitSeconds) {
  return world.RunUntilServed([&] { return IsOnline(i); }, limitSeconds);
}

std::string SocialWorld::accountID(int i) {
  return In(i, [] { return backend::NetworkPrefs::accountID(); });
}

}  // namespace testing_support
