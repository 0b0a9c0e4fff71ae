#pragma once
#include "engine/SceneManager.h"
#include "engine/ui/Screen.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/run/GameManager.h"
#include "src/scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// The generated run level in client 0's context (which must be current), alone in an offline room
// with the tutorial passed, once its hero is alive. False when the room or the hero never came.
inline bool EnterOfflineRunLevel(TestWorld& world) {
  scenes::RegisterScenes(world.client(0));
  engine::Screen::SetSize(1280, 720);
  backend::NetworkPrefs::SetInt("TutorialPassed", 1);
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  client.set_offlineMode(true);
  client.CreateRoom("offline");
  if (!world.RunUntil([&] { return client.inRoom(); }, 2.0)) return false;
  engine::SceneManager::Get().LoadScene("Generated");
  world.Step();
  if (!world.RunUntil([] { return run::GameManager::Get().GetCurrentPlayer() != nullptr; }, 20.0)) return false;
  world.RunFor(1.5);  // the hero's activation: it is alive from here on
  return true;
}

}  // namespace testing_support
