#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace effects {
class GameEffect;
}
namespace engine {
class Collider;
class GameObject;
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class StunRaySkillDescription;

// The stun ray skill's strike: a ring, the description's delay, then the caster's client names
// what stands in the ring and the master stuns and hurts each. The caster's client takes it down
// 3 s after the strike.
class StunRayController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kDestroyDelay = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  // Authored on the template: the strike's effect, what it can hit, its sound and its ground mark.
  void SetTemplate(std::string fxTemplate, std::uint32_t targetLayer, std::string hitSoundName, engine::GameObject* decal);
  // Set from the skill on every client before Run.
  void SetUp(realtime::NetworkView* caster, const StunRaySkillDescription* description, std::int32_t damage);
  void Run();

  // Master: distinct view ids of what the strike found; ids that no longer resolve are skipped.
  void ApplyStunRayRPC(const std::vector<std::int32_t>& targetsViewIDs);

  float rayStuningRadius() const { return rayStuningRadius_; }

 private:
  engine::Routine Strike();
  engine::Routine DestroyLater();
  void CollectTargets();

  float rayStuningRadius_ = 1;
  std::int32_t rayDamage_ = 50;
  float rayDamageDelay_ = 0;
  const effects::GameEffect* hitEffect_ = nullptr;
  std::string fxTemplate_;
  std::uint32_t targetLayer_ = 0;
  std::string hitSoundName_;
  engine::Ref<engine::GameObject> decal_;
  engine::Ref<realtime::NetworkView> caster_;
  const StunRaySkillDescription* skillDescription_ = nullptr;
  std::vector<engine::Collider*> found_;
  std::vector<std::int32_t> targets_;
};

}  // namespace skills
