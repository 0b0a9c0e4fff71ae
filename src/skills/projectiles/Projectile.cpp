/*
 * Carries a pooled shot from launch to its return, in network time on every client. The per-shot
 * setters must run after ResetProjectile and before Run, which reads them. Update then sweeps the
 * path ahead, hands a contact to Hit, and moves the shot if it still flies. Only the client
 * controlling the owner turns a contact into damage; it applies the hit through PlayerHit and
 * raises events that OnEvent replays on the other copies. running_ gates flight and hits, while
 * EndFlight or StopUntilLifetimeEnds sets the delay after which Update returns the object.
 */
#include "src/skills/projectiles/Projectile.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Rng.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/CastProjectileData.h"
#include "src/core/data/GameEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/health/Health.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/mobskills/MobsProjectiles.h"
#include "src/settings/quality/ProjectileQuality.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/attackobjects/KnockBack.h"
#include "src/skills/projectiles/CastProjectileSkill.h"
#include "src/skills/projectiles/PhysicsExt.h"
#include "src/skills/projectiles/ProjectileHitArgs.h"
#include "src/skills/projectiles/ProjectileHitQueue.h"
#include "src/skills/projectiles/ProjectileSinTraectory.h"
#include "src/skills/projectiles/ProjectileSounder.h"
#include "src/skills/projectiles/ProjectileTemplate.h"

namespace skills {

namespace {
// Lowest height of the flight path; launch, each flight step and a ricochet all clamp to it, so
// 0.4 becomes 1.5.
constexpr float kFloorHeight = 1.5f;
constexpr int kExplodeLayer = 13;
constexpr int kIgnoredLayer = 11;

// The range test comes first because shifting a 32-bit value by a negative count or by 32 and more
// is undefined.
bool InMask(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }
// Sets one bit per layer: layers 0 and 8 give 1 + 256 = 257, and an empty list gives 0, which
// matches nothing. Entries must lie in 0 to 31, since there is no range test here.
std::uint32_t MaskOf(const std::vector<std::int32_t>& layers) {
  std::uint32_t mask = 0;
  for (std::int32_t layer : layers) mask |= 1u << layer;
  return mask;
}
}  // namespace

void Projectile::SetFlight(float velocity, float lifetime, float radius) {
  velocity_ = velocity;
  lifetime_ = lifetime;
  radius_ = radius;
}

// Sets what belongs to the template. ResetProjectile leaves these fields alone, so they last
// across shots until the next Configure or setter.
void Projectile::Configure(const ProjectileTemplate& authored) {
  SetFlight(authored.velocity, authored.lifetime, authored.radius);
  hitMask_ = MaskOf(authored.hitLayers);
  missingMask_ = MaskOf(authored.missingLayers);
  ricochetMask_ = MaskOf(authored.ricochetLayers);
  explodeProjectile_ = authored.explodeProjectile;
  explodeProjectilesCount_ = authored.explodeProjectilesCount;
  destroyAfterOwnerDie_ = authored.destroyAfterOwnerDie;
  isManualDestroy_ = authored.manualDestroy;
}

// The view id is kept beside the reference because hit entries and incoming events are matched by
// number; no owner gives -1.
void Projectile::SetOwner(realtime::NetworkView* owner) {
  owner_ = engine::Ref<realtime::NetworkView>(owner);
  ownerViewId_ = owner ? owner->viewID() : -1;
}

void Projectile::SetTarget(engine::GameObject* target) { target_ = engine::Ref<engine::GameObject>(target); }

void Projectile::SetCastProjectileSkill(CastProjectileSkill* skill) { castProjectileSkill_ = skill; }

void Projectile::SetAreaDamage(float damage, float radius) {
  isAOE_ = true;
  aoeDamage_ = damage;
  aoeRadius_ = radius;
}

// With 2, the first hit lowers the count to 1 and redirects the shot, and the second lowers it to
// 0 and ends the flight. A count of 0 or less ends it at the first hit.
void Projectile::SetBouncing(int bounceCount) {
  isBouncing_ = true;
  bounceCount_ = std::max(0, bounceCount);
}

// The start is read from the transform, so the object must be placed before this call. Setters
// called earlier lose their values here, while the once-per-shot latches for area damage, ricochet
// damage and splitting are cleared in Run instead.
void Projectile::ResetProjectile() {
  id_ = 0;
  mainView_.reset();
  isBouncing_ = false;
  bounceCount_ = 0;
  // A pooled copy weaves only when this shot's caster asks again.
  if (auto* sine = GetComponent<ProjectileSinTraectory>()) sine->set_enabled(false);
  SetOwner(nullptr);
  playerOwner_ = false;
  castProjectileSkill_ = nullptr;
  // Without this, the death of the previous shot's owner could still explode the new one.
  LeaveOwnerDeath();
  extraHitEffect_ = nullptr;
  onProjectileHit_ = nullptr;
  onProjectileTimeOver_ = nullptr;
  onProjectileDestroy_ = nullptr;
  startPosition_ = transform().position();
  position_ = startPosition_;
  // Equal points leave Run no caster-to-start stretch to sweep, unless the floor clamp raises the
  // start.
  checkWallPoint_ = startPosition_;
  mobDirection_ = engine::Vector3(0);
  hitDamage_ = 0;
  nonCritDamage_ = 0;
  isCritical_ = false;
  isMainProjectile_ = false;
  spellSlotId_ = -1;
  velocityOffset_ = 0;
  lifetTimeOffset_ = 0;
  isHoming_ = false;
  target_.reset();
  targetHealth_.reset();
  curRotateSpeed_ = 0;
  angleSpeed_ = 0;
  isThrough_ = false;
  hitsCount_ = 0;
  isRicochet_ = false;
  isAOE_ = false;
  aoeDamage_ = 0;
  aoeRadius_ = 0;
  isBoomerang_ = false;
  isReturning_ = false;
  ignoreEffects_ = false;
  hitEffect_ = nullptr;
  hitEffects_.clear();
  curTime_ = 0;
  running_ = false;
  forgetTargetAt_ = -1;
}

// Only the client owning the owner decides: the hero's client for a hero's shot, the master for a mob's.
bool Projectile::DecidesHits() const {
  // A shot without an owner gets false on every client, so nobody decides its hits.
  const realtime::NetworkView* owner = owner_.get();
  return owner && owner->isMine();
}

void Projectile::Awake() {
  // A shot's hits come from whoever controls its owner, a player or the master, which no event
  // rule names: OnEvent checks the sender against the owner.
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (std::uint8_t code : {kHitEvent, kExplodeEvent, kAreaHitEvent}) client.DeclareEvent(code, engine::Sender::Anyone());
}

// Everything the shot needs is set up before the first wall test, because that test can already
// end the flight and run the destroy listeners.
void Projectile::Run() {
  JoinOwnerDeath();
  lastHittedTarget_ = nullptr;
  isRicochetDmgSetted_ = false;
  isAoeDamageInflicted_ = false;
  isExplodeProjectilesSpawned_ = false;
  running_ = true;
  // Reopens the single end notice for this shot; NotifyDestroyed and OnDisable stay silent while
  // it is true.
  endTold_ = false;
  despawnAt_ = -1;
  if (auto* body = GetComponent<engine::MeshShape>()) {
    body->set_enabled(true);
    if (fxScale_.x > 0 && fxScale_.y > 0 && fxScale_.z > 0) {
      // The size is remembered once and each launch scales from it, so repeated launches don't
      // compound: size 2 at scale 1.5 gives 3 each time, not 3 and then 4.5.
      if (!authoredBodySize_) authoredBodySize_ = body->size();
      body->set_size(*authoredBodySize_ * fxScale_);
    }
  }
  if (auto* forms = GetComponent<settings::ProjectileQuality>()) {
    if (fxScale_.x > 0) forms->ChangeLowFxScale();
    forms->ShowFx();
  }
  // Update measures its first step from this moment, so a stale value would throw the shot far
  // ahead in one frame.
  lastUpdateTime_ = realtime::RealtimeClient::Get().time();
  // Held above the floor from the start, so a shot from a mob's feet does not sweep into the floor.
  position_ = startPosition_;
  position_.y = std::max(position_.y, kFloorHeight);
  transform().set_position(position_);
  ProjectileSinTraectory* sine = GetComponent<ProjectileSinTraectory>();
  // Reset disables the component, so it is taken up only when the caster enabled it again for this
  // shot.
  sine_ = sine && sine->enabled() ? sine : nullptr;
  if (!playerOwner_ && !isListed_) {
    danger_.position = position_;
    danger_.direction = mobDirection_ != engine::Vector3(0) ? mobDirection_ : transform().forward();
    // The registry receives the address of a member, so Unlist must remove it before the shot is
    // reused. isListed_ prevents a second entry.
    mobskills::MobsProjectiles::AddProjectile(&danger_);
    isListed_ = true;
  }
  if (isHoming_) {
    targetHealth_ = player::Health::GetHealth(target_.get());
    // With a lifetime of 3, a coefficient of 0.3 and a rotate speed of 100, the ramp is 0.9 and
    // the result about 111. A ramp of zero or less takes the plain rotate speed and avoids the
    // division.
    const float ramp = GetFullLifetTime() * angleSpeedCoef_;
    angleSpeed_ = ramp > 0 ? rotateSpeed_ / ramp : rotateSpeed_;
  }
  // A wall between the caster and the start point is hit at once.
  const engine::Vector3 toStart = position_ - checkWallPoint_;
  const float distance = glm::length(toStart);
  engine::RaycastHit hit;
  // The length test keeps the direction from being divided by zero. The inverted mask sweeps every
  // layer except the missing ones.
  if (distance > 1e-5f && PhysicsExt::SphereCast(checkWallPoint_, radius_, toStart / distance, hit, distance, ~missingMask_,
                                                 engine::QueryTriggerInteraction::Ignore)) {
    Hit(hit.collider->gameObject(), hit.point, hit.normal);
  }
  // The wall test may have ended the shot; then there is no launch sound or run signal, although
  // the destroy listeners may already have been told.
  if (!running_) return;
  if (const auto* sounder = GetComponent<ProjectileSounder>()) sounder->PlaySound(sounder->shootSoundName());
  onProjectileRun.Emit(*this);
}

void Projectile::Update() {
  if (forgetTargetAt_ >= 0 && engine::Time::time() >= forgetTargetAt_) {
    forgetTargetAt_ = -1;
    lastHittedTarget_ = nullptr;
  }
  // An ended shot only waits here for its return. The timer is cleared before Despawn so that the
  // return is asked for once.
  if (!running_) {
    if (despawnAt_ >= 0 && engine::Time::time() >= despawnAt_) {
      despawnAt_ = -1;
      Despawn();
    }
    return;
  }
  // A dead target is let go before the search and the steering below can use it.
  if (const player::Health* health = targetHealth_.get(); health && health->isDead()) {
    target_.reset();
    targetHealth_.reset();
  }
  if (playerOwner_ && isHoming_) SearchHomingTarget();
  const double now = realtime::RealtimeClient::Get().time();
  // Elapsed network time rather than frame time sets the step, so a long frame is made up in one
  // longer sweep: speed 20 over 0.05 s covers 1 unit.
  const float dt = static_cast<float>(now - lastUpdateTime_);
  lastUpdateTime_ = now;
  engine::Transform& t = transform();
  const float step = (velocity_ + velocityOffset_) * dt;
  // Read before the boomerang turn and the steering, so that the sweep and the move below use the
  // same direction.
  const engine::Vector3 direction = t.forward();
  // A lifetime of 3 turns the shot at 1.5 s; isReturning_ keeps it from turning again.
  if (isBoomerang_ && !isReturning_ && curTime_ >= GetFullLifetTime() * 0.5f) {
    // This frame still flies the way it came.
    isReturning_ = true;
    t.set_rotation(t.rotation() * engine::Quat::AngleAxis(180.0f, engine::Vector3(0, 1, 0)));
  }
  engine::RaycastHit hit;
  bool contact = false;
  if (step > 0 && engine::Physics::SphereCast(t.position(), radius_, direction, hit, step, ~missingMask_,
                                              engine::QueryTriggerInteraction::Ignore)) {
    // Copies that don't decide hits come through here too, since they handle walls and ricochets
    // by themselves.
    contact = true;
    Hit(hit.collider->gameObject(), hit.point, hit.normal);
  }
  if (!contact && DecidesHits()) {
    // A target already inside the sphere gives no sweep contact. Walls take no hit here, so the
    // level's shapes are left out of the query.
    for (engine::Collider* other : engine::Physics::OverlapSphere(t.position(), radius_, ~missingMask_ & ~kWallLayers,
                                                                   engine::QueryTriggerInteraction::Ignore)) {
      const engine::Vector3 at = other->transform().position();
      Hit(other->gameObject(), at, at);
      // One collider is tried per frame, because Hit may end or redirect the flight that this
      // query was made for.
      break;
    }
  }
  // Tested again because Hit may have ended the flight; the shot then stays where Hit left it.
  if (running_) {
    if (isHoming_ && target_) SteerToTarget(engine::Time::deltaTime());
    position_ += direction * step;
    position_.y = std::max(position_.y, kFloorHeight);
    const ProjectileSinTraectory* sine = sine_.get();
    // The weave is added to the transform only. position_ keeps the unwoven path, otherwise each
    // frame's sideways offset would pile up on the last. curTime_ is advanced further down, hence
    // the added dt.
    t.set_position(sine ? position_ + t.right() * sine->Offset(curTime_ + dt) : position_);
    danger_.position = t.position();
  }
  // Emitted in the frame of a hit as well, so listeners must not assume that the shot is still
  // running.
  onProjectileMove.Emit(*this);
  curTime_ += dt;
  if (running_ && curTime_ >= GetFullLifetTime()) {
    // Its listener may launch from where it ends and drop the other listeners.
    if (onProjectileTimeOver_) {
      // The function is moved into a local because the listener may replace or clear the member
      // while it runs.
      const std::function<void(Projectile&)> onTimeOver = std::move(onProjectileTimeOver_);
      onProjectileTimeOver_ = nullptr;
      onTimeOver(*this);
    }
    EndFlight(DecidesHits() ? 0.5f : 0.3f);
    ExpodeProjectilesSpawn();
  }
}

// Sorts a contact in a fixed order: missing layers, ricochet, target, wall. A target contact on a
// copy that doesn't decide hits changes nothing there; that copy waits for the hit event.
void Projectile::Hit(engine::GameObject& other, engine::Vector3 point, engine::Vector3 normal) {
  const int layer = other.layer();
  if (!running_ || InMask(missingMask_, layer)) return;
  if (isRicochet_ && InMask(ricochetMask_, layer)) {
    Ricochet(point, normal);
    return;
  }
  if (InMask(hitMask_, layer)) {
    // This doesn't return: on the deciding client a living target on this layer still takes its
    // hit below, after the flight has ended.
    if (layer == kExplodeLayer) ExplodeProjectile(point, true);
    auto* view = other.GetComponent<realtime::NetworkView>();
    player::Health* health = player::Health::GetHealth(&other);
    // The owner is excluded, so a shot that bounces back towards it deals it no hit.
    if (view && owner_ && view != owner_.get() && health) {
      if (health->isDead()) {
        target_.reset();
        return;
      }
      if (DecidesHits()) {
        // A target that stays inside the sphere is found again each frame; this lets it be struck
        // once until it is forgotten.
        if (lastHittedTarget_.get() == &other) return;
        lastHittedTarget_ = &other;
        // One seed is drawn here and sent along, so every client gets the same random value for
        // the hit's effects.
        const auto seed = static_cast<std::uint8_t>(engine::Random::Range(0, 255));
        SendPlayerHit(view->viewID(), seed, other);
        if (isAOE_) InflictAOEDamage(other);
        // PlayerHit has already turned the shot to its next target, so it must leave before
        // running_ is cleared below.
        if (isBouncing_ && running_) return;
        // PlayerHit has already raised hitsCount_: the first three hits give 1, 2 and 3 and fly
        // on, the fourth gives 4 and stops the shot.
        if (isThrough_ && hitsCount_ <= kThroughHits) {
          // Once the time is up the same target can be struck again. A boomerang forgets sooner,
          // after 0.25 s instead of 0.5 s.
          forgetTargetAt_ = engine::Time::time() + (isBoomerang_ ? 0.25f : 0.5f);
          return;
        }
        if (isThrough_) {
          StopUntilLifetimeEnds();
        } else {
          running_ = false;
        }
        transform().set_position(point);
      }
    }
  } else if (layer == kIgnoredLayer) {
    return;
  }
  // Each client ends its own copy at a wall, without an event. A layer in the ricochet mask never
  // gets here on a ricochet shot.
  if (IsWall(layer)) {
    EndFlight(0.5f);
    ExpodeProjectilesSpawn();
  }
}

void Projectile::Ricochet(engine::Vector3 point, engine::Vector3 normal) {
  // The sphere's centre at the contact, so the next sweep does not start inside the wall.
  position_ = point + normal * radius_;
  position_.y = std::max(position_.y, kFloorHeight);
  transform().set_position(position_);
  const engine::Vector3 forward = transform().forward();
  // Mirrors the heading about the wall: (1, 0, 0) against normal (-1, 0, 0) becomes (-1, 0, 0).
  const engine::Vector3 reflected = forward - 2.0f * glm::dot(forward, normal) * normal;
  // Yaw 0 faces +z, so +x gives 90 and -x gives -90. Only the yaw is kept, which makes the shot
  // leave level.
  const float yaw = 90.0f - glm::degrees(std::atan2(reflected.z, reflected.x));
  transform().set_rotation(engine::Quat::Euler(0, yaw, 0));
  // The raise is given once per shot: a coefficient of 0.5 turns 100 into 150, and later ricochets
  // keep 150. Forgetting the last target lets the shot strike it again after this first ricochet.
  if (!isRicochetDmgSetted_) {
    isRicochetDmgSetted_ = true;
    hitDamage_ += static_cast<int>(ricochetDmgCoef_ * static_cast<float>(hitDamage_));
    lastHittedTarget_ = nullptr;
  }
}

void Projectile::SendPlayerHit(std::int32_t targetViewId, std::uint8_t seed, engine::GameObject& target) {
  // This gates only the sending; the hit is applied to the local copy either way.
  if (ProjectileHitQueue::EventsAllowed()) {
    ProjectileHitQueue::Get().Add({targetViewId, id_, target.transform().position(), ownerViewId_, seed});
    // A shot tied to a cast skill leaves the sending to that skill; any other sends its queue at
    // once.
    if (CastProjectileSkill* skill = castProjectileSkill_.get()) {
      skill->WaitAndSendHitData();
    } else {
      ProjectileHitQueue::Get().SendHitData();
    }
  }
  // Read before PlayerHit, whose listeners may change this shot before the event below is
  // published.
  engine::GameObject* attacker = owner_ ? &owner_->gameObject() : nullptr;
  const int slot = spellSlotId_;
  const bool critical = isCritical_;
  PlayerHit(targetViewId, target.transform().position(), seed);
  core::OnHitTargetEventArgs args(slot, critical, &target, attacker);
  core::GlobalEventManager::Get().GetEvent<core::OnHitTargetEvent>().Publish(&args);
}

// The damage isn't part of the hit event, so each client works it out here. For damage 100, max
// health 1000, health 499 and perk value 1.5 the result is 150; at health 500 it stays 100. A
// critical perk of 30 is added last, after the clamp, giving 180.
int Projectile::HitDamageOn(const engine::GameObject& target) const {
  int damage = hitDamage_;
  const auto* perks = owner_ ? owner_->GetComponent<player::PlayerPerks>() : nullptr;
  const auto* stats = target.GetComponent<player::PlayerParams>();
  const player::Health* health = player::Health::GetHealth(&target);
  if (perks && stats && health && perks->HavePerk(player::PerkType::bloodthirstiness) &&
      stats->maxHp.GetValue() * 0.5f > static_cast<float>(health->health())) {
    damage = static_cast<int>(perks->GetPerkValue(player::PerkType::bloodthirstiness) * static_cast<float>(damage));
  }
  damage = std::max(0, damage);
  if (isCritical_ && perks && stats && perks->HavePerk(player::PerkType::ninja_perk_add_crit_damage)) {
    damage += static_cast<int>(perks->GetPerkValue(player::PerkType::ninja_perk_add_crit_damage));
  }
  return damage;
}

// A view that can't be found, or a target without health, takes no damage, yet the flight still
// ends unless this is a hero's through shot.
void Projectile::PlayerHit(std::int32_t targetViewId, engine::Vector3 targetPosition, std::uint8_t seed) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(targetViewId);
  engine::GameObject* target = view ? &view->gameObject() : nullptr;
  player::Health* health = target ? player::Health::GetHealth(target) : nullptr;
  if (health) {
    const engine::Vector3 force = (transform().forward() + engine::Vector3(0, 1, 0)) * (isCritical_ ? 2.0f : 1.0f);
    int damage = HitDamageOn(*target);
    if (auto* knockBack = target->GetComponent<KnockBack>()) {
      const bool mine = owner_ && owner_->isMine();
      knockBack->StartKnockBack(targetPosition, force, mine, realtime::RealtimeClient::Get().time());
    }
    // Pierced targets take full, 1/2, 1/4 and 1/6 of the damage; a bounce is no pierce.
    if (hitsCount_ >= 1 && !isBouncing_) damage /= 2 * hitsCount_;
    // Raised after the division, which needs the number of earlier hits. Whole-number division
    // drops fractions: 15 deals 15, 7, 3 and 2.
    ++hitsCount_;
    const std::int32_t playerId = owner_ ? owner_->ownerActorNr() : -1;
    engine::GameObject* attacker = owner_ ? &owner_->gameObject() : nullptr;
    // The struck side's listeners learn which projectile hit.
    const std::any hitBy(static_cast<const Projectile*>(this));
    // hitBy lives on this stack frame, so a listener must not keep the pointer after the call.
    health->Damage(damage, playerId, attacker, force, isCritical_, false, &hitBy);
    // The attacker's client tells its listeners, so the ultimate resource refills.
    if (DecidesHits()) {
      core::DamageDealEventArgs dealt(damage, playerId, attacker);
      core::GlobalEventManager::Get().GetEvent<core::DamageDealEvent>().Publish(&dealt);
    }
    if (!ignoreEffects_) ApplyHitEffects(*target, seed);
    if (onProjectileHit_) {
      // The listener may clear itself while it runs.
      const std::function<void(Projectile&)> onHit = onProjectileHit_;
      onHit(*this);
    }
    if (isBouncing_ && bounceCount_ > 0) {
      // Copies that receive the hit by event never passed through the check in Hit, so the struck
      // target is recorded here before the next one is chosen.
      lastHittedTarget_ = target;
      BounceFromOwner();
      return;
    }
  }
  // Only a hero's through shot flies on from here; a mob's ends at its first hit.
  if (!(playerOwner_ && isThrough_)) EndFlight(0.5f);
}

void Projectile::BounceFromOwner() {
  bounceCount_ = std::max(0, bounceCount_ - 1);
  if (bounceCount_ == 0) {
    EndFlight(0.5f);
    return;
  }
  MoveNextTarget();
}

// Each client picks the next target from its own view of the room. When neither a mob nor the
// owner qualifies, the shot keeps its heading.
void Projectile::MoveNextTarget() {
  const engine::Vector3 at = transform().position();
  const engine::GameObject* last = lastHittedTarget_.get();
  player::MobHealth* nearest = nullptr;
  float best = 0;
  for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetMobHealths()) {
    if (mob->isDead() || &mob->gameObject() == last) continue;
    const float distance = glm::length(mob->transform().position() - at);
    if (!nearest || distance < best) {
      nearest = mob;
      best = distance;
    }
  }
  engine::GameObject* next = nearest ? &nearest->gameObject() : nullptr;
  if (!next && owner_ && &owner_->gameObject() != last) next = &owner_->gameObject();
  SetTarget(next);
  targetHealth_ = player::Health::GetHealth(next);
  if (!next) return;
  engine::Vector3 to = next->transform().position() - at;
  to.y = 0;
  // Height was dropped to keep the flight level. A target straight above or below leaves no
  // length, and normalising that would give an invalid rotation.
  if (glm::length(to) > 1e-5f) transform().set_rotation(engine::Quat::LookRotation(glm::normalize(to)));
}

void Projectile::Despawn() {
  realtime::NetworkView* view = mainView_.get();
  if (!view) {
    core::PoolsManager::Despawn(&gameObject());
  } else if (view->isMine()) {
    realtime::RealtimeClient::Get().Destroy(*view);
  }
  // Another client's copy stays hidden until the owner's destruction arrives.
}

void Projectile::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Must come first, since it clears both the id and the view that are set next.
  ResetProjectile();
  mainView_ = GetComponent<realtime::NetworkView>();
  if (const realtime::NetworkView* view = mainView_.get()) id_ = view->viewID();
}

void Projectile::ApplyHitEffects(engine::GameObject& target, std::uint8_t seed) {
  if (!hitEffect_ && !extraHitEffect_ && hitEffects_.empty()) return;
  // The same seed gives the same value on every client, and all effects of this hit share that one
  // value.
  engine::Rng rng(seed);
  const std::any hit(ProjectileHitArgs{isCritical_, nonCritDamage_, rng.value()});
  for (const effects::GameEffect*& effect : hitEffects_) ApplyHitEffect(effect, target, hit);
  ApplyHitEffect(hitEffect_, target, hit);
  ApplyHitEffect(extraHitEffect_, target, hit);
}

void Projectile::ApplyHitEffect(const effects::GameEffect*& effect, engine::GameObject& target, const std::any& hit) {
  if (!effect || (effect->isForMainProjectile && !isMainProjectile_)) return;
  const effects::GameEffect* applied = effect;
  // Spent before it is applied, so a further hit raised from inside Apply can't use it again.
  // Nulling the slot also leaves the list's size alone while it is being walked.
  if (applied->useOnes) effect = nullptr;
  applied->Apply(target, &gameObject(), owner_ ? &owner_->gameObject() : nullptr, hit);
}

void Projectile::InflictAOEDamage(const engine::GameObject& hitTarget) {
  if (isAoeDamageInflicted_) return;
  // Later targets of a through or bouncing shot set off no second area hit; Run clears the latch.
  isAoeDamageInflicted_ = true;
  const bool raise = ProjectileHitQueue::EventsAllowed();
  for (engine::Collider* collider :
       engine::Physics::OverlapSphere(transform().position(), aoeRadius_, hitMask_, engine::QueryTriggerInteraction::Ignore)) {
    const engine::GameObject& other = collider->gameObject();
    const auto* view = other.GetComponent<realtime::NetworkView>();
    // Skips the target that already took the direct hit, objects that are children of another, and
    // those without a network view, which couldn't be named in an event.
    if (&other == &hitTarget || other.transform().parent() || !view) continue;
    if (raise) realtime::RealtimeClient::Get().RaiseEvent(kAreaHitEvent, engine::ValueArray{id_, view->viewID()}, true);
    InflictAOEHit(view->viewID());
  }
}

// Runs on the deciding client and on receivers of the area event. The damage loses its fraction,
// 12.9 becoming 12, and carries no force, critical or hit effects.
void Projectile::InflictAOEHit(std::int32_t targetViewId) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(targetViewId);
  player::Health* health = view ? player::Health::GetHealth(&view->gameObject()) : nullptr;
  if (!health) return;
  const std::int32_t playerId = owner_ ? owner_->ownerActorNr() : -1;
  health->Damage(static_cast<int>(aoeDamage_), playerId, owner_ ? &owner_->gameObject() : nullptr, engine::Vector3(0), false,
                 false, nullptr);
}

void Projectile::ExplodeProjectile(engine::Vector3 point, bool spawnSplit) {
  if (!running_) return;
  if (const auto* sounder = GetComponent<ProjectileSounder>()) sounder->PlaySound(sounder->hitSoundName());
  // Told before the decision test so that every copy's listeners hear it. EndFlight asks again
  // further down, and endTold_ makes that second call do nothing.
  NotifyDestroyed();
  if (!DecidesHits()) return;
  if (ProjectileHitQueue::EventsAllowed()) {
    // Receivers compare the first and third values with their own ids; the point is not read in
    // OnEvent.
    realtime::RealtimeClient::Get().RaiseEvent(kExplodeEvent, engine::ValueArray{id_, point, ownerViewId_}, true);
  }
  EndFlight(0.5f);
  if (spawnSplit) ExpodeProjectilesSpawn();
}

void Projectile::ExpodeProjectilesSpawn() {
  // The count test also protects the division that spaces the shots.
  if (explodeProjectile_.empty() || explodeProjectilesCount_ < 1 || isExplodeProjectilesSpawned_) return;
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  auto* mob = owner_ ? owner_->GetComponent<mobs::MobController>() : nullptr;
  if (!mob) return;
  isExplodeProjectilesSpawned_ = true;
  const engine::Vector3 angles = engine::Quat::EulerAngles(transform().rotation());
  const float step = 360.0f / static_cast<float>(explodeProjectilesCount_);
  std::vector<core::CastProjectileData> shots(static_cast<std::size_t>(explodeProjectilesCount_));
  for (std::size_t k = 0; k < shots.size(); ++k) {
    shots[k].damage = hitDamage_;
    shots[k].projGo = explodeProjectile_;
    // The fan starts opposite to the flight: four shots from a yaw of 30 leave at -150, -60, 30
    // and 120.
    shots[k].rotation = engine::Quat::Euler(angles.x, angles.y - 180.0f + static_cast<float>(k) * step, angles.z);
  }
  mob->CastProjectilesFromPoint(shots, transform().position());
}

void Projectile::NotifyDestroyed() {
  if (endTold_) return;
  // Set before any listener runs, so one that ends the shot again doesn't start a second round.
  endTold_ = true;
  if (onProjectileDestroy_) {
    const std::function<void(Projectile&)> onDestroy = std::move(onProjectileDestroy_);
    onProjectileDestroy_ = nullptr;
    onDestroy(*this);
  }
  onProjectileDestroy.Emit(*this);
}

void Projectile::JoinOwnerDeath() {
  // Drops an earlier subscription first, so launching twice can't leave two.
  LeaveOwnerDeath();
  if (!destroyAfterOwnerDie_ || !owner_) return;
  player::Health* health = player::Health::GetHealth(&owner_->gameObject());
  if (!health) return;
  ownerHealth_ = health;
  ownerDeath_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
    // Unsubscribes before exploding, so the explosion's listeners find no subscription left. The
    // handler captures this object, which is why reset and disable leave as well.
    LeaveOwnerDeath();
    ExplodeProjectile(transform().position(), true);
  });
}

void Projectile::LeaveOwnerDeath() {
  if (player::Health* health = ownerHealth_.get()) health->onDie.Unsubscribe(ownerDeath_);
  ownerHealth_.reset();
}

void Projectile::Explode() {
  // A second call on an ended shot would otherwise restart its despawn delay.
  if (running_) EndFlight(0.5f);
}

void Projectile::Unlist() {
  // Both the end of a flight and OnDisable call this, so a repeated call has to do nothing.
  if (!isListed_) return;
  mobskills::MobsProjectiles::RemoveProjectile(&danger_);
  isListed_ = false;
}

void Projectile::EndFlight(float despawnDelay) {
  // The state and the return time are set before the listeners run, so they see a finished shot.
  // The object stays hidden for the delay.
  running_ = false;
  Unlist();
  if (auto* body = GetComponent<engine::MeshShape>()) body->set_enabled(false);
  if (auto* forms = GetComponent<settings::ProjectileQuality>()) forms->HideFx();
  despawnAt_ = engine::Time::time() + despawnDelay;
  NotifyDestroyed();
}

// The body and effects stay visible. A lifetime of 3 stopped at 1.2 s waits 1.8 + 0.5 = 2.3 s.
// endTold_ isn't touched, so if the end is still untold, OnDisable emits the signal.
void Projectile::StopUntilLifetimeEnds() {
  running_ = false;
  Unlist();
  despawnAt_ = engine::Time::time() + std::max(0.0f, GetFullLifetTime() - curTime_) + 0.5f;
}

void Projectile::OnDisable() {
  // A pooled copy never matches a late event, nor bursts later.
  id_ = -1;
  LeaveOwnerDeath();
  onProjectileTimeOver_ = nullptr;
  onProjectileDestroy_ = nullptr;
  running_ = false;
  // Add-ons riding a flight cut short still learn it ended.
  if (!endTold_) {
    endTold_ = true;
    onProjectileDestroy.Emit(*this);
  }
  Unlist();
  despawnAt_ = -1;
  forgetTargetAt_ = -1;
  // The scale lasts for one use of the copy. ResetProjectile doesn't clear it, so this line keeps
  // it from reaching the next shot.
  fxScale_ = engine::Vector3(0);
  if (auto* body = GetComponent<engine::MeshShape>(); body && authoredBodySize_) body->set_size(*authoredBodySize_);
  if (auto* forms = GetComponent<settings::ProjectileQuality>()) forms->ReturnDefaultScaleLowQualityFx();
}

void Projectile::OnEvent(std::uint8_t code, const engine::Value& content, std::int32_t sender) {
  if (code != kHitEvent && code != kExplodeEvent && code != kAreaHitEvent) return;
  // Only the client owning the owner decides this projectile's hits: the master for a room object's.
  if (id_ == -1 || !owner_) return;
  // The event codes are open to any sender, so this comparison is what ties an event to the
  // owner's controller.
  if (sender != owner_->controllerActorNr()) return;
  const auto* list = content.as<engine::ValueArray>();
  if (!list) return;
  if (code == kExplodeEvent) {
    // A wrong length or value type gives null, and the event is then ignored.
    const auto* id = list->size() == 3 ? (*list)[0].as<std::int32_t>() : nullptr;
    const auto* owner = list->size() == 3 ? (*list)[2].as<std::int32_t>() : nullptr;
    if (id && owner && *id == id_ && *owner == ownerViewId_) EndFlight(0.5f);
    return;
  }
  if (code == kAreaHitEvent) {
    const auto* id = list->size() == 2 ? (*list)[0].as<std::int32_t>() : nullptr;
    const auto* target = list->size() == 2 ? (*list)[1].as<std::int32_t>() : nullptr;
    if (id && target && *id == id_) InflictAOEHit(*target);
    return;
  }
  for (const engine::Value& item : *list) {
    const auto* entry = item.as<engine::ValueArray>();
    // A malformed entry is skipped alone; the rest of the list is still read.
    if (!entry || entry->size() != 5) continue;
    const auto* target = (*entry)[0].as<std::int32_t>();
    const auto* id = (*entry)[1].as<std::int32_t>();
    const auto* owner = (*entry)[3].as<std::int32_t>();
    const auto* position = (*entry)[2].as<engine::Vector3>();
    const auto* seed = (*entry)[4].as<std::uint8_t>();
    // The queue is shared between shots, so each copy picks out the entries that carry both its id
    // and its owner's view id.
    if (target && id && position && owner && seed && *id == id_ && *owner == ownerViewId_) PlayerHit(*target, *position, *seed);
  }
}

}  // namespace skills
