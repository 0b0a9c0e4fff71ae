/*
 * Runs a wave from its trigger to its last mob. TrySpawnWaves needs a living hero in range; it
 * then deals with the elite or miniboss, fills mobPacks_ and starts the wave's routine. RunPacks
 * takes packs from the front and gives each its own SpawnMobs routine without waiting for it, so
 * packs can overlap. Each start is announced through SetPackNumber, which lets a new master go on
 * with ContinueSpawnWaves. The loops end when this client stops being master.
 */
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/HealSpawnData.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobs/UnfairRandom.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"

namespace mobs {

namespace {
// The newbie rate needs both a newbie and health at or below hpVal; a hero without PlayerHealth
// gets the ordinary rate.
float HealChanceFor(const engine::GameObject& hero) {
  const core::HealSpawnData& heal = RoomMobsManager::Get().healSpawnData();
  const auto* health = hero.GetComponent<player::PlayerHealth>();
  const bool weakNewbie = health && health->IsNewbie() && health->GetCurHealthPercent() <= heal.hpVal;
  return weakNewbie ? heal.newbieHealDropRate : heal.healDropRate;
}
}  // namespace

// The first hero in the list who passes the checks starts the wave, and his state alone sets the
// heal chance. False means that nothing was started.
bool MobSpawnerArea::TrySpawnWaves() {
  engine::Log::Info("TrySpawnWaves: " + gameObject().name());
  const std::vector<engine::GameObject*> heroes = run::GameManager::Get().GetAllPlayersCloneList();
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    engine::GameObject* hero = heroes[i];
    const engine::Vector3 d = hero->transform().position() - transform().position();
    // Squares are compared, which saves the root. At a check distance of 20, a hero offset by 12
    // and 16 on two axes gives 400 against 400 and still counts as in range.
    if (d.x * d.x + d.y * d.y + d.z * d.z > playerCheckDistance_ * playerCheckDistance_) {
      engine::Log::Info("Player " + std::to_string(i) + " is not in range");
      continue;
    }
    const player::Health* health = player::Health::GetHealth(hero);
    if (!health || health->isDead()) {
      engine::Log::Info("Player " + std::to_string(i) + " is dead or null");
      continue;
    }
    if (!mobsWave_) {
      engine::Log::Error("cant spawn elite: mobsWave == null || mobsWave.packsGroup == null");
      continue;
    }
    if (mobsWave_->packsGroup.empty() || mobsWave_->packsGroup.front().pack.empty()) {
      engine::Log::Error(
          "cant spawn elite: mobsWave.packsGroup.Count == 0 || mobsWave.packsGroup[0].pack == null || "
          "mobsWave.packsGroup[0].pack.Count == 0");
      continue;
    }
    SpawnElitesOrMinibosses(mobsWave_->packsGroup.front().pack.front().level);
    canSpawnWaves_ = false;
    // A copy, because RunPacks erases packs as it starts them, while mobsWave_ must stay whole for
    // the next wave and for TakeOver, which indexes into it.
    mobPacks_ = mobsWave_->packsGroup;
    // Two routines must not draw from the same mobPacks_.
    if (wavesCoroutine_) StopCoroutine(wavesCoroutine_);
    wavesCoroutine_ = StartCoroutine(StartSpawnWaves(HealChanceFor(*hero)));
    return true;
  }
  return false;
}

void MobSpawnerArea::SpawnElitesOrMinibosses(int level) {
  const int key = KeyNumber();
  // Counts waves, not seconds. With a cooldown of 2, a spawn stores 2, the next wave lowers it to
  // 1 and the one after spawns again, so every second wave brings the mob. The count lives in the
  // room properties, where a new master finds it.
  const auto step = [&](const std::string& templateName, const char* prefix, int cooldown) {
    const std::string cdKey = prefix + std::to_string(key);
    const int cd = ReadIntProperty(cdKey);
    if (cd > 1) {
      WriteProperty(cdKey, std::int32_t{cd - 1});
      return;
    }
    AddNewMob(templateName, level);
    WriteProperty(cdKey, std::int32_t{cooldown});
  };
  if (!eliteMob_.empty()) {
    step(eliteMob_, curEliteCdKey, elitCD_);
  } else if (!miniboss_.empty()) {
    // An area with an elite set never gets as far as its miniboss.
    step(miniboss_, curMinibossCdKey, minibossCD_);
  }
}

engine::Routine MobSpawnerArea::StartSpawnWaves(float healChance) {
  engine::Log::Info("StartSpawnWaves: " + gameObject().name());
  mobNumberForHeal_ = -1;
  int total = 0;
  if (realtime::RealtimeClient::Get().isMasterClient()) {
    for (const MobPacks& pack : mobPacks_) {
      for (const MobGroup& group : pack.pack) total += group.count;
    }
  }
  // Counted from the wave's first mob, so that a draw of 0 marks that first mob.
  if (total > 0 && UnfairRandom::Rand(healChance, "HealRune")) {
    // With 3 mobs counted so far, a draw of 0 gives 4, the wave's first mob, and a draw of 5 gives
    // 9.
    mobNumberForHeal_ = spawnedCount_ + engine::Random::Range(0, total) + 1;
  }
  co_await RunPacks(0);
}

engine::Routine MobSpawnerArea::ContinueSpawnWaves() {
  engine::Log::Info("ContinueSpawnWaves: " + gameObject().name());
  mobNumberForHeal_ = -1;
  UnfairRandom::Rand(0.0f, "HealRune");
  // Numbering goes on from the packs already started: after 2, the next announcement says 3.
  // Passing 0 would make a later takeover repeat packs.
  co_await RunPacks(wavePackNumber_);
}

engine::Routine MobSpawnerArea::RunPacks(int packNumber) {
  auto& client = realtime::RealtimeClient::Get();
  bool first = true;
  while (!mobPacks_.empty() && client.isMasterClient()) {
    // The first pack starts without delay, also when a wave is resumed; each later one first waits
    // its own spawnTime.
    if (!first) co_await engine::WaitForSeconds{mobPacks_.front().spawnTime};
    // The role may have changed and the queue may have been emptied during the wait, so both are
    // tested again before front() is used.
    if (!client.isMasterClient()) break;
    first = false;
    if (mobPacks_.empty()) {
      engine::Log::Error("AOE Exception");
      break;
    }
    StartCoroutine(SpawnMobs(mobPacks_.front()));
    ++packNumber;
    if (auto* view = GetComponent<realtime::NetworkView>()) {
      // The count travels as one byte, so a wave has to stay within 255 packs.
      view->RPC<&MobSpawnerArea::SetPackNumber>(realtime::RpcTarget::All, static_cast<std::uint8_t>(packNumber));
    }
    mobPacks_.erase(mobPacks_.begin());
  }
  wavesCoroutine_ = {};
}

// Takes the pack by value: RunPacks erases the original right after starting this routine, which
// goes on reading its groups across waits.
engine::Routine MobSpawnerArea::SpawnMobs(MobPacks pack) {
  engine::Log::Info("Spawn mobs pack in: " + gameObject().name());
  // Counted until the wait after the last mob is over, so HasQueuedPacks stays true between two
  // mobs of a pack even when mobPacks_ is empty.
  ++waveSpawningCoroutines_;
  auto& client = realtime::RealtimeClient::Get();
  for (const MobGroup& group : pack.pack) {
    for (int n = 0; n < group.count && client.isMasterClient(); ++n) {
      // Read again for each mob, since heroes move during the waits. When no free point is found,
      // the mob appears at the area's centre.
      const std::vector<engine::GameObject*> near = LivingHeroesNear(transform().position(), waveRadius_, true);
      const engine::Vector3 position = GetPositionInRadius(transform().position(), waveRadius_, near)
                                           .value_or(transform().position());
      engine::GameObject* go =
          SpawnMob(group.prefab, group.config, position, engine::Quat::identity(), group.level, true);
      if (MobController* mob = go ? MobController::GetMobController(go) : nullptr) {
        // Every hero within the wave radius draws the new mob into combat at once; with none
        // there, the mob is left as it spawned.
        for (engine::GameObject* hero : near) {
          mob->SetIsInCombat(true);
          if (auto* agro = go->GetComponent<AgroController>()) agro->AddAgro(hero, 100);
        }
      }
      co_await engine::WaitForSeconds{group.spawnTime};
    }
  }
  // Also reached when the master role is lost midway, as that ends the loops rather than the
  // routine.
  --waveSpawningCoroutines_;
  // A wave cleared while this routine still waited after its last mob has no death left to rest it.
  if (client.isMasterClient() && !HasQueuedPacks()) ResetIfCleared();
}

// Runs on every client, so whichever becomes master next knows where TakeOver should resume.
void MobSpawnerArea::SetPackNumber(std::uint8_t number) {
  wavePackNumber_ = number;
}

}  // namespace mobs
