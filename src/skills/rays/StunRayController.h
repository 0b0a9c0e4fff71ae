#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class Collider;
class GameObject;
class LineRenderer;
class MethodTable;
}
namespace effects {
class GameEffect;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class StunRaySkillDescription;

// The strike of the hero's stun ray: a ring on the ground, a delay, then the caster's client picks
// the targets in the ring and the master stuns and hurts them.
class StunRayController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kFxSeconds = 3.0f;
  static constexpr float kDestroyAfter = 3.0f;

  // Authored with the template.
  struct Look {
    std::string fxTemplate;
    std::uint32_t targetLayer = 0;
    std::string hitSoundName;
    engine::Ref<engine::GameObject> decal;
  };
  // What the skill's call sets on every client before Run.
  struct Params {
    float rayDamageDelay = 0;
    float rayStuningRadius = 1;
    std::int32_t rayDamage = 50;
    const effects::GameEffect* hitEffect = nullptr;
    const StunRaySkillDescription* skillDescription = nullptr;
    realtime::NetworkView* damager = nullptr;
  };

  static void BindMethods(engine::MethodTable& t);
  void SetLook(Look look);
  const Look& look() const { return look_; }
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  void Set(const Params& params);
  void Run();
  // On the master only; ids that no longer resolve are skipped.
  void ApplyStunRayRPC(const std::vector<std::int32_t>& targetsViewIDs);

  // Distinct view ids of the enabled colliders in the ring, in the order found.
  std::vector<std::int32_t> Targets() const;
  float rayStuningRadius() const { return params_.rayStuningRadius; }

 private:
  engine::Routine Strike();
  engine::Routine DestroyLater();

  Look look_;
  engine::Ref<engine::LineRenderer> lineRenderer_;
  Params params_;
  engine::Ref<realtime::NetworkView> damager_;
};

}  // namespace skills
