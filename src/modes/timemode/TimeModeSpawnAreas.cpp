/*
 * Creates a pair of spawn areas at each of the map's points, on the master client only, so that
 * the other clients do not make their own. The points must be set before Start.
 */
#include "src/modes/timemode/TimeModeSpawnAreas.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/stored/MobsSpawnList.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/modes/timemode/TimeModeController.h"

namespace modes {

void TimeModeSpawnAreas::Start() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  const TimeModeController* controller = engine::Singleton<TimeModeController>::Get();
  // Registered ahead of the first CreatePair below.
  mobs::MobSpawnerArea::RegisterTemplate();
  int number = 0;
  for (const engine::Vector3 at : points_) {
    // Drawn anew for each point, so areas of one map can differ in their waves. Numbers run from 1
    // in the order of the points.
    const core::MobsSpawnList* wave = controller ? controller->GetRandomMobsWave() : nullptr;
    if (!wave) {
      engine::Log::Error("TimeModeSpawnAreas: the run has no waves; " + gameObject().name() + " stands without spawn areas");
      return;
    }
    mobs::MobSpawnerArea::CreatePair(at, ++number, kLevel, wave->name, kRadius);
  }
}

}  // namespace modes
