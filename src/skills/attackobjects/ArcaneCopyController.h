#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class SphereCollider;
}
namespace realtime {
class NetworkView;
}
namespace player {
class PlayerPerks;
}

namespace skills {

class ArcaneCopySkillDescription;

// The hero's exploding decoy: on every client it taunts the mobs that come within its reach and,
// when its life is over, blasts what stands near; the caster's client then removes it.
class ArcaneCopyController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kForwardForce = 8000.0f;
  static constexpr float kUpForce = 5000.0f;
  static constexpr float kFxSeconds = 3.0f;
  static constexpr float kDestroyDelay = 0.25f;

  void set_model(engine::GameObject* model) { model_ = model; }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnTriggerEnter(engine::Collider& other) override;

  void SetDescription(const ArcaneCopySkillDescription* description, std::int32_t damage, std::int32_t ownerViewId);
  // Every client; the template keeps the model hidden and the trigger off until then.
  void Run();
  // The caster's taunt perk lengthens the decoy's life by its share; 0 without it.
  float GetDurationCoef() const;

  std::int32_t damage() const { return damage_; }
  bool isExploded() const { return exploded_; }

 private:
  engine::Routine LiveThenExplode(float life);
  engine::Routine PlayEndSound();
  void Explode();
  void ReleaseMobs();
  void Play(const std::string& sound) const;

  engine::Ref<engine::GameObject> model_;
  const ArcaneCopySkillDescription* description_ = nullptr;
  engine::Ref<engine::SphereCollider> sphereCollider_;
  engine::Ref<realtime::NetworkView> view_;
  engine::Ref<realtime::NetworkView> ownerView_;
  std::int32_t damage_ = 0;
  std::int32_t ownerViewId_ = 0;
  std::vector<engine::Ref<player::PlayerPerks>> tauntedMobs_;
  bool exploded_ = false;
};

}  // namespace skills
