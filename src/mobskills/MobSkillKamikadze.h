#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// A kamikaze that a boss room sends after one hero: on the master it blows up within 2 units of
// the target, and every client's blast hurts its own hero when that is the target (the master's
// also a bot target), then the master kills the mob. Its tree gets the target as "target".
class MobSkillKamikadze final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // The blast effect goes back to its pool after this long.
  static constexpr float kFxSeconds = 3.0f;
  static constexpr float kBlastDistance = 2.0f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(int damage, std::string explodeFx) {
    damage_ = damage;
    explodeFx_ = std::move(explodeFx);
  }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void Update() override;

  // Master only, right after the mob is created.
  void SetTarget(std::int32_t targetViewID);
  engine::GameObject* GetTarget() const { return target_.get(); }
  bool isActive() const { return isActive_; }

  // Receivers.
  void SetTargetRPC(std::int32_t targetViewID);
  void ExplodeKamikadze();

 private:
  engine::Routine SendTargetNextFrame(std::int32_t targetViewID);

  int damage_ = 0;
  std::string explodeFx_;
  engine::Ref<engine::GameObject> target_;
  float distance_ = 0;
  bool isActive_ = false;
};

}  // namespace mobskills
