#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class MethodTable;
class ParticleSystem;
}  // namespace engine

namespace effects {

// The particle effect that buffs and skills attach to a combatant. A networked effect starts and
// stops its particles on every client; a local one on this client only.
class FxController : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // The particle systems under the object are taken here.
  void Awake() override;

  // Follows the parent from its position on; a mob keeps it in its effect list.
  void SetParent(engine::Transform& parent);
  engine::GameObject* parent() const { return parent_.get(); }
  // Nothing while the effect is inactive. A local effect goes back to its pool a frame later; a
  // networked one is destroyed by its owner, or by the master once the owner has left.
  void StopAndDestroyFx();
  void StartParticlesNet();
  bool IsParticlesExists() const { return !particleSystems_.empty(); }

  // Receivers.
  void StartParticlesRPC();
  void StopParticlesRPC();

 private:
  engine::Routine DestroyRoutine();
  void SetEmission(bool enabled);

  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems_;
  engine::Ref<engine::GameObject> parent_;
};

}  // namespace effects
