#pragma once
#include <optional>

#include "engine/Routine.h"
#include "src/core/data/RetributionExplosionEffect.h"
#include "src/core/events/Subscriptions.h"
#include "src/perks/HeroPerkComponent.h"
#include "src/perks/HeroPerkConfigAngelRetribution.h"
#include "src/skills/projectiles/MainProjectileSwap.h"

namespace engine {
class MethodTable;
}
namespace player {
struct MobDamageEventArgs;
}

namespace perks {

// The Angel's retribution: the owner's client rolls it on the hero's hits and tells everyone with
// "ActivateRetribution"; every client then raises the shield and grows the hero, and the hero's
// health cuts incoming hits and the main skill shoots retribution projectiles while it lasts.
class HeroPerkAngelRetribution : public HeroPerkComponent<HeroPerkConfigAngelRetribution>, public skills::MainProjectileSwap {
 public:
  // Hits closer together than this are one hit to the roll.
  static constexpr float kHitGap = 0.25f;

  static void BindMethods(engine::MethodTable& t);

  bool IsRetributionActive() const override { return isRetributionActive_; }
  const std::string& GetProjectilePrefab() const override;
  // This Angel's own blast, carrying the damage of its running retribution.
  const effects::GameEffect* GetRetributionEffect() const override;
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
  std::optional<effects::RetributionExplosionEffect> explosion_;
  float retributionStopTime_ = 0.0f;
  float delayTime_ = 0.0f;
  int damage_ = 0;
  bool isRetributionActive_ = false;
};

}  // namespace perks
