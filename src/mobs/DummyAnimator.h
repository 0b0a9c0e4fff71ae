#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class Animator;
}
namespace player {
class MobHealth;
}

namespace mobs {

// The training dummy's hit and death clips: "Damage" on each hit while it stands, "Death" when it falls.
class DummyAnimator final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Animator> animator_;
  engine::Ref<player::MobHealth> mobHealth_;
  std::uint64_t damageListener_ = 0;
  std::uint64_t deathListener_ = 0;
};

}  // namespace mobs
