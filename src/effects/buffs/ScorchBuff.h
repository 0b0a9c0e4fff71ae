#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "src/effects/buffs/BuffBase.h"

namespace skills {
class SkillController;
}

namespace effects {

// A burning mark: with the owner's improved scorch perk, the marked mob's death bursts into a fan of
// the owner's main projectiles, each with the damage of the hit that gave the mark. Without the
// perk it is a plain marker.
class ScorchBuff final : public BuffBase {
 public:
  std::int32_t projectileCount = 1;
  float angle = 45;  // degrees between neighbouring projectiles
  float lifetimeOffset = 0;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("projectileCount", &ScorchBuff::projectileCount),
        engine::Opt("angle", &ScorchBuff::angle),
        engine::Opt("lifetimeOffset", &ScorchBuff::lifetimeOffset),
    };
  }
  // count directions, angle apart, centred on straight ahead: 3 at 45 are -45, 0 and 45.
  static std::vector<float> FanAngles(std::int32_t count, float angle);

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<ScorchBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  engine::Ref<player::Health> listened_;
  std::uint64_t deathListener_ = 0;
};

}  // namespace effects
