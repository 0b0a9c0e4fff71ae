#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace skills {

class ThrowingObjectController;

// A lobbed shell: where its throw lands it hurts each client's own hero (and the master's bots)
// within its radius, shows its blast, and the master removes it a little later, once every client
// has landed its own copy. Its damage travels in its creation data ([int damage]).
class ProjectileCannonBotController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr const char* kTemplate = "MobThrownShell";
  static constexpr float kRemoveDelay = 1.0f;  // seconds after the landing
  static constexpr float kBlastSeconds = 2.0f;

  struct Look {
    float radius = 2;
    std::string explosionFx;
  };
  void Setup(ThrowingObjectController& thrower, Look look);
  void SetDamage(int damage) { damage_ = damage; }
  int damage() const { return damage_; }
  float radius() const { return look_.radius; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;

 private:
  void OnLanded();
  engine::Routine RemoveLater();

  engine::Ref<ThrowingObjectController> thrower_;
  Look look_;
  std::uint64_t landedListener_ = 0;
  int damage_ = 0;
};

}  // namespace skills
