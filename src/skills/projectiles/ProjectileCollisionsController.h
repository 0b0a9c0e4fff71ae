#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MethodTable;
}

namespace skills {

class Projectile;

// Lets heroes shoot down a network-created mob shot: the client deciding the nearest hero shot
// within 1.5 units names it, and every client ends both.
class ProjectileCollisionsController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kReach = 1.5f;

  static void BindMethods(engine::MethodTable& t);

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Every client: the hero shot by its id and its hero's view id, sent by that hero's controller
  // (the actor number named last); a shot that is gone is skipped and this one still ends.
  void DestroyProjectilesRPC(std::int32_t shotId, std::int32_t heroViewId, std::int32_t senderActor);

 private:
  engine::Routine CheckCollides();
  Projectile* NearestHeroShot();

  engine::Ref<Projectile> projectile_;
  std::uint64_t destroyListener_ = 0;
  engine::Coroutine checkCollides_;
};

}  // namespace skills
