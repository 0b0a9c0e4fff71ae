#pragma once

#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/mobs/MobSpawnerArea.h"

namespace core {
struct MobsSpawnList;
}

namespace devtools {

// A test spawn area made at the hero by the playground: one entry of a spawn list, run at once, and
// gone with its networked object once its mobs and its wave area's are dead. It stays out of the
// spawn areas' lists, so nothing else of the level counts it.
class PlaygroundMobsSpawner final : public mobs::MobSpawnerArea {
 public:
  static constexpr const char* kTemplate = "PlaygroundMobsSpawner";
  // The spawner's own life before it looks for living mobs.
  static constexpr float kMinLifeSeconds = 2.0f;

  // The template: the spawner with its wave area on a child object.
  static void Build(engine::GameObject& root);

  // Numbers every test spawner of the application run: 1, 2, 3 ...
  static int spawnerCounter();

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void RunSpawner() override;
  void OnDestroy() override;

  // Whether the entry exists and has a wave with a pack and a mob group.
  static bool IsSpawnable(const core::MobsSpawnList& list, int entry);

  void SetSpawner(const core::MobsSpawnList* list) { mobsList_ = list; }
  // The entry's mob, level, stats and first wave; false, logged, for an entry that is not
  // spawnable or a spawner without its wave area.
  bool SetPackFromSpawner(int entry);

 protected:
  // Runs only when the playground runs it.
  void StartSpawners() override {}

 private:
  engine::Routine WaitAndDestroy();
  bool HasLivingMobs() const;

  core::Subscriptions subs_;
};

}  // namespace devtools
