/*
 * Takes the player from a run to the main menu, handing the master role over first when others are
 * present. The hand-over is requested once, then a coroutine on the host polls until the role has
 * gone or the time is up.
 */
#include "src/hud/RunExit.h"

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "realtime/RealtimeClient.h"
#include "src/net/master/MasterChanger.h"
#include "src/run/GameManager.h"

namespace hud {

namespace {

constexpr float kHandOverWait = 3.0f;  // seconds the exit waits for a new master

engine::Routine WaitForNewMaster() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  co_await engine::NextFrame{};
  float waited = 0.0f;
  while (client.isMasterClient()) {
    if (waited >= kHandOverWait) {
      // Asks once more at the limit, then leaves without waiting for the outcome.
      if (net::MasterChanger* changer = engine::Singleton<net::MasterChanger>::Get()) changer->SetNextMaster();
      break;
    }
    co_await engine::NextFrame{};
    waited += engine::Time::deltaTime();
  }
  co_await engine::NextFrame{};
  run::GameManager::Get().LoadMainMenu();
}

}  // namespace

void ExitRunToMainMenu(engine::Component& host) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  net::MasterChanger* changer = engine::Singleton<net::MasterChanger>::Get();
  // With no role to give, nobody to take it or nothing to pass it on, waiting would be pointless.
  if (!client.isMasterClient() || client.playerCount() < 2 || !changer) {
    run::GameManager::Get().LoadMainMenu();
    return;
  }
  changer->SetNextMaster();
  host.StartCoroutine(WaitForNewMaster());
}

}  // namespace hud
