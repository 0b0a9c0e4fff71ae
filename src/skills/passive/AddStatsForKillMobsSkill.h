#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/skills/passive/PassiveSkill.h"

namespace core {
struct MobDieEventArgs;
}
namespace player {
class PlayerHealth;
}

namespace skills {

class AddStatsForKillMobsSkillDescription;

// A permanent stat change once the hero has killed mobsToKill mobs in a row; with dontGetDamage a
// hit taken on the way starts the streak again. Counted on the hero's deciding client.
class AddStatsForKillMobsSkill final : public PassiveSkill {
 public:
  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;
  void OnDestroy() override;

  std::int32_t mobsKilled() const { return mobsKilled_; }
  bool isDone() const { return isDone_; }

 private:
  void OnMobDie(core::MobDieEventArgs* const& args);
  void OnGetDamaged();

  const AddStatsForKillMobsSkillDescription* myDescription_ = nullptr;
  const effects::GameEffect* changePlayerParamsEffect_ = nullptr;
  engine::Ref<player::PlayerHealth> playerHealth_;
  std::uint64_t damagedListener_ = 0;
  std::int32_t mobsKilled_ = 0;
  bool isDone_ = false;
  core::Subscriptions subs_;
};

}  // namespace skills
