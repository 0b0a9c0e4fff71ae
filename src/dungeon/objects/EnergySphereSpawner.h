#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rng.h"
#include "engine/Routine.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace dungeon {

// Sits on a hero's networked object and, while the run is in battle, throws an energy sphere at
// random intervals onto a walkable spot of the current room: the owner's client decides when, the
// master where, and only the owner's client makes the sphere. Draws come from its own generator,
// so the shared stream the levels are built from stays untouched.
class EnergySphereSpawner final : public engine::Component {
 public:
  static constexpr const char* kSpawnFx = "EnergySphereSpawnFx";
  static constexpr float kSpawnFxTime = 2.0f;  // seconds
  static constexpr int kDropPointTries = 100;

  static void BindMethods(engine::MethodTable& t);
  // Gives a hero's object a spawner with its throw flash.
  static EnergySphereSpawner& AddTo(engine::GameObject& hero);
  static void BuildSpawnFx(engine::GameObject& go);

  float minDistance = 5.0f;
  float maxDistance = 8.0f;
  float minSpawnTimeDelay = 15.0f;
  float maxSpawnTimeDelay = 60.0f;
  std::string energySphere;
  std::string spawnSoundName = "energySphereSpawn";

  float timeToSpawn() const { return timeToSpawn_; }
  void set_timeToSpawn(float seconds) { timeToSpawn_ = seconds; }
  void set_spawnFx(engine::GameObject* fx) { spawnFx_ = fx; }

  void Awake() override;
  void Update() override;

  void SetTimeToSpawn();
  // On the master: a walkable spot of the current room distance units away when one is found in
  // kDropPointTries, else a random spot of that room.
  engine::Vector3 GetRandomDropPoint(float distance);
  engine::Vector3 GetRandomPoint();
  bool IsInThisRoom(engine::Vector3 point) const;

  // Remote calls: the owner asks the master, the master answers every client.
  void AskForDropPoint(float distance);
  void SpawnEnergySphere(float distance, engine::Vector3 dropPoint);

 private:
  realtime::NetworkView* View() const;
  engine::Routine ShowSpawnFx();

  engine::Rng rng_;
  float timeToSpawn_ = 0;
  engine::Ref<engine::GameObject> spawnFx_;
  engine::Coroutine spawnFxRoutine_;
};

}  // namespace dungeon
