#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {
class MethodTable;
class NavMeshAgent;
}  // namespace engine
namespace realtime {
class NetworkView;
}
namespace mobs {
class MobController;
}
namespace player {
class MobHealth;
class PlayerAnimator;
}  // namespace player

namespace mobai {

// A mob's jump, which every client flies itself from the master's one "StartJumpRPC" with the
// transform sync paused; every jump lands at height 0.
class MobJump : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Authored per mob.
  void SetJump(float flightTime, float distance, engine::AnimationCurve yCurve, float yCurveIntencity);
  void SetFreezeRotation(bool freeze) { freezeRotation_ = freeze; }
  void SetJumpAnimationPlay(bool play) { isJumpAnimationPlay_ = play; }

  void Awake() override;
  void OnDestroy() override;

  // The master's entry: sends the landing point to everyone.
  void Run(engine::Vector3 landingPoint);
  // Starts the flight on this client.
  void StartJumpRPC(std::int32_t x, std::int32_t z);

  float GetJumpDistance() const { return distance_; }
  float GetJumpTime() const { return flightTime_; }
  bool IsJumping() const { return isJumping_; }

 private:
  engine::Routine Fly();
  void OnDie();

  float flightTime_ = 1;
  float distance_ = 5;
  engine::AnimationCurve yCurve_;
  float yCurveIntencity_ = 1;
  bool freezeRotation_ = true;
  bool isJumpAnimationPlay_ = false;

  engine::Vector3 startPosition_{0.0f};
  engine::Vector3 direction_{0.0f};
  float startTime_ = 0;
  float endTime_ = 0;
  float speed_ = 0;
  float ySpeed_ = 0;
  bool isJumping_ = false;
  engine::Coroutine flight_;

  engine::Ref<player::MobHealth> mobHealth_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<realtime::NetworkView> view_;
  std::uint64_t dieListener_ = 0;
};

}  // namespace mobai
