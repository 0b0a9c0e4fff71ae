#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/GlobalEvent.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace player {

class AnimatorIK;
class HeroMiningPick;

// On a hero's model: made over the realtime service with [model name, hero view id], it attaches
// itself under that hero on every client and announces itself, so the hero's components bind to it.
class HeroModelData final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // Set by the model's template.
  void Set(engine::Animator* animator, AnimatorIK* animatorIK, std::vector<engine::Ref<engine::GameObject>> modelParts,
           engine::Vector3 localPosition);
  // Set by the template of a model that holds a mining pick.
  void set_miningPick(HeroMiningPick* pick);
  // Set by the template: the glow a time shift switches on while the hero wears this model.
  void set_timeShiftFx(engine::GameObject* fx) { timeShiftFx_ = fx; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Announces the model as the model of the hero with that view (a model built into the hero).
  void Announce(std::int32_t ownerViewID);

  AnimatorIK* GetAnimatorIK() const { return animatorIK_.get(); }
  engine::Animator* GetAnimator() const { return animator_.get(); }
  std::int32_t GetOwnerViewID() const { return ownerViewID_; }
  HeroMiningPick* GetMiningPick() const { return miningPick_.get(); }
  engine::GameObject* GetTimeShiftFx() const { return timeShiftFx_.get(); }
  std::vector<engine::Ref<engine::GameObject>> GetModelParts() const { return modelParts_; }

 private:
  engine::Ref<AnimatorIK> animatorIK_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<HeroMiningPick> miningPick_;
  engine::Ref<engine::GameObject> timeShiftFx_;
  std::vector<engine::Ref<engine::GameObject>> modelParts_;
  engine::Vector3 localPosition_{0.0f};
  std::int32_t ownerViewID_ = 0;
};

// A hero's model object has been created.
struct NewModelInstantiateEvent final : core::GlobalEvent<HeroModelData*> {};

}  // namespace player
