#pragma once
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "src/core/data/AssetRefs.h"
#include "src/effects/buffs/BuffBase.h"

namespace mobs {
class MobExplosionController;
}

namespace effects {

// A hero's on-kill effect: each mob its target kills applies gameEffect to the target, or makes the
// corpse explode once (twice when improved) through the target's explosion controller. An improved
// kind ends every running basic one of its family when it starts.
class OnMobDieBuff final : public BuffBase {
 public:
  enum class OnMobDieEffect : std::int32_t { vampirism = 0, explodeCorpse = 1, vampirismImproved = 2, explodeCorpseImproved = 3 };

  OnMobDieBuff() = default;
  OnMobDieBuff(const OnMobDieBuff&) = default;
  // A copy destroyed without its end step withdraws too.
  ~OnMobDieBuff() override;

  OnMobDieEffect onMobDieEffect = OnMobDieEffect::vampirism;
  const GameEffect* gameEffect = nullptr;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("onMobDieEffect", &OnMobDieBuff::onMobDieEffect, ReadOnMobDieEffect),
        engine::Opt("gameEffect", &OnMobDieBuff::gameEffect, core::ReadEffectRef),
    };
  }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<OnMobDieBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  static OnMobDieEffect ReadOnMobDieEffect(const engine::DataReader& value);
  // Every instance from its start to its end, on this client.
  static std::vector<OnMobDieBuff*>& Running();
  void Withdraw();
  void OnMobDie(engine::GameObject* corpse, std::int32_t killerViewId);

  std::uint64_t listener_ = 0;
  engine::Ref<mobs::MobExplosionController> explosion_;
};

}  // namespace effects
