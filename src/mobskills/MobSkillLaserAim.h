#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class GameObject;
class LineRenderer;
class MethodTable;
}

namespace mobskills {

// A warning beam: for aimTime seconds the boss turns towards a hero and marks it with a thin line
// on every client; the master's task hears when it is over. It hurts no one.
class MobSkillLaserAim final : public engine::Component {
 public:
  static constexpr float kTurnSpeed = 720.0f;  // degrees per second
  static constexpr float kHeight = 2.0f;
  // The highest view id a call can name: ids travel as 16-bit values.
  static constexpr std::int32_t kMaxViewId = 32767;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  // Master only: onEnd runs when the aim is over, at once without a target.
  void StartAim(engine::GameObject* target, std::function<void()> onEnd);
  void CastLaserAim(std::int32_t targetID);
  void OnDespawned();

  bool isAiming() const { return !lines_.empty(); }

 private:
  engine::Routine Aiming(engine::Ref<engine::GameObject> target, engine::Ref<engine::LineRenderer> line);
  void Release(engine::LineRenderer* line);
  void End();

  mobs::MobSkillValues values_;
  std::function<void()> onEnd_;
  std::vector<engine::Ref<engine::LineRenderer>> lines_;
};

}  // namespace mobskills
