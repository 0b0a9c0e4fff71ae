/*
 * Runs the wave phase in answer to events: once all are ready, WaveRoutine starts a PackRoutine
 * for each pack, and these call Spawn, which makes mobs on the master alone. The counter
 * mobsCountInWave_ links them: a wave adds its packs to it up front and each tracked death takes
 * one off. The seed, the spawn flag and the next wave's index are kept in room properties, from
 * which OnMasterChanged resumes on another client. When the time is over the routines stop, the
 * master kills what is left, and the end is announced after a delay.
 */
#include "src/eventmodes/LastStandMobSpawner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Value.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "realtime/RoomPlayer.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/IListExtensions.h"
#include "src/eventmodes/LastStandEvents.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/modes/PointsEvents.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/run/LocalHero.h"
#include "src/run/GameManager.h"

namespace eventmodes {

namespace {

constexpr const char* kSeedKey = "seed";
constexpr const char* kCanSpawnKey = "canSpawnMobs";
constexpr const char* kWaveNumberKey = "waveNumber";

const engine::Value* RoomValue(const char* key) {
  return realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), engine::Value(key));
}

// A missing key and a value of another type both read as 0, which WaveRoutine takes as shuffle
// seed 0 or as the first wave.
int RoomInt(const char* key) {
  const engine::Value* value = RoomValue(key);
  const std::int32_t* number = value ? value->as<std::int32_t>() : nullptr;
  return number ? *number : 0;
}

void SetRoomValue(const char* key, engine::Value value) {
  realtime::RealtimeClient::Get().SetRoomProperties({{engine::Value(key), std::move(value)}});
}

}  // namespace

LastStandMobSpawner* LastStandMobSpawner::Get() { return engine::Singleton<LastStandMobSpawner>::Get(); }

void LastStandMobSpawner::Awake() {
  engine::Singleton<LastStandMobSpawner>::Remembered() = this;
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  view->set_synchronizePosition(false);
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view_ = view;
  // This handler is not held by subs_, so OnDestroy has to remove it by its id; the lambda keeps a
  // bare pointer to this component.
  deathHandler_ = mobs::RoomMobsManager::onMobDie().Subscribe(
      [this](player::MobHealth* mob, std::int32_t killerViewId) { OnMobDie(mob, killerViewId); });
  subs_.Add<OnAllPlayersReadyEvent>(this, &LastStandMobSpawner::OnAllPlayersReady);
  subs_.Add<modes::OnTimeOverEvent>(this, &LastStandMobSpawner::OnTimeOver);
  subs_.Add<net::MasterChangedEvent>(this, &LastStandMobSpawner::OnMasterChanged);
  // Stored as std::int32_t because RoomInt accepts no other type and would read the seed as 0.
  if (realtime::RealtimeClient::Get().isMasterClient()) SetRoomValue(kSeedKey, std::int32_t{engine::Random::Range(0, 255)});
}

void LastStandMobSpawner::OnDestroy() {
  subs_.Clear();
  mobs::RoomMobsManager::onMobDie().Unsubscribe(deathHandler_);
}

// --- the wave phase ---

void LastStandMobSpawner::OnAllPlayersReady() {
  canSpawnMobs_ = true;
  if (realtime::RealtimeClient::Get().isMasterClient()) SetRoomValue(kCanSpawnKey, true);
  mobs_.clear();
  // An earlier wave loop has to end first, or two loops would raise the same counter.
  StopRoutines();
  waveRoutine_ = StartCoroutine(WaveRoutine());
}

engine::Routine LastStandMobSpawner::WaveRoutine() {
  const modes::SurvivalModeController* survival = modes::SurvivalModeController::Get();
  // The list is fetched anew before each shuffle. Shuffling an already shuffled list with the same
  // seed would give another order, and the wave index kept in the room would then point at a
  // different wave.
  waves_ = survival ? survival->mobsWaves() : std::vector<LastStandMobsWave>{};
  core::IListExtensions::Shuffle(waves_, RoomInt(kSeedKey));
  const int count = static_cast<int>(waves_.size());
  if (count == 0) {
    engine::Log::Error("LastStandMobSpawner: the last stand has no waves; nothing is spawned");
    co_return;
  }
  // The room holds the index of the wave to start next, not of the one running. With 5 waves,
  // starting index 1 stores 2, so a new master goes on at 2; starting index 4 stores 5, which is
  // outside the list and is turned back to 0 below.
  int saved = RoomInt(kWaveNumberKey);
  if (saved < 0 || saved >= count) {
    engine::Log::Warning("LastStandMobSpawner: the room's wave " + std::to_string(saved) + " is not among the " +
                       std::to_string(count) + " waves; the list starts again at the first");
    saved = 0;
  }
  while (true) {
    for (int index = saved; index < count; ++index) {
      if (index == 0) {
        co_await engine::WaitForSeconds{kFirstWaveDelay};
      } else {
        while (mobsCountInWave_ > 0) co_await engine::WaitForSeconds{1.0f};
        // The counter is polled once a second, and then 2 + 5 = 7 seconds pass, so the wave starts
        // roughly 7 to 8 seconds after the last death.
        co_await engine::WaitForSeconds{kAfterWaveDelay};
        co_await engine::WaitForSeconds{kNextWaveDelay};
      }
      const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
      // Read again for each wave, so its mobs get the player's level at that moment; without a
      // GameManager it is 1.
      mobsLevel_ = director ? director->GetCurrentPlayerLevel() : 1;
      const LastStandMobsWave& wave = waves_[static_cast<std::size_t>(index)];
      // The whole wave is counted before its first pack starts: packs of 3 and 4 add 7 at once.
      // Counting mob by mob would let a quick kill bring the counter to zero while others are
      // still to come. A negative count adds nothing, just as PackRoutine spawns nothing for it.
      for (const LastStandMobsPack& pack : wave.packs) mobsCountInWave_ += std::max(pack.count, 0);
      for (const LastStandMobsPack& pack : wave.packs) packRoutine_ = StartCoroutine(PackRoutine(pack.mobPrefab, pack.count));
      SetRoomValue(kWaveNumberKey, std::int32_t{index + 1});
      co_await engine::NextFrame{};
    }
  }
}

// One mob a second; after the time is over the rest of the pack spawns nothing.
engine::Routine LastStandMobSpawner::PackRoutine(std::string templateName, int count) {
  // The routine owns its copy of the name; a reference into waves_ would dangle once WaveRoutine
  // fills that list again.
  for (int i = 0; i < count; ++i) {
    const engine::Vector3 at = SpawnPosition();
    // The flag is tested for each mob because StopRoutines reaches only the pack started last;
    // packs started before it run on to their end.
    if (canSpawnMobs_) Spawn(templateName, std::nullopt, at, engine::Quaternion(1, 0, 0, 0), mobsLevel_);
    co_await engine::WaitForSeconds{1.0f};
  }
}

// Tries random points on a circle of 20 units around the local hero, or around the spawner when
// there is none, and takes the first with navigation mesh within 5 units. A heading of 90 degrees
// gives a point 20 units along x. After 360 misses the spawner's own position is returned without
// a mesh check.
engine::Vector3 LastStandMobSpawner::SpawnPosition() const {
  const engine::GameObject* hero = run::LocalHero();
  const engine::Vector3 around = hero ? hero->transform().position() : transform().position();
  for (int i = 0; i < kPositionTries; ++i) {
    const float heading = engine::Random::Range(0.0f, 360.0f) * 3.14159265f / 180.0f;
    const engine::Vector3 candidate = around + engine::Vector3(std::sin(heading), 0, std::cos(heading)) * kSpawnDistance;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(candidate, hit, kSampleDistance, 1)) return hit.position;
  }
  engine::Log::Error("Cant get position for spawn mob");
  return transform().position();
}

engine::GameObject* LastStandMobSpawner::SpawnAdditionalMob(const std::string& templateName,
                                                            const std::optional<core::MobSpawnConfig>& config,
                                                            engine::Vector3 position, engine::Quaternion rotation, int level) {
  if (!canSpawnMobs_) return nullptr;
  engine::GameObject* mob = Spawn(templateName, config, position, rotation, level);
  // This mob is not in the count its wave made beforehand, so it is added here, and only if it was
  // really created.
  if (mob) ++mobsCountInWave_;
  return mob;
}

// Tracked only once made: a client that is no longer the master makes nothing.
engine::GameObject* LastStandMobSpawner::Spawn(const std::string& templateName, const std::optional<core::MobSpawnConfig>& config,
                                               engine::Vector3 position, engine::Quaternion rotation, int level) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) return nullptr;
  std::vector<std::int32_t> stats;
  // The four numbers travel without names, so their order is part of the message; without a config
  // the list goes out empty.
  if (config) stats = {config->damage, config->damageAdd, config->health, config->healthAdd};
  const std::int32_t viewId = view_ ? view_->viewID() : std::int32_t{-1};
  // The level is sent as one byte, so it is clamped rather than left to wrap: 300 goes out as 255,
  // not 44.
  engine::GameObject* mob = client.InstantiateSceneObject(
      templateName, position, rotation, {viewId, static_cast<std::uint8_t>(std::clamp(level, 0, 255)), std::move(stats)});
  mobs::MobController* controller = mob ? mobs::MobController::GetMobController(mob) : nullptr;
  player::MobHealth* health = mob ? mob->GetComponent<player::MobHealth>() : nullptr;
  if (!controller || !health) {
    engine::Log::Error("LastStandMobSpawner: no mob \"" + templateName + "\" could be created");
    return nullptr;
  }
  controller->SetMobPrefab(templateName);
  controller->EnableBehavior();
  controller->SetSpawned();
  Track(*health);
  return mob;
}

void LastStandMobSpawner::Track(player::MobHealth& mob) { mobs_.emplace_back(&mob); }

// Only the deaths of mobs this client tracks: the master's.
void LastStandMobSpawner::OnMobDie(player::MobHealth* mob, std::int32_t) {
  const auto it = std::find_if(mobs_.begin(), mobs_.end(), [mob](const engine::Ref<player::MobHealth>& m) { return m.get() == mob; });
  if (it == mobs_.end()) return;
  // Erased before the event goes out, so a second report of the same death finds nothing and is
  // not counted again.
  mobs_.erase(it);
  mobsCountInWave_ = std::max(mobsCountInWave_ - 1, 0);
  core::GlobalEventManager::Get().GetEvent<modes::OnGameEventMobKilledEvent>().Publish();
}

void LastStandMobSpawner::StopRoutines() {
  if (waveRoutine_) StopCoroutine(waveRoutine_);
  if (packRoutine_) StopCoroutine(packRoutine_);
  waveRoutine_ = {};
  packRoutine_ = {};
}

// --- the end and the hand-over ---

// What is left of the wave goes without points: it is no longer tracked when it dies.
void LastStandMobSpawner::OnTimeOver() {
  canSpawnMobs_ = false;
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  StopRoutines();
  if (client.isMasterClient()) {
    SetRoomValue(kCanSpawnKey, false);
    std::vector<engine::Ref<player::MobHealth>> left;
    // The loop walks a local list because a death reported from inside KillMob would reach
    // OnMobDie, which erases from mobs_ and would invalidate the iteration.
    left.swap(mobs_);
    for (const engine::Ref<player::MobHealth>& mob : left) {
      if (mob) mob->KillMob(engine::Vector3(0));
    }
    mobsCountInWave_ = 0;
  }
  // The handle is not kept, so a StopRoutines during the delay, such as on a change of master,
  // does not cancel the announcement.
  StartCoroutine(AnnounceEnd());
}

engine::Routine LastStandMobSpawner::AnnounceEnd() {
  co_await engine::WaitForSeconds{kEndDelay};
  core::GlobalEventManager::Get().GetEvent<OnLastStandMobsSpawnEndEvent>().Publish();
}

void LastStandMobSpawner::OnMasterChanged(const realtime::RoomPlayer&) {
  StopRoutines();
  // The room's flag replaces the local one when it is present, and a value that is not a bool
  // counts as false; without the key the local flag stands.
  if (const engine::Value* room = RoomValue(kCanSpawnKey)) {
    const bool* on = room->as<bool>();
    canSpawnMobs_ = on && *on;
  }
  if (!canSpawnMobs_) return;
  mobs_.clear();
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetNotDeadMobsHealths()) Track(*mob);
  // The counter is rebuilt from the mobs still alive: with 4 left it becomes 4, and a wave at an
  // index above 0 waits for those 4 deaths.
  mobsCountInWave_ = static_cast<int>(mobs_.size());
  waveRoutine_ = StartCoroutine(WaveRoutine());
}

}  // namespace eventmodes
