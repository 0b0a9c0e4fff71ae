/*
 * Puts ambush volumes into a level and turns the first hero contact into a pack of mobs. Create
 * packs the settings into a room object's creation data; OnPhotonInstantiate unpacks them on the
 * created object, sizes the trigger and looks up the pack in the spawn lists. OnTriggerEnter then
 * decides on the master whether to fire, and SpawnPack creates the mobs with waits in between.
 * isSpawned_ is the one-shot latch, passed to the other clients by SetSpawnedRPC.
 */
#include "src/mobs/MobSpawnerPlace.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/dungeon/build/LevelBuildDirector.h"

namespace mobs {

namespace {
constexpr float kVolumeHeight = 4.0f;
}

void MobSpawnerPlace::BindMethods(engine::MethodTable& t) {
  // A place is a room object; the master, its owner, fires it.
  t.Rpc("SetSpawnedRPC", &MobSpawnerPlace::SetSpawnedRPC, engine::Sender::Owner());
}

void MobSpawnerPlace::RegisterTemplate() {
  engine::TemplateRegistry::Get().Register(kTemplate, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Triggers);
    go.AddComponent<engine::BoxCollider>().set_isTrigger(true);
    go.AddComponent<MobSpawnerPlace>();
  });
}

engine::GameObject* MobSpawnerPlace::Create(engine::Vector3 position, std::int32_t cellId, std::int32_t levelSeed,
                                            const std::string& spawnList, int index, engine::Vector2 size) {
  // The order and types here must match what OnPhotonInstantiate reads by position: size.x arrives
  // as width, size.y as the length along z.
  return realtime::RealtimeClient::Get().InstantiateSceneObject(
      kTemplate, position, engine::Quat::identity(),
      {cellId, levelSeed, spawnList, std::int32_t{index}, size.x, size.y});
}

void MobSpawnerPlace::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const engine::ValueArray& data = GetComponent<realtime::NetworkView>()->instantiationData();
  const bool sized = data.size() == 6;
  const auto* cell = sized ? data[0].as<std::int32_t>() : nullptr;
  const auto* list = sized ? data[2].as<std::string>() : nullptr;
  const auto* index = sized ? data[3].as<std::int32_t>() : nullptr;
  const auto* width = sized ? data[4].as<float>() : nullptr;
  const auto* length = sized ? data[5].as<float>() : nullptr;
  // Written as !(x > 0) so that NaN is refused along with zero and negative sizes.
  if (!cell || !list || !index || !width || !length || !(*width > 0) || !(*length > 0)) {
    engine::Log::Error("MobSpawnerPlace: creation data is not [int, int, string, int, float > 0, float > 0]; it drops nothing");
    return;
  }
  cellId_ = *cell;
  if (auto* volume = GetComponent<engine::BoxCollider>()) volume->set_size(engine::Vector3(*width, kVolumeHeight, *length));
  const core::MobsSpawnList* spawnList = core::MobsSpawnLists::Get().Find(*list);
  // With 3 ambushes, indexes 0 to 2 pass; on -1 or 3 the pack is left as it was.
  if (!spawnList || *index < 0 || *index >= static_cast<int>(spawnList->ambushes.size())) {
    engine::Log::Error("MobSpawnerPlace: no ambush " + std::to_string(*index) + " in spawn list \"" + *list + "\"; it drops nothing");
    return;
  }
  pack_ = spawnList->ambushes[static_cast<std::size_t>(*index)].pack;
}

void MobSpawnerPlace::OnTriggerEnter(engine::Collider& other) {
  if (!realtime::RealtimeClient::Get().isMasterClient() || isSpawned_) return;
  const dungeon::LevelBuildDirector* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
  // A cell id of -1 means none was set and skips this test. Returning here leaves isSpawned_
  // false, so the place stays armed.
  if (cellId_ != -1 && director && cellId_ == director->playerSpawnCellId()) return;
  if (other.gameObject().layer() != engine::PhysicsLayers::Player) return;
  // Latched before the coroutine starts: SpawnPack is spread over time, and a second hero entering
  // meanwhile would otherwise start another pack. The RPC goes to the others only, so the master
  // sets its own flag here.
  isSpawned_ = true;
  // Buffered: a later master, and a player who joins later, know the place is spent.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobSpawnerPlace::SetSpawnedRPC>(realtime::RpcTarget::OthersBuffered);
  StartCoroutine(SpawnPack());
}

void MobSpawnerPlace::SetSpawnedRPC() { isSpawned_ = true; }

engine::Routine MobSpawnerPlace::SpawnPack() {
  auto& client = realtime::RealtimeClient::Get();
  // A copy, because SetPack may replace pack_ while the routine is suspended, which would
  // invalidate the loop's iterators.
  const std::vector<MobGroup> pack = pack_;
  for (const MobGroup& group : pack) {
    for (int n = 0; n < group.count; ++n) {
      // Up to 2 units off on x and z, with no change in height: from x = 10 a mob lands between 8
      // and 12.
      const engine::Vector3 offset(engine::Random::Range(-2.0f, 2.0f), 0.0f, engine::Random::Range(-2.0f, 2.0f));
      engine::GameObject* mob =
          client.InstantiateSceneObject(group.prefab, transform().position() + offset, transform().rotation());
      if (auto* tree = mob ? mob->GetComponent<engine::bt::BehaviourTree>() : nullptr) {
        tree->SetVariableValue("haveMainTarget", false);
      } else if (!mob) {
        engine::Log::Error("MobSpawnerPlace: no mob \"" + group.prefab + "\" could be created");
      }
      // Waits after a failed creation too; a group of 3 takes 0.6 seconds.
      co_await engine::WaitForSeconds{0.2f};
    }
  }
}

}  // namespace mobs
