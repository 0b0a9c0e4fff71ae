#include "src/mobs/MobSpawner.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/Trigger.h"
#include "src/player/health/Health.h"

namespace mobs {

MobSpawner* MobSpawner::Get() { return engine::Singleton<MobSpawner>::Get(); }

void MobSpawner::SetTriggers(dungeon::Trigger* startTrigger, dungeon::Trigger* runTriggerWhenEnd) {
  startTrigger_ = startTrigger;
  runTriggerWhenEnd_ = runTriggerWhenEnd;
}

void MobSpawner::Start() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (dungeon::Trigger* trigger = startTrigger_.get()) {
    trigger->Subscribe(this, &MobSpawner::StartByTrigger);
  } else {
    StartWaves();
  }
}

void MobSpawner::OnDestroy() {
  if (dungeon::Trigger* trigger = startTrigger_.get()) trigger->Unsubscribe(this, &MobSpawner::StartByTrigger);
  for (WaveMob& mob : currentWaveMobs_) {
    if (mob.health) mob.health->onDie.Unsubscribe(mob.handler);
  }
  currentWaveMobs_.clear();
}

void MobSpawner::StartByTrigger(std::int32_t) { StartWaves(); }

void MobSpawner::StartWaves() {
  // A wave cleared while it still spawns goes on by itself once it has spawned.
  if (!spawning_) StartCoroutine(SpawnWaves());
}

engine::Routine MobSpawner::SpawnWaves() {
  spawning_ = true;
  auto& client = realtime::RealtimeClient::Get();
  do {
    while (currWawe_ < static_cast<int>(waves_.size()) && !waves_[static_cast<std::size_t>(currWawe_)].isActive) ++currWawe_;
    if (currWawe_ >= static_cast<int>(waves_.size())) {
      spawning_ = false;
      if (dungeon::Trigger* trigger = runTriggerWhenEnd_.get()) trigger->Run(0);
      co_return;
    }
    const int index = currWawe_;
    const MobWave wave = waves_[static_cast<std::size_t>(index)];
    for (const MobPack& pack : wave.packs) {
      co_await engine::WaitForSeconds{pack.spawnTime};
      const engine::GameObject* point = pack.spawnPoint.empty() ? nullptr : engine::GameObject::Find(pack.spawnPoint);
      if (!pack.spawnPoint.empty() && !point) {
        engine::Log::Error("MobSpawner: no spawn point \"" + pack.spawnPoint + "\"; the pack stands at the spawner");
      }
      const engine::Transform& place = point ? point->transform() : transform();
      for (const MobGroup& group : pack.groups) {
        for (int n = 0; n < group.count; ++n) {
          const engine::Vector3 offset(engine::Random::Range(-3.0f, 3.0f), 0.0f, engine::Random::Range(-3.0f, 3.0f));
          engine::GameObject* mob = client.InstantiateSceneObject(group.prefab, place.position() + offset, place.rotation());
          if (player::Health* health = mob ? player::Health::GetHealth(mob) : nullptr) {
            const std::uint64_t handler =
                health->onDie.Subscribe([this](player::Health* dead, engine::Vector3) { OnMobDie(dead); });
            currentWaveMobs_.push_back({engine::Ref<player::Health>(health), handler});
          } else {
            engine::Log::Error("MobSpawner: no mob \"" + group.prefab + "\" could be created");
          }
          co_await engine::WaitForSeconds{0.2f};
        }
      }
    }
    currWawe_ = index + 1;
  } while (currentWaveMobs_.empty());
  spawning_ = false;
}

void MobSpawner::OnMobDie(player::Health* health) {
  const auto found = std::find_if(currentWaveMobs_.begin(), currentWaveMobs_.end(),
                                  [&](const WaveMob& mob) { return mob.health.get() == health; });
  if (found == currentWaveMobs_.end()) {
    engine::Log::Warning("currentWaveMobs dont contain this mob");
  } else {
    health->onDie.Unsubscribe(found->handler);
    currentWaveMobs_.erase(found);
  }
  if (currentWaveMobs_.empty()) StartWaves();
}

}  // namespace mobs
