#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class GameObject;
class LineRenderer;
class MethodTable;
class PlayingSound;
}
namespace player {
class Health;
}

namespace mobskills {

// A sniper beam that runs by itself: the master that created the boss picks a living hero or pet
// now and then; every client draws a thin line from the cast point to it, follows it for
// aimingTime, fires once for damage (thick line) and fades the line over a second. The next aim
// comes cd after the fade at the earliest.
class IdolArchmageBoss final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kFirstDelay = 2.0f;
  static constexpr float kAimWidth = 0.05f;
  static constexpr float kShotWidth = 0.9f;
  static constexpr float kFadeTime = 1.0f;
  static constexpr float kTargetHeight = 2.0f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void RunRPC(std::int32_t targetViewID);

  bool isRun() const { return isRun_; }
  bool isAiming() const { return isAimimg_; }
  float lastTimeCast() const { return lastTimeCast_; }

 private:
  engine::Routine Shooting();
  engine::Routine Aiming();
  engine::GameObject* Target() const;
  // The aim is over, after its fade or because its target left.
  void EndAim();
  void Hide();
  void OnDie();

  mobs::MobSkillValues values_;
  engine::Ref<player::Health> health_;
  engine::Ref<engine::LineRenderer> lineRenderer_;
  engine::Ref<engine::GameObject> target_;
  engine::Ref<engine::PlayingSound> curSound_;
  engine::Coroutine aimingCoroutine_;
  std::uint64_t onDie_ = 0;
  bool isRun_ = false;
  bool isAimimg_ = false;
  float lastTimeCast_ = 0;
};

}  // namespace mobskills
