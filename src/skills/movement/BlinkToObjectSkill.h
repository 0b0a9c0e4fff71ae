#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}
namespace dungeon {
struct FightStatusEventArgs;
}

namespace skills {

class BlinkToObjectSkillDescription;
class TeleportBeam;

// The first cast leaves a beacon at the hero's feet without spending the cooldown; the next one
// sinks the hero, carries it to the beacon and raises it there. While it travels the hero can
// neither move, turn, cast nor be hurt, on every client.
class BlinkToObjectSkill final : public HeroSkill {
 public:
  static constexpr float kCastDelay = 0.35f;
  static constexpr float kSunkDelay = 0.8f;
  static constexpr float kArriveDelay = 0.2f;
  static constexpr float kFxSeconds = 3.0f;
  static constexpr float kSunkDepth = -4.0f;

  static void BindMethods(engine::MethodTable& t);

  void OnAwake() override;
  void OnDestroy() override;
  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  // Starts the teleport to the placed beacon, as the second cast does.
  void BlinkToObject();
  engine::GameObject* curTeleportObj() const { return curTeleportObj_.get(); }
  bool isTeleporting() const { return isTeleporting_; }

  // Receivers, on every client.
  void SetBeamRPC(std::int32_t beamViewId, std::int32_t heroViewId);
  void OnPickUpBeamRPC();
  void ReturnBeamRPC();
  void StartBlinkRPC();
  void EndBlinkRPC(engine::Vector3 endPoint);

 private:
  void OnFightStart(dungeon::FightStatusEventArgs* const& args);
  void OnPickUp();
  void DestroyBeam();
  TeleportBeam* beam() const;
  // The hero's collisions, mortality and controls, off while it travels.
  void SetTravelling(bool travelling);
  engine::GameObject* Model() const;
  engine::Routine Teleport();
  engine::Routine Sink();
  engine::Routine Rise();

  const BlinkToObjectSkillDescription* myDescription_ = nullptr;
  engine::Ref<engine::GameObject> curTeleportObj_;
  float fxDelay_ = 0.5f;
  float speed_ = 13.3f;
  bool isTeleporting_ = false;
  engine::Coroutine teleport_;
  engine::Coroutine sink_;
  core::Subscriptions subs_;
};

}  // namespace skills
