#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/effects/orbitals/OrbitObjectType.h"
#include "src/perks/PerkHero.h"

namespace engine {
class MethodTable;
}
namespace player {
class PlayerParams;
}

namespace effects {

class GameEffect;
class ImproveOrbEffect;
class OrbitalObject;

// The balls and shields circling a hero, the same on every client. Adds and improvements are
// decided by the hero's owner (the master for a bot hero), which tells all; the levels are kept in
// the owner's player properties (a bot's room properties), so a client that comes later asks for
// the counts and rebuilds the rest from the properties.
class OrbitalsController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr std::uint8_t maxImprovements = 3;
  static constexpr float kAskDelay = 2;      // seconds after the hero's network creation
  static constexpr float kSyncInterval = 5;  // seconds between shield heading syncs

  // What the hero's template gives; templates and effects by name.
  struct Authored {
    float shieldRadius = 1.6f;
    float shieldSpeed = 120;
    std::string shieldPrefab = "RotatingShield";
    float fireballRadius = 2.4f;
    float fireballSpeed = 180;
    std::string fireballPrefab = "RotatingFireball";
    std::string frostballPrefab = "RotatingFrostball";
    std::string lightningballPrefab = "RotatingLightningball";
    std::string frostballEffect = "OrbFrostTouch";
    std::string lightningballEffect = "OrbLightningTouch";
    std::string improveDamageEffect = "OrbDamage";
    std::string improveRadiusEffect = "OrbRadius";
    std::string improveSizeEffect = "OrbSize";
    float fireBallDamageCoef = 2;
    float lightningBallDamageCoef = 1;
  };

  static void BindMethods(engine::MethodTable& t);

  // The two rings on the hero's children; given by the template before Awake.
  void SetOrbits(OrbitalObject& shieldOrbit, OrbitalObject& fireballOrbit);

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // On the hero's owner (for a bot the master) every client adds one; elsewhere nothing.
  void AddFireBall();
  void AddFrostBall();
  void AddLightningBall();
  void AddShield();
  // Sent only by the hero's owner (for a bot the master); elsewhere nothing.
  void ImproveOrbs(OrbitObjectImprovement improvement);
  // A ball touched the mob of that view id; sent under the same rule.
  void ApplyFrosballEffect(std::int32_t targetViewId);
  void ApplyLightningballEffect(std::int32_t targetViewId);
  // No balls, shields or levels on this client.
  void ResetAll();

  // Receivers. A type outside fire, frost and lightning, or an unknown improvement, adds nothing.
  void AddRotatingFireBallRPC(std::int32_t count, std::int32_t type);
  void AddRotatingShieldRPC(std::int32_t count);
  void ImproveOrbsRPC(std::int32_t improvement);
  void AskForOrbs();
  void UpdateOrbs(std::uint8_t fireballs, std::uint8_t frostballs, std::uint8_t shield, std::uint8_t lightningballs);
  void SyncShieldRotation(float heading);
  void ApplyFrostballEffectRPC(std::int32_t targetViewId);
  void ApplyLightningballEffectRPC(std::int32_t targetViewId);

  int fireballs() const { return fireballs_; }
  int frostballs() const { return frostballs_; }
  int lightningballs() const { return lightningballs_; }
  int shield() const { return shield_; }
  int orbSize() const { return orbSize_; }
  int orbDamageImprovements() const { return orbDamageImprovements_; }
  int orbRadius() const { return orbRadius_; }
  OrbitalObject* shieldOrbit() const { return shieldOrbit_.get(); }
  OrbitalObject* fireballOrbit() const { return fireballOrbit_.get(); }

 private:
  void SendAddBall(OrbitObjectType type);
  void AddBalls(int count, OrbitObjectType type);
  void AddShields(int count);
  void AddImprovement(OrbitObjectImprovement improvement, int n);
  void StoreLevel(OrbitObjectImprovement improvement, std::uint8_t level);
  int StoredLevel(OrbitObjectImprovement improvement) const;
  float Coef(const ImproveOrbEffect* effect) const;
  engine::Routine SyncRotation();
  engine::Routine AskLater();

  Authored authored_;
  engine::Ref<OrbitalObject> shieldOrbit_;
  engine::Ref<OrbitalObject> fireballOrbit_;
  engine::Ref<player::PlayerParams> playerParams_;
  perks::PerkHero hero_;
  const GameEffect* frostballEffect_ = nullptr;
  const GameEffect* lightningballEffect_ = nullptr;
  const ImproveOrbEffect* improveDamageEffect_ = nullptr;
  const ImproveOrbEffect* improveRadiusEffect_ = nullptr;
  const ImproveOrbEffect* improveSizeEffect_ = nullptr;
  int fireballs_ = 0;
  int frostballs_ = 0;
  int lightningballs_ = 0;
  int shield_ = 0;
  std::uint8_t orbSize_ = 0;
  std::uint8_t orbDamageImprovements_ = 0;
  std::uint8_t orbRadius_ = 0;
  float syncCd_ = 1;
  engine::Coroutine syncRotation_;
};

}  // namespace effects
