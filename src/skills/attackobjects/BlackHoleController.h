#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace player {
class PlayerHealth;
class PlayerPerks;
}  // namespace player

namespace skills {

class DestroyAfterTime;

// A networked hole that pulls every client's own hero towards it, wherever it stands, from network
// creation until the hole's lifetime ends; a stunned or dead hero is left where it is.
class BlackHoleController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // Pull speed, units per second.
  void SetAttractForceCoef(float coef) { attractForceCoef_ = coef; }
  float attractForceCoef() const { return attractForceCoef_; }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  bool isPulling() const { return static_cast<bool>(attract_); }

 private:
  engine::Routine Attract();
  void OnHoleDestroy();

  float attractForceCoef_ = 1;
  engine::Ref<DestroyAfterTime> destroyAfterTime_;
  engine::Coroutine attract_;
  engine::Ref<player::PlayerPerks> playerPerks_;
  engine::Ref<player::PlayerHealth> playerHealth_;
};

}  // namespace skills
