#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace player {
class MobHealth;
}

namespace mobskills {

// A burning mob's trail and flames: lit whenever the mob is created over the network (a pooled mob
// lights again), out when it dies.
class FlameMobEffect final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // Set with the template, before it wakes.
  void Set(engine::GameObject* trail, std::vector<engine::ParticleSystem*> particles);

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;

 private:
  void OnDie();
  void Leave();

  engine::Ref<engine::GameObject> trail_;
  std::vector<engine::Ref<engine::ParticleSystem>> particles_;
  engine::Ref<player::MobHealth> mobHealth_;
  std::uint64_t dieListener_ = 0;
};

}  // namespace mobskills
