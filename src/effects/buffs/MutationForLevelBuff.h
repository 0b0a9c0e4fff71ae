/*
 * Ties a level-up counter to a hero's experience: OnStart subscribes, OnLevelUp counts and
 * applies, OnEnd unsubscribes, and the two data fields set the effect and its interval.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "src/core/data/ApplyRandomMutationEffect.h"
#include "src/core/data/AssetRefs.h"
#include "src/effects/buffs/BuffBase.h"

namespace player {
class Experience;
}

namespace effects {

// Every levelCount-th level-up of its hero after it started brings a random mutation. Counted on
// the hero owner's client only.
class MutationForLevelBuff final : public BuffBase {
 public:
  // Not owned; while it is null, level-ups are still counted but bring nothing.
  const ApplyRandomMutationEffect* randomMutationEffect = nullptr;
  std::int32_t levelCount = 3;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("randomMutationEffect", &MutationForLevelBuff::randomMutationEffect,
                    core::ReadEffectRefOf<ApplyRandomMutationEffect>),
        engine::Opt("levelCount", &MutationForLevelBuff::levelCount),
    };
  }
  std::int32_t levelCounter() const { return levelCounter_; }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<MutationForLevelBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  void OnLevelUp();

  // Level-ups since the last mutation; OnLevelUp puts it back to 0 when it reaches levelCount.
  std::int32_t levelCounter_ = 0;
  engine::Ref<player::Experience> experience_;
  // 0 means not subscribed, as on clients that do not own the target.
  std::uint64_t levelUpListener_ = 0;
};

}  // namespace effects
