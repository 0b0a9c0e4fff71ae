#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace mobs {
class MobSpawnerArea;
}

namespace modes {

// Brings the run's elites one at a time, from ever farther constant spawn areas of the map, once
// the first jinn's or the girl's panel has closed. The cooldown runs only while the hero lives and
// no elite does.
class TimeModeElitesSpawner final : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // The area for the next elite: the nearest to the hero of those at least the round's distance
  // away that can spawn waves (the first far enough otherwise); none when no area is far enough.
  mobs::MobSpawnerArea* GetSpawner() const;

  void AddConstSpawner(mobs::MobSpawnerArea* area);
  int spawnsCount() const { return spawnsCount_; }
  bool isRun() const { return isRun_; }

 private:
  void OnJihnInteractEnd(const int& id);
  void OnSpawnAreaReady(mobs::MobSpawnerArea* const& area);
  engine::Routine SpawnElites();
  void TrySpawn();

  std::vector<engine::Ref<mobs::MobSpawnerArea>> constSpawners_;
  int spawnsCount_ = 0;
  bool isRun_ = false;
  core::Subscriptions subs_;
};

}  // namespace modes
