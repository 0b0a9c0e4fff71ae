#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class GameObject;
class MethodTable;
class Transform;
}  // namespace engine
namespace player {
class MobHealth;
}

namespace mobskills {

// The spider boss's leap: the master picks the landing point (or, with useTargetLocalPosition, the
// target) and sends one call; every client turns its own copy of the boss and flies it there in
// jumpTime with the position stream paused, so all land alike. The master's task hears of the
// landing, or of the boss's death, once.
class MobSkillSpiderBossJump final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  void OnDestroy() override;
  void OnDespawned();

  // Master only. Without a living target nothing is sent and onEnd runs at once.
  void StartJump(const engine::GameObject* target, std::function<void()> onEnd);
  // Receivers; the point is packed. Not held back in the pause delay.
  void SpiderBossJumpRPC(std::int32_t xPos, std::int32_t zPos);
  void SpiderBossJumpLocalRPC(std::int32_t targtID);

  // One unit beyond the target along the flat line from the boss to it, at the target's height.
  static engine::Vector3 LandingPoint(engine::Vector3 from, engine::Vector3 target);

  bool isJumping() const { return static_cast<bool>(jumpCoroutine_); }
  engine::Vector3 endPosition() const { return endPosition_; }

 private:
  void Jump();
  engine::Routine TurnAndMove(engine::Vector3 direction);
  void Stop();
  bool Dead() const;
  void SetSynchronized(bool on);
  void SetAnimatorSpeed(float speed);

  mobs::MobSkillValues values_;
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Vector3 endPosition_{0};
  engine::Coroutine jumpCoroutine_;
  std::function<void()> onEnd_;
  std::uint64_t dieListener_ = 0;
};

}  // namespace mobskills
