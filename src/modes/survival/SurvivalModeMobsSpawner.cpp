/*
 * Runs the level from the first finished jinn talk to the win. SpawnWaves counts each wave down
 * and calls SpawnWave, which starts one SpawnPacks coroutine per group; these start SpawnMobs, and
 * every mob is made in SpawnMob. The coroutines overlap and share mobsCountInWave_, the number of
 * mobs announced but not yet made. It must be raised before a mob is due and lowered once per
 * attempt, because FieldClear relies on it to shorten countdowns, bring the jinn and let
 * WaitAndSendWin finish.
 */
#include "src/modes/survival/SurvivalModeMobsSpawner.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/mobs/FeaturesController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/survival/SurvivalModeEvents.h"
#include "src/modes/survival/SurvivalModeLevelController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/run/LocalHero.h"
#include "src/ui/JihnInteractEvents.h"

namespace modes {

namespace {

template <class Event, class... Args>
void Publish(const Args&... args) {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish(args...);
}

void PlaySound(const char* name) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(name);
}

// A hero without a health component counts as alive, so spawning is not held up by its absence.
bool HeroDead() {
  const player::PlayerHealth* health = player::PlayerHealth::GetCurrentPlayerHealth();
  return health && health->isDead();
}

// Without a level controller nothing is lost.
int LevelHealth() {
  const SurvivalModeLevelController* level = SurvivalModeLevelController::Get();
  return level ? level->health() : 1;
}

// The extra-life offer is open: the level health is spent and the hero lies dead.
bool LevelHeld() { return LevelHealth() < 1 && HeroDead(); }

}  // namespace

SurvivalModeMobsSpawner* SurvivalModeMobsSpawner::Get() { return engine::Singleton<SurvivalModeMobsSpawner>::Get(); }

void SurvivalModeMobsSpawner::Awake() {
  engine::Singleton<SurvivalModeMobsSpawner>::Remembered() = this;
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  view->set_synchronizePosition(false);
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view_ = view;
  deathHandler_ = mobs::RoomMobsManager::onMobDie().Subscribe(
      [this](player::MobHealth* mob, std::int32_t killerViewId) { OnMobDie(mob, killerViewId); });
  subs_.Add<ui::OnJihnInteractEndEvent>(this, &SurvivalModeMobsSpawner::OnJihnInteractEnd);
}

void SurvivalModeMobsSpawner::OnDestroy() {
  subs_.Clear();
  // The handler captures this and sits in a static event, so it has to be removed before the
  // spawner is gone.
  mobs::RoomMobsManager::onMobDie().Unsubscribe(deathHandler_);
}

void SurvivalModeMobsSpawner::OnMobDie(player::MobHealth*, std::int32_t) { ++mobsKilled_; }

// The first talk (the girl's perks) starts the waves; a later one lets the jinn's wave go on.
void SurvivalModeMobsSpawner::OnJihnInteractEnd(const int&) {
  if (jinnsInteractNumbers_ > 0) {
    isJinnActive_ = false;
    return;
  }
  jinnsInteractNumbers_ = 1;
  const SurvivalModeController* survival = SurvivalModeController::Get();
  // Without a controller these lists stay empty, and SpawnWaves then finds no waves and ends the
  // run.
  if (survival) {
    elites_ = survival->GetElites();
    miniBosses_ = survival->GetMiniBosses();
    eliteWaves_ = survival->GetElitesWaves();
    minibossesWaves_ = survival->GetMiniBossesWaves();
    jinnWaveNumber_ = survival->survivalModeData().jinnAfterWave;
  }
  StartCoroutine(SpawnWaves());
}

bool SurvivalModeMobsSpawner::FieldClear() const {
  // Both tests are needed. With no mob alive but a pack due in 5 seconds, the count is still above
  // 0 and the field is not clear.
  return mobsCountInWave_ == 0 && mobs::RoomMobsManager::Get().GetNotDeadMobsHealths().empty();
}

engine::Routine SurvivalModeMobsSpawner::SpawnWaves() {
  const SurvivalModeController* survival = SurvivalModeController::Get();
  wavesList_ = survival ? survival->GetMobsWavesListSurvival() : std::vector<dungeon::MobsDataExpedition>{};
  const events::SurvivalModeEventData* event = survival ? survival->currentEvent() : nullptr;
  const std::size_t entries = event ? event->mobsWaves.size() : 0;
  if (wavesList_.size() != entries) {
    engine::Log::Warning("SurvivalModeMobsSpawner: " + std::to_string(wavesList_.size()) + " waves against " +
                         std::to_string(entries) + " wave entries; the shorter list is played");
  }
  // The shorter length keeps w valid in both lists: 12 against 10 plays 10. A missing controller
  // gives 0 here, so survival is never null in the loop below.
  const int count = static_cast<int>(std::min(wavesList_.size(), entries));
  if (count == 0) {
    // A level without waves would stand for ever or be won for nothing.
    engine::Log::Error("SurvivalModeMobsSpawner: the level has no waves; the run ends");
    Publish<SurvivalModeWaveTimerUpdateEvent>(-1);
    run::GameManager::Get().GameOver(false);
    co_return;
  }
  for (int w = 0; w < count; ++w) {
    wavespawnDelay_ = static_cast<float>(survival->GetWaveSpawnDelay(w));
    // One pass per second. From 30 with the field clear at the second check, the published values
    // run 30, 29, 10, 9 and so on to 1; at 0 the loop ends and the wave comes. Mobs still alive do
    // not stop the countdown.
    while (wavespawnDelay_ > 0.0f) {
      Publish<SurvivalModeWaveTimerUpdateEvent>(static_cast<int>(wavespawnDelay_));
      co_await engine::WaitForSeconds{1.0f};
      // Neither lowers the delay nor looks at the field, so the same number is published again
      // until the extra life is taken.
      if (LevelHeld()) continue;
      if (!FieldClear()) {
        wavespawnDelay_ -= 1.0f;
        continue;
      }
      // w counts from 0, so a jinnWaveNumber_ of 3 brings the jinn in the countdown to the fourth
      // wave, with three behind. The flag limits this to once per level.
      if (!isJinnSpawned_ && w == jinnWaveNumber_) {
        isJinnSpawned_ = true;
        // Set before SpawnJinn, which clears it again when no jinn appears; the other way round
        // the wait below would never end.
        isJinnActive_ = true;
        SpawnJinn();
        while (isJinnActive_) co_await engine::NextFrame{};
      }
      // Once cut to 10 the delay no longer passes this test, so the cut and its sound happen at
      // most once per countdown.
      if (wavespawnDelay_ > kClearCountdown) {
        wavespawnDelay_ = kClearCountdown;
        StartCoroutine(EndWaveSound());
      } else {
        wavespawnDelay_ -= 1.0f;
      }
    }
    // The waves before this one count as passed. In a level of five it reaches 4 here, and
    // WaitAndSendWin adds the last.
    wavesPassed_ = w;
    Publish<SurvivalModeSpawnWaveEvent>(w + 1);
    co_await engine::WaitForSeconds{kSpawnWaveDelay};
    SpawnWave(w);
    co_await engine::NextFrame{};
  }
  Publish<SurvivalModeWaveTimerUpdateEvent>(-1);
  StartCoroutine(WaitAndSendWin());
}

void SurvivalModeMobsSpawner::SpawnWave(int wave) {
  const SurvivalModeController* survival = SurvivalModeController::Get();
  mobsLevel_ = survival ? survival->GetMobsLevel(wave) : 0;
  const dungeon::MobsDataExpedition& mobs = wavesList_[static_cast<std::size_t>(wave)];
  // The whole wave is counted before any of its coroutines starts, so pauses between packs don't
  // look like a clear field. Negative counts add nothing, matching SpawnMobs, whose loop makes no
  // mob for them.
  for (const dungeon::MobWaveExpedition& group : mobs.waves) {
    for (const dungeon::MobGroupExpedition& pack : group.group) {
      for (const dungeon::MobPackExpedition& mob : pack.pack) mobsCountInWave_ += std::max(mob.count, 0);
    }
  }
  for (const dungeon::MobWaveExpedition& group : mobs.waves) StartCoroutine(SpawnPacks(group.group));
  const int heroLevel = run::GameManager::Get().GetCurrentPlayerLevel();
  // These lists hold wave indexes from 0. An index listed twice brings two elites, and they take
  // the hero's level instead of mobsLevel_.
  for (const int at : eliteWaves_) {
    if (at == wave) SpawnSpecial(elites_, heroLevel);
  }
  for (const int at : minibossesWaves_) {
    if (at == wave) SpawnSpecial(miniBosses_, heroLevel);
  }
}

// A random one of those not used yet; nothing once all are.
void SurvivalModeMobsSpawner::SpawnSpecial(std::vector<TimeModeElite>& from, int level) {
  if (from.empty()) return;
  // Relies on Range leaving out its upper bound, as an index equal to the size would be out of
  // range.
  const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())));
  // Copied, since the erase below would invalidate a reference into the vector.
  const TimeModeElite elite = from[index];
  from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
  // Counted in like the wave's own mobs: taking it off the count would clear the field while
  // mobs of the wave are still to come.
  ++mobsCountInWave_;
  SpawnMob(elite.mob, elite.config.ConvertToMobSpawnConfig(), GetPositionInArea(), engine::Quaternion(1, 0, 0, 0), level);
}

// Each pack's delay counts from the start of the one before, and only while the level is in play.
engine::Routine SurvivalModeMobsSpawner::SpawnPacks(std::vector<dungeon::MobGroupExpedition> packs) {
  for (const dungeon::MobGroupExpedition& pack : packs) {
    float left = pack.spawnTime;
    while (left > 0.0f) {
      co_await engine::NextFrame{};
      if (LevelHealth() > 0 && !HeroDead()) left -= engine::Time::deltaTime();
    }
    // Not awaited, so packs overlap: delays of 2 and 3 seconds start them at 2 and 5, even if the
    // first is still spawning.
    StartCoroutine(SpawnMobs(pack));
  }
}

// The pack is a copy because SpawnPacks, whose list it comes from, can finish while this still
// waits between mobs.
engine::Routine SurvivalModeMobsSpawner::SpawnMobs(dungeon::MobGroupExpedition pack) {
  for (const dungeon::MobPackExpedition& group : pack.pack) {
    for (int i = 0; i < group.count; ++i) {
      while (LevelHealth() < 1 || HeroDead()) co_await engine::NextFrame{};
      SpawnMob(group.prefab, group.config.ConvertToMobSpawnConfig(), GetPositionInArea(), engine::Quaternion(1, 0, 0, 0),
               mobsLevel_);
      co_await engine::WaitForSeconds{group.spawnTime};
    }
  }
}

engine::GameObject* SurvivalModeMobsSpawner::SpawnMob(const std::string& templateName,
                                                      const std::optional<core::MobSpawnConfig>& config,
                                                      engine::Vector3 position, engine::Quaternion rotation, int level) {
  // Counted off even when it fails, so a bad template cannot hold the level for ever.
  mobsCountInWave_ = std::max(mobsCountInWave_ - 1, 0);
  std::vector<std::int32_t> stats;
  // Without a config the stats stay empty; otherwise the four values go out in this fixed order.
  if (config) stats = {config->damage, config->damageAdd, config->health, config->healthAdd};
  const std::int32_t viewId = view_ ? view_->viewID() : std::int32_t{-1};
  // The level travels as one byte, so it is clamped first: 300 becomes 255 and -1 becomes 0
  // instead of wrapping round.
  engine::GameObject* mob = realtime::RealtimeClient::Get().InstantiateSceneObject(
      templateName, position, rotation, {viewId, static_cast<std::uint8_t>(std::clamp(level, 0, 255)), std::move(stats)});
  mobs::MobController* controller = mob ? mobs::MobController::GetMobController(mob) : nullptr;
  if (!controller) {
    engine::Log::Error("SurvivalModeMobsSpawner: no mob \"" + templateName + "\" could be created");
    return nullptr;
  }
  // Caps the base speed and never raises it; the full value is then recomputed from the new base.
  if (player::PlayerParams* params = player::PlayerParams::GetPlayerParams(mob); params && params->speed.baseValue > kMaxMobSpeed) {
    params->speed.baseValue = kMaxMobSpeed;
    params->speed.UpdateFullVal();
  }
  // Replaced at each elite or mini-boss, so it holds the features of the latest one.
  if (controller->type() != mobs::MobType::common) elitesFeaturesNumbers_ = mobs::FeaturesController::GetRandomFeatures(controller->type());
  controller->SetMobPrefab(templateName);
  controller->EnableBehavior();
  return mob;
}

engine::Vector3 SurvivalModeMobsSpawner::GetPositionInArea() const {
  // The spawner stands at the centre: with the default 20 by 6, x varies by up to 10 and z by up
  // to 3 either way, while y stays.
  const engine::Vector3 at = transform().position();
  return {engine::Random::Range(at.x - spawnAreaWidth_ / 2, at.x + spawnAreaWidth_ / 2), at.y,
          engine::Random::Range(at.z - spawnAreaHeight_ / 2, at.z + spawnAreaHeight_ / 2)};
}

void SurvivalModeMobsSpawner::SpawnJinn() {
  const engine::GameObject* hero = run::LocalHero();
  if (!dungeon::LevelJinns::AppearBeside(hero ? hero->transform().position() : transform().position(), kJinnId,
                                         "SurvivalModeMobsSpawner")) {
    isJinnActive_ = false;  // no jinn to wait for
  }
}

engine::Routine SurvivalModeMobsSpawner::EndWaveSound() {
  co_await engine::WaitForSeconds{kEndWaveSoundDelay};
  PlaySound("survivalEndWave");
}

engine::Routine SurvivalModeMobsSpawner::WaitAndSendWin() {
  while (!FieldClear()) co_await engine::WaitForSeconds{1.0f};
  ++wavesPassed_;
  Publish<SurvivalModeWinEvent>();
  run::GameManager::Get().Win();
  PlaySound("survivalWin");
}

}  // namespace modes
