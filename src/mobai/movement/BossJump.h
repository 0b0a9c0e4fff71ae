#pragma once
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}
namespace player {
class MobHealth;
}
namespace realtime {
class NetworkView;
}

namespace mobai {

// The boss leaps onto where the target stood and hurts every hero within hitRadius of it; each hit
// goes out as the boss's strike, so every hero's own client applies it.
class BossJump : public engine::bt::ActionTask {
 public:
  // The leap lasts distance / jumpSpeed within these bounds.
  static constexpr float kMinLeapTime = 1.3f;
  static constexpr float kMaxLeapTime = 2.3f;

  ~BossJump() override;
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Leap(engine::Vector3 direction);
  void Land();
  void DestroyAlertZone();
  void SwitchBody(bool on);

  engine::bt::SharedObject target_;
  engine::bt::SharedFloat jumpSpeed_;
  engine::bt::SharedFloat hitRadius_;
  engine::bt::SharedInt hitDamage_;
  std::string alertZone_;
  std::string fallFx_;

  engine::Ref<player::MobHealth> health_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<realtime::NetworkView> alertZoneView_;
  engine::Coroutine leap_;
  engine::Vector3 landingPoint_{0.0f};
  std::uint64_t dieListener_ = 0;
  bool running_ = false;
};

}  // namespace mobai
