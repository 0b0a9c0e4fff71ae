#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace player {
struct MobKillEventArgs;
}

namespace modes {

// The survival level's own health: mobs at the damage point cost it, elite and mini-boss kills
// give some back, and an extra life sets it anew. It is pinned at 0 when it runs out, and then
// nothing changes it but an extra life. Brings the current event's arena in beside the level.
class SurvivalModeLevelController final : public engine::Component {
 public:
  static SurvivalModeLevelController* Get();

  void Awake() override;
  void OnDestroy() override;

  int health() const { return health_; }
  int GetLevelHealth() const { return health_ < 0 ? 0 : health_; }

 private:
  void OnMobReachDamagePoint(const int& cost);
  void OnAddLife();
  void OnMobKill(const player::MobKillEventArgs& args);
  void Changed();
  engine::Routine EndWithoutArena();

  int health_ = 0;
  core::Subscriptions subs_;
};

}  // namespace modes
