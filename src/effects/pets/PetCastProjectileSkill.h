#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine
namespace player {
class PlayerAnimator;
class PlayerHealth;
}  // namespace player

namespace effects {

class PetController;

// A homing shot at the target whose damage follows the owner's skill power; its hits count as the
// owner hero's. The owning client aims and sends; every client flies its copy.
class PetCastProjectileSkill final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kAimSeconds = 0.5f;

  static void BindMethods(engine::MethodTable& t);

  void set_firePoint(engine::GameObject* point) { firePoint_ = point; }
  void set_projectile(std::string projectile) { projectile_ = std::move(projectile); }
  void SetOwnerHealth(player::PlayerHealth* health);

  void Awake() override;
  void OnDespawned();

  void CastToTarget(engine::GameObject* target);

  // Receiver.
  void CastPetProjectileRPC(std::int32_t damage, std::int32_t projectileId, std::int32_t ownerViewId,
                            std::int32_t targetViewId);

 private:
  engine::Routine AimAndFire(engine::Ref<engine::GameObject> target, std::int32_t damage, std::int32_t projectileId,
                             std::int32_t ownerViewId);
  void TurnTo(const engine::GameObject& target);

  engine::Ref<engine::GameObject> firePoint_;
  std::string projectile_;
  engine::Ref<player::PlayerAnimator> playerAnimator_;
  engine::Ref<PetController> petController_;
  engine::Ref<player::PlayerHealth> ownerHealth_;
  engine::Coroutine aim_;
};

}  // namespace effects
