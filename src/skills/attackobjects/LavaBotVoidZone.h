#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
}
namespace core {
struct LavaBotSettings;
}

namespace skills {

class VoidZoneController;

// One segment of a boss's lava stream: switched on, its zone burns for the settings' lifetime, its
// glow fades, and 3 s later the zone goes off and onDisableZone runs.
class LavaBotVoidZone final : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 3.0f;

  // Template values.
  void Set(VoidZoneController* voidZoneController, const core::LavaBotSettings* lavaBotSettings,
           engine::ParticleSystem* particles);
  // Set by the stream, which listens to its last segment.
  void set_onDisableZone(std::function<void()> onDisableZone) { onDisableZone_ = std::move(onDisableZone); }

  // A run still pending from an earlier start is dropped, so that it does not cut this one short.
  void EnableZone();
  // Off at once; a pending end of an earlier EnableZone still runs.
  void ResetVoidZone();

 private:
  engine::Routine Burn();
  void StopParticles();

  engine::Ref<VoidZoneController> voidZoneController_;
  const core::LavaBotSettings* lavaBotSettings_ = nullptr;
  engine::Ref<engine::ParticleSystem> particles_;
  std::function<void()> onDisableZone_;
  engine::Coroutine burn_;
};

}  // namespace skills
