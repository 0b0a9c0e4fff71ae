/*
 * Runs a last-stand level from the ready check to the jinn. Each finished girl panel marks its
 * player ready, and each client then polls the room; once all are ready, the master announces it
 * and starts every clock by RPC. Kills pay points until OnLastStandMobsSpawnEndEvent, which stops
 * the counting and brings the jinn. Beside this, a party member's ticket is spent from Start, with
 * retries, and a run that is refused too often goes back to the main menu.
 */
#include "src/eventmodes/LastStandLevelController.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/devtools/cheats/CheatEvents.h"
#include "src/dungeon/npcs/GirlEvents.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/eventmodes/LastStandEvents.h"
#include "src/eventmodes/LastStandMenuNotice.h"
#include "src/eventmodes/LevelTimer.h"
#include "src/events/GameEventServerStartPlay.h"
#include "src/events/GameEventServerStartPlayWithBoughtEnergy.h"
#include "src/events/GameEventsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/modes/PointsEvents.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/run/LocalHero.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "src/social/GroupController.h"

namespace eventmodes {

void LastStandLevelController::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartLastStandTimer", &LastStandLevelController::StartLastStandTimer, engine::Sender::Master());
  t.Rpc("SetTime", &LastStandLevelController::SetTime, engine::Sender::Master());
}

void LastStandLevelController::Awake() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  // The view is here to carry the two RPCs, so its position is not sent.
  view->set_synchronizePosition(false);
  // The id is a constant, so the controllers on all clients share it and an RPC from one finds its
  // counterpart on the others.
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view_ = view;
  // This subscription is not part of subs_, so clearing subs_ does not end it; RemoveKillHandler
  // needs the handle kept here.
  killHandler_ = mobs::RoomMobsManager::onMobDie().Subscribe(
      [this](player::MobHealth* mob, std::int32_t killerViewId) { OnMobDie(mob, killerViewId); });
  subs_.Add<devtools::CheatStopLastStandTimer>(this, &LastStandLevelController::OnCheatStopTimer);
  subs_.Add<dungeon::OnGirlInteractFinishEvent>(this, &LastStandLevelController::OnGirlInteractFinish);
  subs_.Add<OnLastStandMobsSpawnEndEvent>(this, &LastStandLevelController::OnMobsSpawnEnd);
}

// The clock is on the HUD, which the scene lays out around the controller.
void LastStandLevelController::Start() {
  levelTimer_ = engine::FindObjectOfType<LevelTimer>(true);
  const modes::SurvivalModeController* survival = modes::SurvivalModeController::Get();
  if (!levelTimer_) {
    engine::Log::Error("LastStandLevelController: the level has no clock");
  } else {
    // Without a survival mode the clock is set to 0.
    levelTimer_->SetStartTime(survival ? survival->GetLevelTime() : 0);
  }
  // Inside a party the start panel spent nothing; alone the ticket went before the run.
  if (social::GroupController::isInGroup()) SendStartPlay();
  const std::shared_ptr<events::GameEventChallengeData>& event = events::GameEventsManager::Get().currentEventData();
  if (event && event->isWinStreak) event->winStreakGameState = events::WinStreakGameState::launched;
}

// A last stand is never resumed: what the run saved goes with the level.
void LastStandLevelController::OnDestroy() {
  subs_.Clear();
  // The handler captured this, so it must be gone before the component is.
  RemoveKillHandler();
  run::LevelProgressSave::ResetSaves();
}

void LastStandLevelController::OnApplicationPause(bool paused) {
  if (social::GroupController::isInGroup()) {
    // The party's clocks ran on while this one slept.
    if (paused) {
      pauseTime_ = core::TimeManager::GetUtcNow();
    } else if (pauseTime_ != engine::DateTime::MinValue && levelTimer_) {
      const double away = (core::TimeManager::GetUtcNow() - pauseTime_).TotalSeconds();
      // The cast drops the fraction: 12.7 seconds away take 12 off the clock, and less than one
      // second takes nothing.
      if (away >= 1.0) levelTimer_->ReduceTime(static_cast<int>(away));
      // MinValue means that no pause is open, so a second resume without a new pause takes nothing
      // off.
      pauseTime_ = engine::DateTime::MinValue;
    }
  }
  run::LevelProgressSave::ResetSaves();
}

// --- kills ---

// Every client counts every kill of the room; a golden run pays 2 for every second kill.
void LastStandLevelController::OnMobDie(player::MobHealth*, std::int32_t killerViewId) {
  // Left out before the counter moves, so a death with a negative killer id pays nothing and does
  // not shift which kill pays double.
  if (killerViewId < 0) return;
  ++mobsKilled_;
  const std::shared_ptr<events::GameEventChallengeData>& event = events::GameEventsManager::Get().currentEventData();
  const bool golden = event && event->isGolenTicketChoose;
  // Four kills pay 1 + 2 + 1 + 2 = 6 in a golden run and 4 in a plain one.
  const int points = golden && mobsKilled_ % 2 == 0 ? 2 : 1;
  core::GlobalEventManager::Get().GetEvent<modes::OnPointsGotEvent>().Publish(points);
}

void LastStandLevelController::RemoveKillHandler() {
  // 0 stands for no subscription, which lets both OnMobsSpawnEnd and OnDestroy call this.
  if (killHandler_ == 0) return;
  mobs::RoomMobsManager::onMobDie().Unsubscribe(killHandler_);
  killHandler_ = 0;
}

// --- readiness and the clock ---

void LastStandLevelController::OnGirlInteractFinish() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  const realtime::RoomPlayer* local = client.localPlayer();
  if (!local) {
    engine::Log::Error("LastStandLevelController: not in a room; the ready mark is not set");
    return;
  }
  net::PhotonPlayerExtensions::Set(*local, net::PlayerProperty::isReady, true);
  // One polling routine is enough, however often the panel is closed while it runs.
  if (checkingReady_) return;
  checkingReady_ = true;
  StartCoroutine(CheckPlayersReady());
}

// The room's current list: a player who left is waited for no more.
bool LastStandLevelController::IsEveryoneReady() {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // An empty list would pass the loop below and count as everyone being ready.
  if (!client.inRoom() || client.players().empty()) return false;
  for (const realtime::RoomPlayer& player : client.players()) {
    if (!net::PhotonPlayerExtensions::Get<bool>(&player, net::PlayerProperty::isReady)) return false;
  }
  return true;
}

engine::Routine LastStandLevelController::CheckPlayersReady() {
  // The wait comes before the first check, so the start is at least a second after the panel
  // closes.
  do {
    co_await engine::WaitForSeconds{1.0f};
  } while (!IsEveryoneReady());
  allReady_ = true;
  checkingReady_ = false;
  engine::Log::Info("LastStandLevelController: every player is ready");
  // Asked after the wait, not before it: if the master changed meanwhile, the client that is
  // master now starts the run.
  if (!realtime::RealtimeClient::Get().isMasterClient()) co_return;
  core::GlobalEventManager::Get().GetEvent<OnAllPlayersReadyEvent>().Publish();
  if (view_) view_->RPC<&LastStandLevelController::StartLastStandTimer>(realtime::RpcTarget::All);
}

void LastStandLevelController::StartLastStandTimer() {
  if (levelTimer_) levelTimer_->RunTimer();
}

void LastStandLevelController::SetTime() {
  if (levelTimer_) levelTimer_->SetTime(0, kCheatSeconds);
}

void LastStandLevelController::OnCheatStopTimer() {
  if (view_) view_->RPC<&LastStandLevelController::SetTime>(realtime::RpcTarget::All);
}

// --- a party member's ticket ---

void LastStandLevelController::SendStartPlay() {
  const std::shared_ptr<events::GameEventChallengeData>& event = events::GameEventsManager::Get().currentEventData();
  if (!event) {
    engine::Log::Error("LastStandLevelController: no current event; the run's ticket is not spent");
    return;
  }
  // The server may answer after the level is gone; the reference is then empty and the failure is
  // ignored, where a bare this would dangle.
  const engine::Ref<LastStandLevelController> self(this);
  auto onSuccess = [] {};
  auto onFail = [self] {
    if (self) self->OnStartPlayFailed();
  };
  if (event->isGolenTicketChoose) {
    events::GameEventServerStartPlayWithBoughtEnergy(onSuccess, onFail, event->eventName, event->eventNumber).Send();
  } else {
    events::GameEventServerStartPlay(onSuccess, onFail, event->eventName, event->eventNumber).Send();
  }
}

void LastStandLevelController::OnStartPlayFailed() {
  // The refusal is counted before the comparison, so kMaxSendTries limits all sends, the first
  // included: with a limit of 3, the third refusal would end the run.
  if (++sendTries_ < kMaxSendTries) {
    StartCoroutine(ResendStartPlay());
    return;
  }
  engine::Log::Error("LastStandLevelController: the event server refused the run " + std::to_string(sendTries_) +
                     " times; back to the main menu");
  LastStandMenuNotice::Leave(kStartFailedTerm);
  if (run::GameManager* director = engine::Singleton<run::GameManager>::Get()) director->LoadMainMenu();
}

engine::Routine LastStandLevelController::ResendStartPlay() {
  co_await engine::WaitForSeconds{1.0f};
  SendStartPlay();
}

// --- the jinn ---

void LastStandLevelController::OnMobsSpawnEnd() {
  // Unsubscribed first, so kills after the waves, the boss among them, earn no points here.
  RemoveKillHandler();
  PlaceJinn();
}

void LastStandLevelController::PlaceJinn() {
  // Without a local hero the jinn appears beside the controller itself.
  const engine::GameObject* hero = run::LocalHero();
  dungeon::LevelJinns::AppearBeside(hero ? hero->transform().position() : transform().position(), kJinnAngelId,
                                    "LastStandLevelController");
}

}  // namespace eventmodes
