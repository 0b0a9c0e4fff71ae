#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class Collider;
class MethodTable;
}

namespace skills {

class Projectile;

// Turns a network-created projectile into a moving damage zone: the master names what enters its
// radius, once per stay, and every client gives each the shot's damage; a target that leaves and
// comes back is named again.
class ProjectileDamageInRadius final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetZone(float radius, std::uint32_t layerMask) {
    radius_ = radius;
    layerMask_ = layerMask;
  }
  float radius() const { return radius_; }

  void Awake() override;
  void Update() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Every client: view ids that no longer resolve are skipped.
  void DamageTargetsRPC(const std::vector<std::int32_t>& viewIds);

 private:
  float radius_ = 2;
  std::uint32_t layerMask_ = 0;
  engine::Ref<Projectile> projectile_;
  bool isRun_ = false;
  // Kept between frames, so the per-frame test allocates nothing once warm.
  std::vector<engine::Collider*> damagedTargets_;
  std::vector<engine::Collider*> found_;
  std::vector<std::int32_t> entered_;
};

}  // namespace skills
