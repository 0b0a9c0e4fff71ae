#include "src/eventmodes/LastStandLevelController.h"

#include "engine/Log.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/GirlEvents.h"
#include "src/eventmodes/LastStandEvents.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/run/LevelProgressSave.h"

namespace eventmodes {

void LastStandLevelController::Awake() {
  subs_.Add<dungeon::OnGirlInteractFinishEvent>(this, &LastStandLevelController::OnGirlInteractFinish);
}

// A last stand is never resumed: what the run saved goes with the level.
void LastStandLevelController::OnDestroy() {
  subs_.Clear();
  run::LevelProgressSave::ResetSaves();
}

void LastStandLevelController::OnApplicationPause(bool paused) {
  if (paused) run::LevelProgressSave::ResetSaves();
}

void LastStandLevelController::OnGirlInteractFinish() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  const realtime::RoomPlayer* local = client.localPlayer();
  if (!local) {
    engine::Log::Error("LastStandLevelController: not in a room; the ready mark is not set");
    return;
  }
  net::PhotonPlayerExtensions::Set(*local, net::PlayerProperty::isReady, true);
  if (checkingReady_) return;
  checkingReady_ = true;
  StartCoroutine(CheckPlayersReady());
}

bool LastStandLevelController::IsEveryoneReady() {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.inRoom() || client.players().empty()) return false;
  for (const realtime::RoomPlayer& player : client.players()) {
    if (!net::PhotonPlayerExtensions::Get<bool>(&player, net::PlayerProperty::isReady)) return false;
  }
  return true;
}

engine::Routine LastStandLevelController::CheckPlayersReady() {
  co_await engine::WaitUntil{&LastStandLevelController::IsEveryoneReady};
  allReady_ = true;
  engine::Log::Info("LastStandLevelController: every player is ready");
  core::GlobalEventManager::Get().GetEvent<OnAllPlayersReadyEvent>().Publish();
}

}  // namespace eventmodes
