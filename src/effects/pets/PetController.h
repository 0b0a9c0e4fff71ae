#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
class MethodTable;
class NavMeshAgent;
namespace bt {
class BehaviourTree;
}
}  // namespace engine
namespace realtime {
class NetworkView;
}
namespace player {
class PlayerParams;
}

namespace effects {

// A pet's link to the hero it fights for, with the navigation agent and the tree that only the
// owning client runs.
class PetController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // The tree starts this long after the agent, so the pet stands on the mesh first.
  static constexpr float kTreeDelay = 0.8f;

  static void BindMethods(engine::MethodTable& t);

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // Stored on every client that runs it; the projectile skill gets the owner's health too.
  void SetOwner(engine::GameObject* owner);
  engine::GameObject* GetOwner() const { return owner_.get(); }
  realtime::NetworkView* GetOwnerView() const { return ownerView_.get(); }
  player::PlayerParams* GetOwnerParams() const { return ownerParams_.get(); }
  float GetDamageCoef() const { return damageCoef_; }
  void SetDamageCoef(float coef) { damageCoef_ = coef; }
  // The next id of the client's shared projectile counter.
  std::int32_t GetProjectileID();
  // Owner forgotten, tree and agent off.
  void DisablePet();
  // Whether this client decides for the pet: the owner of its networked object.
  bool IsOwned() const;

 private:
  engine::Routine EnableTreeLater();

  engine::Ref<engine::GameObject> owner_;
  engine::Ref<realtime::NetworkView> ownerView_;
  engine::Ref<player::PlayerParams> ownerParams_;
  engine::Ref<engine::NavMeshAgent> agent_;
  engine::Ref<engine::bt::BehaviourTree> tree_;
  engine::Coroutine treeRoutine_;
  float damageCoef_ = 0;
};

}  // namespace effects
