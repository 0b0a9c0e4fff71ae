#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MethodTable;
}

namespace skills {

// A boss fight's networked blast: a ring on the ground, 1.25 s, then whoever is master sends the
// strike and every client hurts what it owns strictly within radius, mobs as well as heroes.
class LizzardBossExplosionController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kDelay = 1.25f;
  static constexpr const char* kSound = "lizzardBossExplosion";

  static void BindMethods(engine::MethodTable& t);

  void SetTemplate(float radius, int damage, std::string fxTemplate) {
    radius_ = radius;
    damage_ = damage;
    fxTemplate_ = std::move(fxTemplate);
  }
  float radius() const { return radius_; }
  const std::string& fxTemplate() const { return fxTemplate_; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Every client; ownerViewId is the blast's own view and is not read.
  void StartExplode(engine::Vector3 position, std::int32_t ownerViewId);

 private:
  engine::Routine WaitAndStrike();

  float radius_ = 1;
  int damage_ = 50;
  std::string fxTemplate_;
};

}  // namespace skills
