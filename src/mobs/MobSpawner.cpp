/*
 * Runs an ordered list of waves: a coroutine spawns the packs of the current wave, a death handler
 * on each created mob shrinks the tracked list, and the death that empties it starts the coroutine
 * again. The wave index, the list of tracked mobs and the spawning flag tie these steps together.
 * The index travels in the network stream while the tracked mobs stay local, so a client that
 * takes over must be handed the living ones. Waves and triggers have to be in place before Start,
 * which either listens to the start trigger or begins at once.
 */
#include "src/mobs/MobSpawner.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkStream.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/dungeon/Trigger.h"
#include "src/player/health/Health.h"

namespace mobs {

namespace {
// A pack scatters up to this far about its point; the points stand that far inside the walls.
constexpr float kPackScatter = 3.0f;
constexpr engine::Color kRiftColor{0.35f, 0.1f, 0.45f};
}  // namespace

// The points are created without an offset here; OnPhotonInstantiate finds them again by the same
// names and moves them once the room size is known.
void MobSpawner::RegisterTemplate() {
  engine::TemplateRegistry::Get().Register(kTemplate, [](engine::GameObject& go) {
    auto& start = engine::GameObject::Create("StartTrigger", &go.transform()).AddComponent<dungeon::Trigger>();
    auto& end = engine::GameObject::Create("EndTrigger", &go.transform()).AddComponent<dungeon::Trigger>();
    start.SetRunsOneTime(true);
    end.SetRunsOneTime(true);
    // A rift on the floor at each point shows where the waves come from.
    for (const char* name : kPointNames) {
      engine::GameObject& point = engine::GameObject::Create(name, &go.transform());
      point.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(2.0f, 0.05f, 2.0f),
                                                  kRiftColor, engine::Vector3(0.0f, 0.03f, 0.0f));
    }
    go.AddComponent<MobSpawner>().SetTriggers(&start, &end);
  });
}

engine::GameObject* MobSpawner::Create(engine::Vector3 position, std::int32_t cellId, std::int32_t levelSeed,
                                       const std::string& spawnList, engine::Vector2 size) {
  // OnPhotonInstantiate reads these five values by position and type, so a change of order or type
  // has to be made in both places.
  return realtime::RealtimeClient::Get().InstantiateSceneObject(kTemplate, position, engine::Quat::identity(),
                                                                {cellId, levelSeed, spawnList, size.x, size.y});
}

MobSpawner* MobSpawner::Get() { return engine::Singleton<MobSpawner>::Get(); }

void MobSpawner::SetTriggers(dungeon::Trigger* startTrigger, dungeon::Trigger* runTriggerWhenEnd) {
  startTrigger_ = startTrigger;
  runTriggerWhenEnd_ = runTriggerWhenEnd;
}

// Bad creation data returns before anything is stored, which leaves the cell id at -1.
void MobSpawner::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const engine::ValueArray& data = GetComponent<realtime::NetworkView>()->instantiationData();
  const bool sized = data.size() == 5;
  const auto* cell = sized ? data[0].as<std::int32_t>() : nullptr;
  const auto* list = sized ? data[2].as<std::string>() : nullptr;
  const auto* width = sized ? data[3].as<float>() : nullptr;
  const auto* length = sized ? data[4].as<float>() : nullptr;
  // Written as !(x > 0) so that NaN is refused too; x <= 0 would let it through.
  if (!cell || !list || !width || !length || !(*width > 0) || !(*length > 0)) {
    engine::Log::Error("MobSpawner: creation data is not [int, int, string, float > 0, float > 0]; it runs no waves");
    return;
  }
  cellId_ = *cell;
  const core::MobsSpawnList* spawnList = core::MobsSpawnLists::Get().Find(*list);
  if (!spawnList) engine::Log::Error("MobSpawner: no spawn list \"" + *list + "\"; it runs no waves");
  // With an unknown list the waves are empty, so SpawnWaves goes straight to the end trigger once
  // it is started.
  waves_ = spawnList ? spawnList->waves : std::vector<MobWave>{};
  // A length of 20 gives 20 * 0.5 - 3 = 7, so a mob scattered by 3 still ends at 10, the wall. A
  // length of 4 would give -1 and is held at 0, the centre.
  const float north = std::max(*length * 0.5f - kPackScatter, 0.0f);
  const float east = std::max(*width * 0.5f - kPackScatter, 0.0f);
  // Same order as kPointNames: north, east, south, west. The loop pairs the two by index.
  const engine::Vector3 offsets[] = {{0.0f, 0.0f, north}, {east, 0.0f, 0.0f}, {0.0f, 0.0f, -north}, {-east, 0.0f, 0.0f}};
  for (std::size_t i = 0; i < kPointNames.size(); ++i) {
    engine::Transform* point = transform().Find(kPointNames[i]);
    if (!point) continue;
    point->set_localPosition(offsets[i]);
    // The negated offset points back at the centre, so mobs, which take the point's rotation, come
    // in facing the room.
    point->set_rotation(engine::Quat::LookRotation(-offsets[i]));
  }
}

void MobSpawner::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo&) {
  if (stream.isWriting()) {
    stream.SendNext(static_cast<std::int32_t>(currWawe_));
    return;
  }
  const engine::Value wave = stream.ReceiveNext();
  const std::int32_t* index = wave.as<std::int32_t>();
  // An index equal to the number of waves is valid: with 3 waves, 3 means that all of them are
  // done.
  if (!index || *index < 0 || *index > static_cast<std::int32_t>(waves_.size())) {
    engine::Log::Error("MobSpawner: a wave index outside the waves; ignored");
    return;
  }
  currWawe_ = *index;
}

void MobSpawner::Start() {
  // Every client holds the listener, so that a later master runs it.
  if (dungeon::Trigger* trigger = startTrigger_.get()) {
    trigger->Subscribe(this, &MobSpawner::StartByTrigger);
  } else if (realtime::RealtimeClient::Get().isMasterClient()) {
    StartWaves();
  }
}

// The handlers hold this object's address, so they have to be gone before it is.
void MobSpawner::OnDestroy() {
  if (dungeon::Trigger* trigger = startTrigger_.get()) trigger->Unsubscribe(this, &MobSpawner::StartByTrigger);
  UnhookAll();
}

void MobSpawner::UnhookAll() {
  for (WaveMob& mob : currentWaveMobs_) {
    if (mob.health) mob.health->onDie.Unsubscribe(mob.handler);
  }
  currentWaveMobs_.clear();
}

void MobSpawner::StartByTrigger(std::int32_t) { StartWaves(); }

// Old handlers go first so that no mob is followed twice. If any mob lives, the routine waits for
// the death that empties the list; otherwise it starts here.
void MobSpawner::TakeOver(const std::vector<player::Health*>& living) {
  UnhookAll();
  for (player::Health* health : living) {
    if (health && !health->isDead()) Follow(*health);
  }
  engine::Log::Info("MobSpawner: taken over at wave " + std::to_string(currWawe_) + " with " +
                    std::to_string(currentWaveMobs_.size()) + " mobs");
  if (currentWaveMobs_.empty()) StartWaves();
}

void MobSpawner::Release() {
  StopAllCoroutines();
  // A stopped routine does not reach its own reset of the flag, and with the flag left set
  // StartWaves would refuse to start another.
  spawning_ = false;
  UnhookAll();
}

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
    // Index and wave are copied because both members can be written while the routine is
    // suspended; the pack and group references below point into the local copy.
    const int index = currWawe_;
    const MobWave wave = waves_[static_cast<std::size_t>(index)];
    for (const MobPack& pack : wave.packs) {
      // The time counts from the end of the previous pack, not from the start of the wave.
      co_await engine::WaitForSeconds{pack.spawnTime};
      const engine::GameObject* point = pack.spawnPoint.empty() ? nullptr : engine::GameObject::Find(pack.spawnPoint);
      if (!pack.spawnPoint.empty() && !point) {
        engine::Log::Error("MobSpawner: no spawn point \"" + pack.spawnPoint + "\"; the pack stands at the spawner");
      }
      const engine::Transform& place = point ? point->transform() : transform();
      for (const MobGroup& group : pack.groups) {
        for (int n = 0; n < group.count; ++n) {
          const engine::Vector3 offset(engine::Random::Range(-kPackScatter, kPackScatter), 0.0f,
                                       engine::Random::Range(-kPackScatter, kPackScatter));
          engine::GameObject* mob = client.InstantiateSceneObject(group.prefab, place.position() + offset, place.rotation());
          if (player::Health* health = mob ? player::Health::GetHealth(mob) : nullptr) {
            // Followed before the next wait, so a mob killed during that wait is already counted.
            Follow(*health);
          } else {
            engine::Log::Error("MobSpawner: no mob \"" + group.prefab + "\" could be created");
          }
          co_await engine::WaitForSeconds{0.2f};
        }
      }
    }
    // Moves on after the last pack, so until then the streamed index still names the wave being
    // spawned. If the list is empty by now, the loop takes the next wave itself.
    currWawe_ = index + 1;
  } while (currentWaveMobs_.empty());
  spawning_ = false;
}

void MobSpawner::Follow(player::Health& health) {
  const std::uint64_t handler = health.onDie.Subscribe([this](player::Health* dead, engine::Vector3) { OnMobDie(dead); });
  currentWaveMobs_.push_back({engine::Ref<player::Health>(&health), handler});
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
  // While a wave still spawns this call does nothing; the loop condition in SpawnWaves sees the
  // empty list instead.
  if (currentWaveMobs_.empty()) StartWaves();
}

}  // namespace mobs
