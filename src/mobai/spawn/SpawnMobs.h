#pragma once
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"
#include "src/core/data/MobSpawnConfig.h"

namespace engine {
class GameObject;
}
namespace mobs {
class MobController;
}
namespace mobskills {
class BossSpawner;
}

namespace mobai {

// Calls in mobCount mobs of mobPrefab, one a frame: a boss's summons (isBoss) through its boss
// room, spread round the arena centre away from the heroes; an ordinary mob's at its feet through
// the spawn area it came from, or in survival through the wave spawner. Master only; a boss in an
// expedition or trials calls in nothing. Runs until the last one is made.
class SpawnMobs : public engine::bt::ActionTask {
 public:
  static constexpr int kPointTries = 50;
  // A point closer than this to a living hero of the arena is tried again.
  static constexpr float kHeroFreeDistance = 8.0f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

  // A boss summon's point: drawn round the centre up to 50 times, else the caster's position.
  static engine::Vector3 BossSummonPoint(engine::Vector3 center, engine::Vector3 caster, float distance, bool useMaxDistance,
                                         const std::vector<engine::GameObject*>& heroes);
  // The share of the caster's stats an expedition or trials summon gets, each cut toward zero.
  static core::MobSpawnConfig OwnersShare(const core::MobSpawnConfig& owner, float percent);

 private:
  void SpawnOne(int level);
  void SpawnBossSummon(mobskills::BossSpawner& spawner, int level);
  std::optional<core::MobSpawnConfig> SummonConfig() const;

  bool isBoss_ = false;
  bool isApplyOwnersConfig_ = false;
  float configPercent_ = 0.6f;
  engine::bt::SharedString mobPrefab_;
  engine::bt::SharedInt mobCount_;
  engine::bt::SharedInt maxMobs_;
  engine::bt::SharedInt mobHealth_;
  engine::bt::SharedInt mobDamage_;
  engine::bt::SharedFloat spawnDistance_;
  bool useMaxDistance_ = false;

  engine::Ref<mobs::MobController> controller_;
  bool isComplete_ = true;
  int left_ = 0;
  int level_ = 1;
};

}  // namespace mobai
