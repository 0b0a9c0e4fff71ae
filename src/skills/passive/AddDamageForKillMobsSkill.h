#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/player/stats/PerkType.h"
#include "src/skills/passive/PassiveSkill.h"

namespace core {
struct MobDieEventArgs;
}
namespace engine {
class MethodTable;
}
namespace player {
class PlayerPerks;
}

namespace skills {

class AddDamageForKillMobsSkillDescription;

// Keeps the hero's kill-damage perk: from the mobsToKill-th kill on, each kill raises it by
// addDamage while the value read is below maxDamage. Kills count on the hero's deciding client.
class AddDamageForKillMobsSkill final : public PassiveSkill {
 public:
  static constexpr player::PerkType perkType = player::PerkType::increase_dmg_on_kill_mobs;

  static void BindMethods(engine::MethodTable& t);

  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;
  void OnDestroy() override;

  std::int32_t mobsKilled() const { return mobsKilled_; }

  // Receiver, on every client: the perk again as a single one with that value.
  void UpdatePerkValueRPC(float value);

 private:
  void OnMobDie(core::MobDieEventArgs* const& args);

  const AddDamageForKillMobsSkillDescription* myDescription_ = nullptr;
  engine::Ref<player::PlayerPerks> playerPerks_;
  std::int32_t mobsKilled_ = 0;
  core::Subscriptions subs_;
};

}  // namespace skills
