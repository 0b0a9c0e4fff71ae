#pragma once
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/perks/HeroPerkComponent.h"
#include "src/perks/HeroPerkConfigAngelRetribution.h"

namespace engine {
class MethodTable;
}
namespace player {
struct MobDamageEventArgs;
}

namespace perks {

// The Angel's retribution: the owner's client rolls it on the hero's hits and tells everyone with
// "ActivateRetribution"; every client then raises the shield and grows the hero, and the hero's
// health cuts incoming hits while it lasts.
class HeroPerkAngelRetribution : public HeroPerkComponent<HeroPerkConfigAngelRetribution> {
 public:
  // Hits closer together than this are one hit to the roll.
  static constexpr float kHitGap = 0.25f;

  static void BindMethods(engine::MethodTable& t);

  bool IsRetributionActive() const { return isRetributionActive_; }
  float ReduceDamagePercent() const { return config_ ? config_->reduceDamagePercent : 0.0f; }
  // Explosion damage of the running retribution.
  int damage() const { return damage_; }

  void Start() override;
  void OnDestroy() override;
  void OnDespawned();
  // Taken only from the hero's deciding client.
  void ActivateRetribution();

 private:
  void OnMobDamage(const player::MobDamageEventArgs& args);
  void Release();
  engine::Routine ShieldRoutine();

  core::Subscriptions subs_;
  float retributionStopTime_ = 0.0f;
  float delayTime_ = 0.0f;
  int damage_ = 0;
  bool isRetributionActive_ = false;
};

}  // namespace perks
