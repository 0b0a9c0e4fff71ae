#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "src/core/data/DamageEffect.h"
#include "src/core/data/EffectNames.h"
#include "src/effects/buffs/BuffBase.h"

namespace skills {
class SkillController;
}

namespace effects {

// A mark on the target that detonates when the owner's skills hit it: every early end applies
// gameEffects and the damage step to the target; an end by the timer applies nothing.
class ApplyOnHitGameEffectsBuff final : public BuffBase {
 public:
  enum class HitMode : std::int32_t { critical = 0, nonCritical = 1, both = 2 };
  static constexpr std::array<std::string_view, 3> kHitModeNames{"critical", "nonCritical", "both"};

  ApplyOnHitGameEffectsBuff() = default;
  ApplyOnHitGameEffectsBuff(const ApplyOnHitGameEffectsBuff&) = default;
  ~ApplyOnHitGameEffectsBuff() override;

  HitMode applyOnHitMode = HitMode::both;
  std::vector<const GameEffect*> gameEffects;
  // With useStacks, applied at the detonation: scaled by the stacks, or as authored with useMaxStacks.
  const DamageEffect* damageEffect = nullptr;
  // Given to the target with the first start, ended with this buff.
  const BuffBase* permanentBuff = nullptr;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("applyOnHitMode", &ApplyOnHitGameEffectsBuff::applyOnHitMode,
                    [](const engine::DataReader& value) { return core::ReadEnumByName<HitMode>(value, kHitModeNames); }),
        engine::Opt("gameEffects", &ApplyOnHitGameEffectsBuff::gameEffects, core::ReadEffectList),
        engine::Opt("damageEffect", &ApplyOnHitGameEffectsBuff::damageEffect, core::ReadEffectRefOf<DamageEffect>),
    };
  }
  void LinkAssets(const engine::DataReader& entry, const BuffAssets& assets) override;
  void ForceStop() override;

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<ApplyOnHitGameEffectsBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  void OnOwnerHit(const engine::GameObject* target, bool critical);
  void Detonate();
  void Withdraw();

  engine::Ref<skills::SkillController> listened_;
  std::uint64_t hitListener_ = 0;
  std::shared_ptr<BuffBase> insaniatedBuff_;
};

}  // namespace effects
