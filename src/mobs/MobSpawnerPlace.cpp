#include "src/mobs/MobSpawnerPlace.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/build/LevelBuildDirector.h"

namespace mobs {

void MobSpawnerPlace::OnTriggerEnter(engine::Collider& other) {
  if (!realtime::RealtimeClient::Get().isMasterClient() || isSpawned_) return;
  const dungeon::LevelBuildDirector* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
  if (cellId_ != -1 && director && cellId_ == director->playerSpawnCellId()) return;
  if (other.gameObject().layer() != engine::PhysicsLayers::Player) return;
  isSpawned_ = true;
  StartCoroutine(SpawnPack());
}

engine::Routine MobSpawnerPlace::SpawnPack() {
  auto& client = realtime::RealtimeClient::Get();
  const std::vector<MobGroup> pack = pack_;
  for (const MobGroup& group : pack) {
    for (int n = 0; n < group.count; ++n) {
      const engine::Vector3 offset(engine::Random::Range(-2.0f, 2.0f), 0.0f, engine::Random::Range(-2.0f, 2.0f));
      engine::GameObject* mob =
          client.InstantiateSceneObject(group.prefab, transform().position() + offset, transform().rotation());
      if (auto* tree = mob ? mob->GetComponent<engine::bt::BehaviourTree>() : nullptr) {
        tree->SetVariableValue("haveMainTarget", false);
      } else if (!mob) {
        engine::Log::Error("MobSpawnerPlace: no mob \"" + group.prefab + "\" could be created");
      }
      co_await engine::WaitForSeconds{0.2f};
    }
  }
}

}  // namespace mobs
