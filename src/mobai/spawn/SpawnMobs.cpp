/*
 * Calls in a group of mobs, one per update, through whichever spawner suits the place. OnStart
 * settles how many are due and at what level, and OnUpdate counts them down while this client is
 * master. SpawnOne then chooses between the boss room, the caster's spawner area and the survival
 * waves. Boss summons get a point clear of heroes; area summons may carry a share of the caster's
 * own config.
 */
#include "src/mobai/spawn/SpawnMobs.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/bt/TaskReader.h"
#include "realtime/RealtimeClient.h"
#include "src/eventmodes/LastStandMobSpawner.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobskills/BossSpawner.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"

namespace mobai {

using engine::bt::TaskStatus;
using run::GameModeType;

namespace {
bool IsChunkDungeonMode(GameModeType mode) { return mode == GameModeType::expedition || mode == GameModeType::trials; }
}  // namespace

void SpawnMobs::Load(engine::bt::TaskReader& reader) {
  reader.Field("isBoss", isBoss_);
  reader.Field("isApplyOwnersConfig", isApplyOwnersConfig_);
  reader.Field("configPercent", configPercent_);
  reader.Field("mobPrefab", mobPrefab_);
  reader.Field("mobCount", mobCount_);
  reader.Field("maxMobs", maxMobs_);
  reader.Field("mobHealth", mobHealth_);
  reader.Field("mobDamage", mobDamage_);
  reader.Field("spawnDistance", spawnDistance_);
  reader.Field("useMaxDistance", useMaxDistance_);
}

void SpawnMobs::OnStart() {
  if (!controller_) controller_ = mobs::MobController::GetMobController(&gameObject());
  // Finished is the starting assumption, so both early returns below leave a task that succeeds at
  // once and spawns nothing.
  isComplete_ = true;
  left_ = 0;
  mobs::MobController* caster = controller_.get();
  // Boss casters call in nobody in the expedition and trials modes.
  if (caster && caster->IsBoss() && IsChunkDungeonMode(run::GameModeController::gameMode())) return;
  if (mobPrefab_.Value().empty()) return;
  level_ = caster ? caster->currlevel() : 1;
  left_ = mobCount_.Value();
  if (maxMobs_.Value() > 0) {
    const mobskills::BossSpawner* spawner = mobskills::BossSpawner::GetBossSpawner(transform().position());
    // A positive maxMobs replaces mobCount and tops up this prefab: a maximum of 5 with 3 present
    // calls in 2. Outside a boss room none are taken as present.
    left_ = maxMobs_.Value() - (spawner ? spawner->GetMobsCount(mobPrefab_.Value()) : 0);
  }
  // The difference can be zero or negative when the room is already full, and then nothing is due.
  isComplete_ = left_ <= 0;
}

TaskStatus SpawnMobs::OnUpdate() {
  if (isComplete_) return TaskStatus::Success;
  // Mastership moved on: the new master's tree calls in its own.
  if (!realtime::RealtimeClient::Get().isMasterClient()) {
    isComplete_ = true;
    return TaskStatus::Success;
  }
  SpawnOne(level_);
  // With three due, the updates return Running, Running and Success, each after one spawn attempt.
  isComplete_ = --left_ <= 0;
  return isComplete_ ? TaskStatus::Success : TaskStatus::Running;
}

void SpawnMobs::SpawnOne(int level) {
  const std::string& prefab = mobPrefab_.Value();
  if (isBoss_) {
    if (mobskills::BossSpawner* spawner = mobskills::BossSpawner::GetBossSpawner(transform().position())) {
      SpawnBossSummon(*spawner, level);
    } else {
      engine::Log::Error("SpawnMobs: " + gameObject().name() + " stands in no boss room; nothing called in");
    }
    return;
  }
  const mobs::MobController* caster = controller_.get();
  // The area is the one the caster itself belongs to, found by its view id.
  mobs::MobSpawnerArea* area = caster ? mobs::MobSpawnerArea::GetSpawnerArea(caster->GetMobAreaViewID()) : nullptr;
  if (!area) {
    // Without an area only survival has another spawner to turn to; in other modes the attempt
    // passes without a mob.
    if (run::GameModeController::gameMode() != GameModeType::survival) return;
    if (auto* waves = engine::Singleton<eventmodes::LastStandMobSpawner>::Get()) {
      waves->SpawnAdditionalMob(prefab, std::nullopt, transform().position(), transform().rotation(), level);
    }
    return;
  }
  area->SpawnMob(prefab, SummonConfig(), transform().position(), transform().rotation(), level, true);
}

void SpawnMobs::SpawnBossSummon(mobskills::BossSpawner& spawner, int level) {
  // The room's centre anchors the search, and the caster's position serves as the height and the
  // fallback.
  const engine::Vector3 at = BossSummonPoint(spawner.GetCenterPointPosition(), transform().position(), spawnDistance_.Value(),
                                             useMaxDistance_, spawner.GetAllNotDeadHeroes());
  spawner.SpawnMob(mobPrefab_.Value(), at, engine::Quaternion(1, 0, 0, 0), mobHealth_.Value(), mobDamage_.Value(), level);
}

std::optional<core::MobSpawnConfig> SpawnMobs::SummonConfig() const {
  const mobs::MobController* caster = controller_.get();
  // The config is shared only if asked for, if the caster has one, and in the two chunk dungeon
  // modes; otherwise the area receives an empty optional.
  if (!isApplyOwnersConfig_ || !caster || !caster->GetConfig() || !IsChunkDungeonMode(run::GameModeController::gameMode())) {
    return std::nullopt;
  }
  return OwnersShare(*caster->GetConfig(), configPercent_);
}

// Tries random points up to kPointTries times and returns the first that keeps kHeroFreeDistance
// from every hero. With no heroes the first point is taken.
engine::Vector3 SpawnMobs::BossSummonPoint(engine::Vector3 center, engine::Vector3 caster, float distance, bool useMaxDistance,
                                           const std::vector<engine::GameObject*>& heroes) {
  const float freeSqr = kHeroFreeDistance * kHeroFreeDistance;
  for (int attempt = 0; attempt < kPointTries; ++attempt) {
    engine::Vector3 point(0, caster.y, 0);
    point.x = engine::Random::Range(center.x - distance, center.x + distance);
    point.z = engine::Random::Range(center.z - distance, center.z + distance);
    if (useMaxDistance) {
      const int a = engine::Random::Range(-100, 100);
      const int b = engine::Random::Range(-100, 100);
      engine::Vector3 v(static_cast<float>(a), 0, static_cast<float>(b));
      const float length = glm::length(v);
      // Both draws can be 0, and the guard then yields the centre itself instead of a division by
      // zero.
      v = length > 0 ? v / length : engine::Vector3(0);
      // This replaces the square draw with a point on the circle's rim, at the centre's height:
      // draws of 30 and 40 with a distance of 10 give an offset of (6, 0, 8).
      point = center + v * distance;
    }
    bool free = true;
    for (const engine::GameObject* hero : heroes) {
      const engine::Vector3 d = hero->transform().position() - point;
      // Compares squares, with height included in the distance.
      if (glm::dot(d, d) < freeSqr) {
        free = false;
        break;
      }
    }
    if (free) return point;
  }
  // Every try was too close to a hero, so the summon appears where the caster stands.
  return caster;
}

core::MobSpawnConfig SpawnMobs::OwnersShare(const core::MobSpawnConfig& owner, float percent) {
  // The percent is a plain factor, and the cast drops the fraction: 15 at 0.5 becomes 7.
  const auto share = [percent](int value) { return static_cast<int>(static_cast<float>(value) * percent); };
  return core::MobSpawnConfig(share(owner.damage), share(owner.damageAdd), share(owner.health), share(owner.healthAdd));
}

}  // namespace mobai
