#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class PlayingSound;
}
namespace player {
class Health;
}
namespace realtime {
class NetworkView;
}

namespace skills {

// The networked point a lightning shot hangs on a mob it passes: it rides the mob 2 units up, hums
// while it lasts, and on the master hurts the mob at once and then every damageTickTime seconds.
// Creation data: the hero's view id, the damage, the mob's view id, the shot's view id (unused).
class ProjectileLightningPropertyPoint final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kHeight = 2.0f;

  void SetTemplate(float damageTickTime, std::string soundName) {
    damageTickTime_ = damageTickTime;
    soundName_ = std::move(soundName);
  }
  float damageTickTime() const { return damageTickTime_; }
  const std::string& soundName() const { return soundName_; }
  int damage() const { return damage_; }
  std::int32_t targetViewID() const { return targetViewID_; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void Update() override;
  void OnDisable() override;

 private:
  float damageTickTime_ = 0.2f;
  std::string soundName_;
  int damage_ = 0;
  std::int32_t ownerViewID_ = -1;
  std::int32_t targetViewID_ = -1;
  engine::Ref<player::Health> targetHealth_;
  engine::Ref<realtime::NetworkView> ownerView_;
  bool isRun_ = false;
  float lastDamageTime_ = 0;
  engine::Ref<engine::PlayingSound> curSound_;
};

}  // namespace skills
