/*
 * Puts an area to rest, ends the rest and hands the area to a new master. ResetSpawnRPC starts
 * Reseting on every client it reaches; the master sets the end time in the room properties and the
 * others wait on it. ForceResetCd cuts the rest short, for the area and its wave area together.
 * TakeOver rebuilds the list of live mobs and then restarts the constant spawn or resumes the
 * wave. A set resetingCoroutine_ is what isResting reports, so whatever ends a rest has to clear
 * it.
 */
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/WaveEvents.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"

namespace mobs {

void MobSpawnerArea::ResetSpawnRPC(float cdCoef) {
  engine::Log::Info("ResetSpawnRPC: " + std::to_string(number_));
  if (!backend::TutorialManager::IsPassed()) return;
  // A repeated call replaces the running rest, so two routines never count down for one area.
  if (resetingCoroutine_) StopCoroutine(resetingCoroutine_);
  resetingCoroutine_ = StartCoroutine(Reseting(cdCoef));
  // A wave area rests only after its wave is cleared: the HUD counts its rest down.
  if (parentArea_) core::GlobalEventManager::Get().GetEvent<hud::FinishWaveEvent>().Publish(GetRestTime(cdCoef));
}

engine::Routine MobSpawnerArea::Reseting(float cdCoef) {
  engine::Log::Info("Reset spawn " + gameObject().name());
  wavePackNumber_ = 0;
  waveSpawningCoroutines_ = 0;
  canSpawnWaves_ = false;
  spawnedCount_ = maxCount_;
  // Outside the time mode, a pack cooldown of 60 with respawnCdCoef gives about 20 seconds, and
  // with noWaveCdCoef about 3.3.
  const float rest = GetRestTime(cdCoef);
  engine::Log::Info("respawnPackCd: " + std::to_string(respawnPackCd_) + " cd: " + std::to_string(rest));
  auto& client = realtime::RealtimeClient::Get();
  // A constant area stays flagged active until its wave area has no mobs left. The reference is
  // tested on each pass because the wave area may be destroyed during a wait.
  if (IsConstantArea() && run::GameModeController::gameMode() != run::GameModeType::time) {
    const float check = run::GameModeController::gameMode() == run::GameModeType::adventure ? 2.0f : 5.0f;
    while (waveArea_ && waveArea_->GetSpawnedMobsCount() > 0) co_await engine::WaitForSeconds{check};
  }
  SetActiveState(false);
  // The countdown has not begun yet at this point: a hero who stays inside holds it back for as
  // long as he stays.
  const auto heroNear = [&] {
    for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
      if (IsInArea(hero->transform().position())) return true;
    }
    return false;
  };
  while (heroNear()) co_await engine::WaitForSeconds{1.0f};
  // The master's own write comes back a little later; until then it waits on what it wrote.
  double endTime = GetEndTime();
  // An end time still ahead is kept, so a restarted rest or a new master continues the same
  // countdown. With a rest of 20 begun at 100 the end is 120; a restart at 110 still ends at 120.
  if (client.isMasterClient() && endTime <= client.time()) {
    endTime = client.time() + rest;
    SetEndTime(rest);
  }
  // Gives the master's end time a chance to arrive; an old one, already past, would end the rest
  // at once.
  if (!client.isMasterClient()) co_await engine::WaitForSeconds{5.0f};
  // The role and the property are read anew on each check, so a client that becomes master during
  // the wait follows the master's rule from then on.
  co_await engine::WaitUntil{[&] {
    return client.time() >= (client.isMasterClient() ? std::max(endTime, GetEndTime()) : GetEndTime());
  }};
  spawnedCount_ = 0;
  canSpawnWaves_ = true;
  resetingCoroutine_ = {};
  if (client.isMasterClient()) {
    RestartConstantSpawn();
    SetActiveState(true);
  }
}

void MobSpawnerArea::ForceResetCd() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobSpawnerArea::ResetCdRPC>(realtime::RpcTarget::All);
}

// The remote call goes to this area's view alone, so each client passes it on to the wave area
// locally.
void MobSpawnerArea::ResetCdRPC() {
  ForceStopReseting();
  if (waveArea_) waveArea_->ForceStopReseting();
}

void MobSpawnerArea::ForceStopReseting() {
  engine::Log::Info("ForceStopReseting: " + std::to_string(number_));
  if (resetingCoroutine_) StopCoroutine(resetingCoroutine_);
  resetingCoroutine_ = {};
  auto& client = realtime::RealtimeClient::Get();
  if (client.isMasterClient()) {
    if (!mobs_.empty()) {
      engine::Log::Info("mobs.Count > 0");
      return;
    }
    spawnedCount_ = 0;
    canSpawnWaves_ = true;
    RestartConstantSpawn();
    // Without this the next rest would find the old end time still ahead and take it over instead
    // of setting its own.
    SetEndTime(0.0f);
  } else {
    spawnedCount_ = 0;
    canSpawnWaves_ = true;
  }
}

void MobSpawnerArea::OnRejoin() { TakeOver(); }

void MobSpawnerArea::OnMasterChanged(const realtime::RoomPlayer&) { TakeOver(); }

// Runs on every client, whatever its role. Hooks are dropped first in both branches, so taking
// over twice doesn't hook a mob twice, and a client that isn't master stops spawning.
void MobSpawnerArea::TakeOver() {
  auto& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) {
    UnhookAll();
    if (spawnCoroutine_) StopCoroutine(spawnCoroutine_);
    spawnCoroutine_ = {};
    return;
  }
  UnhookAll();
  mobs_.clear();
  for (engine::GameObject* go : RoomMobsManager::Get().GetNotDeadMobs()) {
    MobController* mob = MobController::GetMobController(go);
    auto* health = go->GetComponent<player::MobHealth>();
    // The manager's list covers the whole room; the view id picks out this area's mobs.
    if (!mob || !health || mob->GetMobAreaViewID() != GetViewID()) continue;
    if (health->IsHealthMoreZero()) {
      Hook(*mob);
      ++spawnedCount_;
    } else {
      health->DisableAndDestroy();
    }
  }
  if (IsConstantArea() && run::GameModeController::gameMode() != run::GameModeType::time) {
    spawnedCount_ = std::max(spawnedCount_, GetSpawnedMobsCount());
    RestartConstantSpawn();
    // No mob is left whose death could start the rest, so the new master starts it for everyone.
    if (mobs_.empty()) {
      if (auto* view = GetComponent<realtime::NetworkView>()) {
        view->RPC<&MobSpawnerArea::ResetSpawnRPC>(realtime::RpcTarget::All, respawnCdCoef);
      }
    }
    return;
  }
  waveSpawningCoroutines_ = 0;
  const int packs = mobsWave_ ? static_cast<int>(mobsWave_->packsGroup.size()) : 0;
  // wavePackNumber_ counts the packs already started. With 2 of 5 started, the packs at indices 2,
  // 3 and 4 are queued again; at 0 or 5 there is nothing to resume.
  if (wavePackNumber_ > 0 && wavePackNumber_ < packs) {
    canSpawnWaves_ = false;
    engine::Log::Info("wavePackNumber: " + std::to_string(wavePackNumber_) + " mobsWave.packsGroup.Count: " +
                      std::to_string(packs) + " count: " + std::to_string(packs - wavePackNumber_));
    mobPacks_.assign(mobsWave_->packsGroup.begin() + wavePackNumber_, mobsWave_->packsGroup.end());
    if (wavesCoroutine_) StopCoroutine(wavesCoroutine_);
    wavesCoroutine_ = StartCoroutine(ContinueSpawnWaves());
  }
}

}  // namespace mobs
