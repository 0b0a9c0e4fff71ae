/*
 * Ends a boss fight and runs the cooldown until the boss can be summoned again. The death of the
 * last recorded mob makes the master's spawner call OpenRoomAndStartCooldown on all clients, and a
 * defeat arrives through the same call with its flag set. That call stores the end of the cooldown
 * in the room, stops the elite timer, clears the fight's lists and sees to the doors. Two seconds
 * later the countdown starts, reading the stored end so that a client joining midway continues
 * from the right second.
 */
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/Ifrit.h"
#include "src/hud/HUDManager.h"
#include "src/hud/MessagePanel.h"
#include "src/mobskills/BossCooldownText.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/BossSpawnerStatics.h"
#include "src/player/health/Health.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"

namespace mobskills {

void BossSpawner::OnMobDeath(player::Health* health) {
  const auto it = std::find_if(mobs_.begin(), mobs_.end(), [&](const FightMob& m) { return m.health.get() == health; });
  if (it == mobs_.end()) return;
  // The handler id lives in the record, so it has to be used before the erase.
  health->onDie.Unsubscribe(it->handler);
  mobs_.erase(it);
  // Boss and elites share this list, so the fight is won when the last of them falls, whichever it
  // is.
  if (!mobs_.empty()) return;
  engine::Log::Info("mobs count == 0");
  StopRoutine(waitAndOpenRoom_);
  if (realtime::NetworkView* view = view_.get()) {
    view->RPC<&BossSpawner::OpenRoomAndStartCooldown>(realtime::RpcTarget::All, false,
                                                      static_cast<std::int32_t>(players_.size()),
                                                      realtime::RealtimeClient::Get().time());
  }
}

void BossSpawner::OpenRoomAndStartCooldown(bool isDefeat, std::int32_t, double endFightTime) {
  engine::Log::Info("OpenRoomAndStartCooldown");
  // The end time travels with the call, so clients add the cooldown to the sender's clock reading
  // and not to their own. An end at 1000 with a cooldown of 300 stores 1300.
  SetRoomKey(Key(bossEndCDKey), engine::Value(static_cast<double>(bossCooldown_) + endFightTime));
  SetRoomKey(Key(bossStateKey), engine::Value(false));
  // Remembered before the flag is cleared below; the kill message and the participant check both
  // depend on the old value.
  const bool wasRunning = isBossSpawned_;
  if (wasRunning && !isDefeat) {
    if (hud::MessagePanel* feed = hud::MessagePanel::Get()) feed->OnPlayersKillBoss(GetAllHeroes(), number_);
  }
  isBossSpawned_ = false;
  StopRoutine(waitAndOpenRoom_);
  waitAndOpenRoom_ = StartCoroutine(WaitAndOpenRoom());
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->HideBossHpBar(number_);
  StopRoutine(waitAndSpawnElites_);
  // Published ahead of the participant check, so listeners hear of the result even where the local
  // player took no part.
  auto& bus = core::GlobalEventManager::Get();
  if (isDefeat) {
    bus.GetEvent<OnBotsDefeatBossEvent>().Publish(number_);
  } else {
    bus.GetEvent<OnBotsKillBossEvent>().Publish(number_);
  }
  // A repeated end finds the fight over and the participants gone: it pays nothing again.
  if (!wasRunning || !IsCurrentPlayerInRoom()) {
    players_.clear();
    RemoveDeathHandlers();
    mobs_.clear();
    StartCoroutine(WaitAndOpenDoors(2.0f));
    return;
  }
  Statics().curSpawner = nullptr;
  players_.clear();
  RemoveDeathHandlers();
  mobs_.clear();
  // After a defeat the doors open at once; after a win they stay shut until WaitAndSpwanIfrit has
  // had its delay.
  if (isDefeat) {
    OpenDoors();
  } else {
    CountKill();
    StartCoroutine(WaitAndSpwanIfrit());
  }
  bus.GetEvent<OnBossFightEndEvent>().Publish();
}

void BossSpawner::OpenDoors() {
  BossSpawnerStatics& s = Statics();
  // The flag is shared through the statics and cleared even when the hero is gone, so a second
  // call leaves the health component alone.
  if (s.isPlayerOnBoss) {
    const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
    if (auto* health = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr) health->SetOnBoss(false);
    s.isPlayerOnBoss = false;
  }
  SetDoorsActive(false);
}

engine::Routine BossSpawner::WaitAndOpenRoom() {
  co_await engine::WaitForSeconds{2.0f};
  waitAndOpenRoom_ = {};
  StartTimer();
}

engine::Routine BossSpawner::WaitAndOpenDoors(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  OpenDoors();
}

engine::Routine BossSpawner::WaitAndSpwanIfrit() {
  co_await engine::WaitForSeconds{kIfritDelay};
  engine::GameObject* ifrit = ifritGo_.get();
  // OnBossSpawned hides the object without touching isIfritActive_, so a flag set by an earlier
  // win brings it back with no new CanSpawn test.
  if (ifrit && (isIfritActive_ || dungeon::Ifrit::CanSpawn())) {
    ifrit->SetActive(true);
    isIfritActive_ = true;
  }
  OpenDoors();
}

void BossSpawner::StartTimer() {
  StopRoutine(bossTimer_);
  bossTimer_ = StartCoroutine(WaitAndEnableSpawner());
}

engine::Routine BossSpawner::WaitAndEnableSpawner() {
  // The full cooldown stands when the room holds no usable end time.
  curSeconds_ = bossCooldown_;
  const engine::Value* end = realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(),
                                                        engine::Value(Key(bossEndCDKey)));
  const double* endTime = end ? end->as<double>() : nullptr;
  if (end && !endTime) engine::Log::Error("BossSpawner: " + Key(bossEndCDKey) + " is not a double; read as absent");
  if (endTime) {
    const double left = *endTime - realtime::RealtimeClient::Get().time();
    // With an end of 1300 read at 1002.4, 297.6 is cut to 297. The cap keeps a clock that lags
    // from waiting longer than a full cooldown, and an end already past gives zero or less, which
    // skips the loop.
    curSeconds_ = std::min(bossCooldown_, static_cast<int>(left));
  }
  SetContentShown(false);
  players_.clear();
  // OnSpawnBossClick tests the same counter, so clicks are refused while it is at least 1.
  while (curSeconds_ >= 1) {
    if (BossCooldownText* text = cooldownText_.get()) text->SetSeconds(curSeconds_);
    co_await engine::WaitForSeconds{1.0f};
    --curSeconds_;
  }
  curSeconds_ = 0;
  if (BossCooldownText* text = cooldownText_.get()) text->Clear();
  SetContentShown(true);
  bossTimer_ = {};
}

}  // namespace mobskills
