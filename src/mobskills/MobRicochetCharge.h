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

// A boss's rush that bounces off walls until its distance is spent. The master traces the path once
// and sends its points; every client slides its own copy along them with the position stream
// paused, so all show the same bounces.
class MobRicochetCharge final : public engine::Component {
 public:
  static constexpr float kWindUp = 0.8f;
  static constexpr float kRest = 1.0f;
  static constexpr float kWallBackOff = 1.5f;
  static constexpr float kRollSoundEvery = 0.12f;
  static constexpr const char* kRollSound = "barrelBossRotate";
  static constexpr const char* kBounceSound = "MiningPick";

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  void OnDestroy() override;
  void OnDespawned();

  // Master only.
  void StartCharge(std::function<void()> onComplete);
  // Receiver; the points are packed.
  void RicochetCharge(const std::vector<std::int32_t>& xCoords, const std::vector<std::int32_t>& zCoords);

  // The bounce points of a rush from the cast point along the caster's facing. A wall met at no
  // distance ends the path there, so a rush wedged in a corner never loops.
  std::vector<engine::Vector3> Path() const;
  bool isCharging() const { return static_cast<bool>(charge_); }

 private:
  engine::Routine Charge(std::vector<engine::Vector3> points);
  bool Dead() const;
  void EndCharge(bool synchronize);
  void SetSynchronized(bool on);
  void ShowAlert();
  void HideAlert();
  void PlayRoll();

  mobs::MobSkillValues values_;
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Ref<engine::GameObject> alert_;
  engine::Coroutine charge_;
  std::function<void()> onComplete_;
  std::uint64_t dieListener_ = 0;
};

}  // namespace mobskills
