#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobskills/MobProjectileData.h"

namespace effects {
class GameEffect;
}

namespace player {
class Health;
}

namespace realtime {
class NetworkView;
}

namespace skills {

class CastProjectileSkill;
class ProjectileSinTraectory;
struct ProjectileTemplate;

// A pooled projectile of heroes and mobs. Its caster sets the shot before Run; every client flies
// its own copy in network time with the same ids. Only the client owning the owner decides hits and
// tells the others with raised events 16 (hit list), 17 (explosion) and 18 (area hit), which copies
// match by id and owner view id. It goes back to its pool at the end of its life. A few hero skills
// network-create it instead: such a copy takes its own view id as its id, and its owner's client
// destroys it over the network at the end of its life.
class Projectile : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr std::uint8_t kHitEvent = 16;
  static constexpr std::uint8_t kExplodeEvent = 17;
  static constexpr std::uint8_t kAreaHitEvent = 18;
  // A through projectile pierces this many targets and stops at the next.
  static constexpr int kThroughHits = 3;

  // The template's flight.
  void SetFlight(float velocity, float lifetime, float radius);
  // The template's flight and layers.
  void Configure(const ProjectileTemplate& authored);
  float velocity() const { return velocity_; }
  float lifetime() const { return lifetime_; }
  float radius() const { return radius_; }

  // The per-shot state of a pooled copy goes; it starts from where it stands.
  void ResetProjectile();
  void SetID(std::int32_t id) { id_ = id; }
  std::int32_t ID() const { return id_; }
  void SetOwner(realtime::NetworkView* owner);
  realtime::NetworkView* owner() const { return owner_.get(); }
  // Fired by a hero: its hits are decided by the hero's client and it may search a homing target.
  void SetPlayerOwner(bool playerOwner) { playerOwner_ = playerOwner; }
  void SetStartPosition(engine::Vector3 position) { startPosition_ = position; }
  engine::Vector3 startPosition() const { return startPosition_; }
  void SetHitDamage(int damage) { hitDamage_ = damage; }
  int hitDamage() const { return hitDamage_; }
  void SetNonCritDamage(int damage) { nonCritDamage_ = damage; }
  void SetCritical(bool critical) { isCritical_ = critical; }
  void SetLifetime(float lifetime) { lifetime_ = lifetime; }
  void SetVelocityOffset(float offset) { velocityOffset_ = offset; }
  float velocityOffset() const { return velocityOffset_; }
  void SetLifetimeOffset(float offset) { lifetTimeOffset_ = offset; }
  float lifetTimeOffset() const { return lifetTimeOffset_; }
  float GetFullLifetTime() const { return lifetime_ + lifetTimeOffset_; }
  void SetCheckWallPoint(engine::Vector3 point) { checkWallPoint_ = point; }
  engine::Vector3 checkWallPoint() const { return checkWallPoint_; }
  // A mob's launch direction, which bots read as the flight of this danger; zero: its forward axis.
  void SetMobDirection(engine::Vector3 direction) { mobDirection_ = direction; }
  // Scales the visuals of the next launch on all three axes; the pool gives the copy back at its own size.
  void SetFxScale(float scale) { fxScale_ = engine::Vector3(scale); }
  void SetHoming(bool homing) { isHoming_ = homing; }
  // Turns to its target at once instead of at its rotation speed.
  void SetInstantRotation(bool instant) { instantRotation_ = instant; }
  bool isHoming() const { return isHoming_; }
  void SetTarget(engine::GameObject* target);
  engine::GameObject* target() const { return target_.get(); }
  void SetMainProjectile(bool main) { isMainProjectile_ = main; }
  bool isMainProjectile() const { return isMainProjectile_; }
  // Targets struck so far, the one being struck counted.
  int hitsCount() const { return hitsCount_; }
  void SetSpellSlotId(std::int32_t slot) { spellSlotId_ = slot; }
  void SetCastProjectileSkill(CastProjectileSkill* skill);
  void SetThrough(bool through) { isThrough_ = through; }
  void SetRicochet(bool ricochet) { isRicochet_ = ricochet; }
  void SetBoomerang(bool boomerang) { isBoomerang_ = boomerang; }
  bool isReturning() const { return isReturning_; }
  // Stays in flight after a hit and turns to the nearest other mob, that many times.
  void SetBouncing(int bounceCount);
  bool isBouncing() const { return isBouncing_; }
  int bounceCount() const { return bounceCount_; }
  // The projectile's own network view when it was network-created; none for a pooled shot.
  realtime::NetworkView* mainView() const { return mainView_.get(); }
  // Area damage per target and its radius, dealt once around the first target hit.
  void SetAreaDamage(float damage, float radius);
  void SetIgnoreEffects(bool ignore) { ignoreEffects_ = ignore; }
  void SetHitEffect(const effects::GameEffect* effect) { hitEffect_ = effect; }
  // The caster's projectile effects, applied before the hit effect; copied into this shot's list.
  void SetHitEffects(const std::vector<const effects::GameEffect*>& effects) { hitEffects_.assign(effects.begin(), effects.end()); }
  // Applied after the hit effect.
  void SetExtraHitEffect(const effects::GameEffect* effect) { extraHitEffect_ = effect; }
  // Told after each hit this copy applies, once the target took the damage; cleared for the next shot.
  void SetOnProjectileHit(std::function<void(Projectile&)> onHit) { onProjectileHit_ = std::move(onHit); }
  // Told when this copy's flight time runs out while it still flies (no hit, no wall), then cleared;
  // a copy back in its pool forgets it.
  void SetOnProjectileTimeOver(std::function<void(Projectile&)> onTimeOver) { onProjectileTimeOver_ = std::move(onTimeOver); }
  // Told once when this copy's flight ends, whatever ends it (a hit, a wall, an explosion, its time),
  // after the hit and time-over listeners; a copy back in its pool forgets it.
  void SetOnProjectileDestroy(std::function<void(Projectile&)> onDestroy) { onProjectileDestroy_ = std::move(onDestroy); }
  // In flight and able to hit.
  bool isRunning() const { return running_; }
  // The flight's seconds so far.
  float curTime() const { return curTime_; }

  // Add-ons and riders: told at each launch, after each flight step, and once when the flight ends
  // (after the single destroy listener). They stay subscribed across shots until they leave.
  engine::Signal<Projectile&> onProjectileRun;
  engine::Signal<Projectile&> onProjectileMove;
  engine::Signal<Projectile&> onProjectileDestroy;

  // Declares the hit, explosion and area-hit events, which this component handles.
  void Awake() override;
  virtual void Run();
  void Update() override;
  void OnDisable() override;
  void OnEvent(std::uint8_t code, const engine::Value& content, std::int32_t sender) override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // The hit decision on any contact.
  void Hit(engine::GameObject& other, engine::Vector3 point, engine::Vector3 normal);
  // Applies a hit to this copy; on the deciding client and on every matching receiver of event 16.
  void PlayerHit(std::int32_t targetViewId, engine::Vector3 targetPosition, std::uint8_t seed);
  // Ends this copy's flight where it is: no hit, no follow-up projectiles, nothing sent.
  void Explode();
  // Every copy tells its destroy listeners; the deciding client ends the flight, raises event 17 and,
  // when asked, splits. The others fly on until event 17 comes.
  void ExplodeProjectile(engine::Vector3 point, bool spawnSplit);
  // Whether this client decides the shot's hits: the one controlling its owner.
  bool DecidesHits() const;
  // Fired by a hero.
  bool playerOwner() const { return playerOwner_; }
  // Its mob may blow it up on command.
  bool isManualDestroy() const { return isManualDestroy_; }

 private:
  static constexpr std::uint32_t kWallLayers = (1u << 0) | (1u << 8);
  static bool IsWall(int layer) { return layer >= 0 && layer < 32 && ((kWallLayers >> layer) & 1u) != 0; }
  void SendPlayerHit(std::int32_t targetViewId, std::uint8_t seed, engine::GameObject& target);
  int HitDamageOn(const engine::GameObject& target) const;
  void ApplyHitEffects(engine::GameObject& target, std::uint8_t seed);
  // Applies it unless it is spent or for the main projectile only; an apply-once effect is spent.
  void ApplyHitEffect(const effects::GameEffect*& effect, engine::GameObject& target, const std::any& hit);
  void InflictAOEDamage(const engine::GameObject& hitTarget);
  void InflictAOEHit(std::int32_t targetViewId);
  void Ricochet(engine::Vector3 point, engine::Vector3 normal);
  // After a hit on every client: one bounce fewer, then on to the next target or the end.
  void BounceFromOwner();
  // The nearest living mob other than the last one hit; else the owner, unless it was the last hit.
  void MoveNextTarget();
  // Back to its pool, or for a network-created copy destroyed by its owner's client.
  void Despawn();
  // The master fires the split shots of a mob's projectile through the mob, once per shot.
  void ExpodeProjectilesSpawn();
  // Runs the destroy listeners at most once per shot.
  void NotifyDestroyed();
  void JoinOwnerDeath();
  void LeaveOwnerDeath();
  // Ends the flight; the object goes back to its pool after the delay.
  void EndFlight(float despawnDelay);
  // Stops where it is without exploding; it goes back to its pool when its lifetime ends.
  void StopUntilLifetimeEnds();
  void SearchHomingTarget();
  // A mob's projectile stands in the danger registry while it flies.
  void Unlist();
  void SteerToTarget(float frameTime);

  // Authored.
  float velocity_ = 20;
  float lifetime_ = 3;
  float radius_ = 0.3f;
  std::uint32_t hitMask_ = 0;
  std::uint32_t missingMask_ = 0;
  std::uint32_t ricochetMask_ = 0;
  float rotateSpeed_ = 100;
  float angleSpeedCoef_ = 0.3f;
  bool instantRotation_ = false;
  // Empty: it does not split.
  std::string explodeProjectile_;
  int explodeProjectilesCount_ = 0;
  bool destroyAfterOwnerDie_ = false;
  bool isManualDestroy_ = false;

  // Per shot.
  std::int32_t id_ = 0;
  engine::Ref<realtime::NetworkView> owner_;
  std::int32_t ownerViewId_ = -1;
  bool playerOwner_ = false;
  engine::Ref<CastProjectileSkill> castProjectileSkill_;
  engine::Vector3 startPosition_{0};
  engine::Vector3 checkWallPoint_{0};
  engine::Vector3 mobDirection_{0};
  engine::Vector3 fxScale_{0};
  // The body's authored size, kept the first time a launch scales it.
  std::optional<engine::Vector3> authoredBodySize_;
  engine::Vector3 position_{0};
  int hitDamage_ = 0;
  int nonCritDamage_ = 0;
  bool isCritical_ = false;
  bool isMainProjectile_ = false;
  std::int32_t spellSlotId_ = -1;
  float velocityOffset_ = 0;
  float lifetTimeOffset_ = 0;
  bool isHoming_ = false;
  engine::Ref<engine::GameObject> target_;
  engine::Ref<player::Health> targetHealth_;
  float curRotateSpeed_ = 0;
  float angleSpeed_ = 0;
  bool isThrough_ = false;
  int hitsCount_ = 0;
  bool isRicochet_ = false;
  bool isRicochetDmgSetted_ = false;
  float ricochetDmgCoef_ = 0;
  bool isBouncing_ = false;
  int bounceCount_ = 0;
  engine::Ref<realtime::NetworkView> mainView_;
  bool isAOE_ = false;
  float aoeDamage_ = 0;
  float aoeRadius_ = 0;
  bool isAoeDamageInflicted_ = false;
  bool isExplodeProjectilesSpawned_ = false;
  // The owner's health while this shot waits for its death.
  engine::Ref<player::Health> ownerHealth_;
  std::uint64_t ownerDeath_ = 0;
  bool isBoomerang_ = false;
  bool isReturning_ = false;
  bool ignoreEffects_ = false;
  const effects::GameEffect* hitEffect_ = nullptr;
  const effects::GameEffect* extraHitEffect_ = nullptr;
  // This shot's copies; a spent apply-once effect becomes null. Pooled copies keep the capacity.
  std::vector<const effects::GameEffect*> hitEffects_;
  std::function<void(Projectile&)> onProjectileHit_;
  std::function<void(Projectile&)> onProjectileTimeOver_;
  std::function<void(Projectile&)> onProjectileDestroy_;
  double lastUpdateTime_ = 0;
  engine::Ref<ProjectileSinTraectory> sine_;
  mobskills::MobProjectileData danger_;
  bool isListed_ = false;
  float curTime_ = 0;
  bool running_ = false;
  // Set once this shot's end was told; a launch clears it.
  bool endTold_ = true;
  engine::Ref<engine::GameObject> lastHittedTarget_;
  // Local time at which a through projectile forgets its last target; negative while none is due.
  float forgetTargetAt_ = -1;
  // Local time at which an ended projectile goes back to its pool; negative while none is due.
  float despawnAt_ = -1;
};

}  // namespace skills
