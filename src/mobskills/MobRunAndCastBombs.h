#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class GameObject;
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace mobskills {

// A boss's run through random points round its arena's middle; on the way the master lobs the
// boss's bombs at a random living hero every castDelay seconds. The master draws the points once;
// every client runs its own copy along them with the position stream paused.
class MobRunAndCastBombs final : public engine::Component {
 public:
  static constexpr float kRunAnimationSpeed = 50;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  void OnDestroy() override;
  void OnDespawned();

  // Master only; a caster that is no boss stays and is done at once.
  void StartRun(std::function<void()> onFinish);
  // Receiver; the points are packed.
  void StartRunRPC(const std::vector<std::int32_t>& xPositions, const std::vector<std::int32_t>& zPositions);

  // Points drawn in the square of half side radius round center at the given height until the legs
  // from start add up to length; the last leg may overshoot.
  static std::vector<engine::Vector3> RunPath(engine::Vector3 start, engine::Vector3 center, float radius, float length);
  bool isRunning() const { return static_cast<bool>(running_); }

 private:
  engine::Routine Run(std::vector<engine::Vector3> points);
  void ThrowBombs();
  void Finish();
  void SetSynchronized(bool on);
  void SetRunAnimation(float speed);

  mobs::MobSkillValues values_;
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Coroutine running_;
  std::vector<engine::Ref<engine::GameObject>> targets_;
  std::function<void()> onFinish_;
  std::uint64_t dieListener_ = 0;
};

}  // namespace mobskills
