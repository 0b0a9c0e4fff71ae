/*
 * Picks constant areas for bots and for the objective arrow by walking the list from
 * GetConstSpawnAreas afresh on each call, with no state kept between calls. Most queries hand a
 * filter to Nearest; the lookup by level takes the first match, and GetSecondNearestArea does its
 * own walk because it must also remember the area displaced. ResetNearestFittedAreaForBots is the
 * one query that changes anything: it passes its pick to ForceResetCd, which reaches the other
 * clients by remote call.
 */
#include "src/mobs/MobSpawnerArea.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "src/run/GameManager.h"

namespace mobs {

namespace {
float AreaDistance(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Null when keep rejects every area. On equal distances the area earlier in the list wins, because
// only a strictly smaller distance replaces the best.
template <class Keep>
MobSpawnerArea* Nearest(engine::Vector3 point, Keep keep) {
  MobSpawnerArea* best = nullptr;
  float bestDistance = 0;
  for (MobSpawnerArea* area : MobSpawnerArea::GetConstSpawnAreas()) {
    if (!keep(*area)) continue;
    const float distance = AreaDistance(area->transform().position(), point);
    if (!best || distance < bestDistance) {
      best = area;
      bestDistance = distance;
    }
  }
  return best;
}

// The first constant area of the highest level.
MobSpawnerArea* HighestLevelArea() {
  MobSpawnerArea* highest = nullptr;
  for (MobSpawnerArea* area : MobSpawnerArea::GetConstSpawnAreas()) {
    if (!highest || highest->level() < area->level()) highest = area;
  }
  return highest;
}
}  // namespace

MobSpawnerArea* MobSpawnerArea::GetNearestActiveAreaForBots(engine::Vector3 point, int level, const MobSpawnerArea* skip) {
  // Both tests are needed: a constant area that has begun its rest can still be flagged active
  // while Reseting waits for the wave area's mobs to go.
  const auto active = [skip](const MobSpawnerArea& area) { return &area != skip && area.IsAreaActive() && !area.isResting(); };
  if (MobSpawnerArea* fitted = Nearest(point, [&](const MobSpawnerArea& a) { return active(a) && a.level() >= level - 2 && a.level() <= level; })) {
    return fitted;
  }
  // Reached only when no lower area fits: at level 5, any active area of level 3 to 5 is
  // preferred, however far, to a nearer one of level 6.
  return Nearest(point, [&](const MobSpawnerArea& a) { return active(a) && a.level() == level + 1; });
}

MobSpawnerArea* MobSpawnerArea::GetConstSpawnAreaByLevel(int level) {
  const std::vector<MobSpawnerArea*>& areas = GetConstSpawnAreas();
  const auto fitted = std::find_if(areas.begin(), areas.end(), [level](const MobSpawnerArea* a) { return a->level() == level; });
  if (fitted != areas.end()) return *fitted;
  return areas.empty() ? nullptr : areas.front();
}

bool MobSpawnerArea::ResetNearestFittedAreaForBots(engine::Vector3 point, int level) {
  MobSpawnerArea* area = Nearest(point, [level](const MobSpawnerArea& a) {
    return a.isResting() && a.level() >= level - 2 && a.level() <= level;
  });
  if (!area) return false;
  area->ForceResetCd();
  return true;
}

MobSpawnerArea* MobSpawnerArea::GetNearestActiveArea(engine::Vector3 point, int level) {
  const MobSpawnerArea* highest = HighestLevelArea();
  if (!highest) return nullptr;
  MobSpawnerArea* nearest = Nearest(point, [&](const MobSpawnerArea& a) {
    const int d = a.level() - level;
    return &a == highest || (a.IsAreaActive() && d >= -2 && d <= 0);
  });
  // nearest can't be null here, since the filter lets the highest area through in any state. If
  // that area is level 9 and the closest to a level 5 hero, d is 4 and the result is none, even
  // with an active level 4 area farther away.
  const int d = nearest->level() - level;
  return d >= -2 && d <= 2 ? nearest : nullptr;
}

MobSpawnerArea* MobSpawnerArea::GetSecondNearestArea(engine::Vector3 point, int level) {
  const std::vector<engine::GameObject*> heroes = run::GameManager::Get().GetAllPlayersCloneList();
  MobSpawnerArea* best = nullptr;
  MobSpawnerArea* runnerUp = nullptr;
  float bestDistance = 0;
  for (MobSpawnerArea* area : GetConstSpawnAreas()) {
    const int d = area->level() - level;
    if (d < -2 || d > 2) continue;
    const bool heroInside = std::any_of(heroes.begin(), heroes.end(), [area](const engine::GameObject* hero) {
      return hero && area->IsInArea(hero->transform().position());
    });
    if (heroInside) continue;
    const float distance = AreaDistance(area->transform().position(), point);
    // With distances 30, 10 and 20 in list order, the result is the area at 30: it was displaced
    // by 10, and 20 displaces nothing.
    if (!best) {
      best = runnerUp = area;
      bestDistance = distance;
    } else if (distance < bestDistance) {
      runnerUp = best;
      best = area;
      bestDistance = distance;
    }
  }
  return runnerUp;
}

}  // namespace mobs
