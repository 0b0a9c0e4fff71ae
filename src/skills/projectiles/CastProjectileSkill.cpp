/*
 * Casts the hero's projectile skill and spawns its shots on every client. Cast runs on the caster:
 * it works out damage, speed, lifetime, aim and two flag bytes, reserves a block of ids and sends
 * one call. Receive unpacks that call and SpawnProjectiles builds the whole pattern from it, so
 * the clients agree on shots and ids without a message per shot. For this, ShotIdCount has to
 * count exactly what the spawning methods create. WaitAndSendHitData sends queued hits later, in
 * batches.
 */
#include "src/skills/projectiles/CastProjectileSkill.h"

#include <any>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/core/data/AddSkillPropertyEffect.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/pools/PoolsManager.h"
#include "src/items/SkillLevel.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/net/connection/PlayerProperty.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/ProjectileEffects.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/attackobjects/AutoTargetController.h"
#include "src/skills/core/SkillAmplifier.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/PackedFloat.h"
#include "src/skills/projectiles/MainProjectileSwap.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileHitQueue.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"
#include "src/skills/projectiles/ProjectileTemplate.h"
#include "src/skills/projectiles/SkillPropertyLightning.h"

namespace skills {

namespace {
constexpr float kTripleAngle = 22.5f;
constexpr float kMulticastDelay = 0.1f;
constexpr float kAoeDamageShare = 0.25f;
constexpr float kAoeRadius = 8.0f;
constexpr float kAoeImprovedRadius = 16.0f;

// The shot's yaw in degrees, made positive.
float Yaw(engine::Quaternion rotation) {
  float yaw = std::fmod(engine::Quat::EulerAngles(rotation).y, 360.0f);
  if (yaw < 0) yaw += 360.0f;
  return yaw;
}

engine::Quaternion Turned(engine::Quaternion rotation, float degrees) {
  return rotation * engine::Quat::AngleAxis(degrees, engine::Vector3(0, 1, 0));
}

// Square to the shot's forward direction in the horizontal plane.
engine::Vector3 RightOf(engine::Quaternion rotation) {
  const engine::Vector3 forward = rotation * engine::Vector3(0, 0, 1);
  const engine::Vector3 right(forward.z, 0, -forward.x);
  const float length = glm::length(right);
  // A shot straight up or down has no horizontal direction; it gets a zero vector instead of a
  // division by zero.
  return length < 1e-5f ? engine::Vector3(0) : right / length;
}

// The volley's angles: the triple shot's, or the description's fan.
std::vector<float> VolleyAngles(const CastProjectileSkillDescription& description, std::uint8_t projectiles) {
  std::vector<float> angles;
  if ((projectiles & CastProjectileSkill::kTriple) != 0) {
    // Gives -22.5, 0 and 22.5. The middle one is exactly 0, which the callers test with == to find
    // the centre shot.
    for (int i = 0; i < 3; ++i) angles.push_back(-kTripleAngle + static_cast<float>(i) * kTripleAngle);
    return angles;
  }
  const std::int32_t start = description.GetStartAngle();
  const std::int32_t step = description.GetAngleStep();
  // Start -30, step 15 and a count of 5 give -30, -15, 0, 15, 30. A fan without a 0, such as -15
  // and 15, has no centre, so extra parallel shots do not appear in its volley.
  for (std::int32_t i = 0; i < description.multicastProjectileCount; ++i) angles.push_back(static_cast<float>(start + i * step));
  return angles;
}

// The larger centre wins when both bits are set; SpawnCentre tests them in the same order and has
// to create this many shots.
int CentreSize(std::uint8_t projectiles) {
  if ((projectiles & CastProjectileSkill::kThreeParallel) != 0) return 3;
  return (projectiles & CastProjectileSkill::kAddProjectile) != 0 ? 2 : 1;
}

int Repeats(std::uint8_t projectiles) {
  if ((projectiles & CastProjectileSkill::kImprovedMulticast) != 0) return 2;
  return (projectiles & CastProjectileSkill::kMulticast) != 0 ? 1 : 0;
}
}  // namespace

void CastProjectileSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastProjectile", &CastProjectileSkill::CastProjectile, engine::Sender::Owner());
  t.Rpc("CastHomingProjectile", &CastProjectileSkill::CastHomingProjectile, engine::Sender::Owner());
}

// Must equal the number of ids SpawnProjectiles uses, as a lower count would let a later cast
// reuse some. Side arrows, triple, an added projectile and one repeat make 2 + (1 + 2 + 1) + 1 * 2
// = 8.
std::int32_t CastProjectileSkill::ShotIdCount(const CastProjectileSkillDescription& description, std::uint8_t projectiles) {
  std::int32_t count = (projectiles & kSideArrows) != 0 ? 2 : 0;
  for (float angle : VolleyAngles(description, projectiles)) count += angle == 0 ? CentreSize(projectiles) : 1;
  return count + Repeats(projectiles) * CentreSize(projectiles);
}

void CastProjectileSkill::OnAwake() {
  engine::GameObject* hero = playerGo();
  if (!hero) return;
  playerController_ = hero->GetComponent<player::PlayerController>();
  heroView_ = hero->GetComponent<realtime::NetworkView>();
  playerParams_ = hero->GetComponent<player::PlayerParams>();
  playerPerks_ = hero->GetComponent<player::PlayerPerks>();
  skillController_ = hero->GetComponent<SkillController>();
  skillAmplifier_ = hero->GetComponent<SkillAmplifier>();
  skillLevel_ = hero->GetComponent<items::SkillLevel>();
  projectileEffects_ = hero->GetComponent<player::ProjectileEffects>();
}

void CastProjectileSkill::SetDescription(const SkillDescription* description) {
  Skill::SetDescription(description);
  // A description of another type leaves myDescription_ null; Cast and SpawnProjectiles then
  // return at their first check.
  myDescription_ = dynamic_cast<const CastProjectileSkillDescription*>(description);
  if (!myDescription_) engine::Log::Error("CastProjectileSkill wrong description");
}

bool CastProjectileSkill::CheckCritStrike() const {
  const player::PlayerParams* params = playerParams_.get();
  // The comparison is strict, so a chance of 0 never crits; at 0.25 a draw of 10 crits and one of
  // 40 does not. No stats component means no crit.
  return params && static_cast<float>(engine::Random::Range(0, 100)) * 0.01f < params->critChance.GetValue();
}

engine::GameObject* CastProjectileSkill::GetTarget() {
  engine::GameObject* target = target_.get();
  if (target && target->activeInHierarchy()) return target;
  // A target found inactive is forgotten: it is not returned on becoming active again until a cast
  // picks it anew.
  target_.reset();
  return nullptr;
}

// Packs the per-shot amplifiers into one byte for the call. Crit bits are not set here, because
// Cast has to roll for them.
std::uint8_t CastProjectileSkill::ModifierFlags() const {
  const SkillAmplifier* amplifier = skillAmplifier_.get();
  if (!amplifier) return 0;
  std::uint8_t flags = 0;
  const auto has = [&](SkillAmplifiers type) { return amplifier->IsSkillContainsAmplify(myDescription_, type); };
  if (has(SkillAmplifiers::aoeDamageProjectile)) flags |= kAoe;
  if (has(SkillAmplifiers::projectileRicochet)) flags |= kRicochet;
  if (has(SkillAmplifiers::throughProjectile)) flags |= kThrough;
  if (has(SkillAmplifiers::boomerang)) flags |= kBoomerang;
  if (has(SkillAmplifiers::aoeDamageProjectileImproved)) flags |= kAoeImproved;
  return flags;
}

float CastProjectileSkill::CritDamageValue() const {
  // Bots share one owner number, so a room player's property could not tell them apart; their
  // value comes from the hero's own stats. A player's value is read from the owner's room
  // property.
  if (bots::BotsController::IsBot(playerGo())) return playerParams_ ? playerParams_->critDamage().GetValue() : 0.0f;
  const realtime::NetworkView* view = heroView_.get();
  if (!view) return 0;
  const realtime::RoomPlayer* owner = realtime::RealtimeClient::Get().FindPlayer(view->ownerActorNr());
  return net::PhotonPlayerExtensions::Get<float>(owner, net::PlayerProperty::addCritDamage);
}

// Packs the pattern of the cast into one byte. In both either-or pairs the stronger amplifier
// hides the weaker, so kThreeParallel never comes with kAddProjectile, nor kImprovedMulticast with
// kMulticast.
std::uint8_t CastProjectileSkill::PatternFlags() const {
  const SkillAmplifier* amplifier = skillAmplifier_.get();
  if (!amplifier) return 0;
  std::uint8_t flags = 0;
  const auto has = [&](SkillAmplifiers type) { return amplifier->IsSkillContainsAmplify(myDescription_, type); };
  if (has(SkillAmplifiers::trippleProjectile)) flags |= kTriple;
  if (has(SkillAmplifiers::threeParallelProjectiles)) {
    flags |= kThreeParallel;
  } else if (has(SkillAmplifiers::AddProjectile)) {
    flags |= kAddProjectile;
  }
  if (has(SkillAmplifiers::improveMulticast)) {
    flags |= kImprovedMulticast;
  } else if (has(SkillAmplifiers::Multicast)) {
    flags |= kMulticast;
  }
  if (has(SkillAmplifiers::SideArrows)) flags |= kSideArrows;
  return flags;
}

// The checks that can refuse the cast come before mana is spent and ids are reserved, so a refused
// cast costs nothing.
void CastProjectileSkill::Cast() {
  const CastProjectileSkillDescription* description = myDescription_;
  realtime::NetworkView* view = heroView_.get();
  if (!description || !view) return;
  const ProjectileTemplate* authored = ProjectileTemplates::Get().Find(description->projectile);
  if (!authored) {
    engine::Log::Error("CastProjectileSkill: no projectile " + description->projectile + " for " + description->name);
    return;
  }
  const float skillPower = playerParams_ ? playerParams_->skillPower.GetValue() : 0.0f;
  float power = skillPower * description->damageCoef;
  std::int32_t base = description->projectileHitDamage;
  // Every book level above the first adds its fraction to both parts of the damage.
  if (const items::SkillLevel* levels = skillLevel_.get()) {
    const float k = levels->GetDamageCoef(description);
    // With k 0.5, a base of 100 becomes 150 and a power of 31 becomes 46, as 15.5 is cut to 15;
    // the total is 196.
    base += static_cast<std::int32_t>(k * static_cast<float>(base));
    power += static_cast<float>(static_cast<std::int32_t>(power * k));
  }
  const auto total = static_cast<std::int32_t>(power + static_cast<float>(base));
  const float velocity = authored->velocity;
  std::int32_t damage = total;
  float speedOffset = 0;
  float lifetime = authored->lifetime;
  float damageCoef = 1;
  const SkillAmplifier* amplifier = skillAmplifier_.get();
  // The first factor multiplies the damage, the other two add a share. With 1.5, 0.5 and 0.25, a
  // total of 100, velocity 20 and lifetime 2 become damage 150, a speed offset of 10 and lifetime
  // 2.5.
  if (const auto coefs = amplifier ? amplifier->GetProjectilePrefsCoefs(description) : std::nullopt) {
    damage = static_cast<std::int32_t>(static_cast<float>(total) * (*coefs)[0]);
    speedOffset = (*coefs)[1] * velocity;
    lifetime += lifetime * (*coefs)[2];
    damageCoef = (*coefs)[0];
  }
  std::uint8_t modifiers = ModifierFlags();
  // One roll covers the whole cast, and its result travels in the flags, so receivers need not
  // roll. The count is the description's: a fan rolls no crit, while a single shot widened by an
  // amplifier still can.
  if (description->multicastProjectileCount == 1 && CheckCritStrike()) {
    modifiers |= kCrit;
    if (playerPerks_ && playerPerks_->HavePerk(player::PerkType::mongoose)) modifiers |= kCrit300;
  }
  // A speed change keeps the range as it was.
  if (amplifier && amplifier->IsContainsMovementChangeAmplifies(description) && speedOffset + velocity > 0) {
    lifetime = lifetime * velocity / (speedOffset + velocity);
  }
  const std::uint8_t projectiles = PatternFlags();
  const float distance = lifetime * (speedOffset + velocity);
  if (player::PlayerController* controller = playerController_.get()) controller->set_distanceToTarget(distance);
  // A bot aims through its behaviour; the own hero through the auto-aim.
  target_.reset();
  if (!bots::BotsController::IsBot(playerGo())) {
    target_ = AutoTargetController::Get().GetTarget(distance);
  }
  engine::Quaternion rotation = playerGo() ? playerGo()->transform().rotation() : transform().rotation();
  if (const engine::GameObject* target = target_.get()) {
    engine::Vector3 to = target->transform().position() - transform().position();
    // Height is dropped so the shot flies level. A target on the same spot leaves no direction,
    // and normalizing a zero vector would divide by zero, hence the length test.
    to.y = 0;
    rotation = glm::length(to) > 0.00001f ? engine::Quat::LookRotation(glm::normalize(to)) : engine::Quaternion(1, 0, 0, 0);
  }
  if (SkillController* controller = skillController_.get()) controller->ReduceMana(static_cast<std::int32_t>(description->spellSlot));
  // The whole block is taken at once. Receivers count up from its first id, so the count has to
  // use the same pattern byte that is sent.
  const std::int32_t id = ProjectileIdCounter::Get().Reserve(ShotIdCount(*description, projectiles));
  std::int32_t targetViewId = -1;
  // Homing needs a target with a network view; without one the id stays -1 and the cast goes out
  // as the plain call.
  if (target_ && amplifier && amplifier->IsSkillContainsAmplify(description, SkillAmplifiers::homingProjectile)) {
    const auto* targetView = target_->GetComponent<realtime::NetworkView>();
    targetViewId = targetView ? targetView->viewID() : -1;
    // The call carries the view id in 16 bits; a wider one would name another object.
    if (targetViewId > std::numeric_limits<std::int16_t>::max()) {
      engine::Log::Warning("CastProjectileSkill: target view id " + std::to_string(targetViewId) + " does not fit a homing shot");
      targetViewId = -1;
    }
  }
  // The call carries yaw alone, so pitch and roll are dropped. Nothing is spawned in Cast: the
  // caster's own shots come from the call too.
  const std::int32_t rot = PackFloat(Yaw(rotation));
  if (targetViewId == -1) {
    view->RPC<&CastProjectileSkill::CastProjectile>(realtime::RpcTarget::All, rot, id, damage, PackFloat(speedOffset),
                                                    PackFloat(lifetime), modifiers, projectiles, PackFloat(damageCoef));
  } else {
    view->RPC<&CastProjectileSkill::CastHomingProjectile>(realtime::RpcTarget::All, rot, id, damage, targetViewId,
                                                          PackFloat(speedOffset), PackFloat(lifetime), modifiers, projectiles,
                                                          PackFloat(damageCoef));
  }
}

void CastProjectileSkill::CastProjectile(std::int32_t rot, std::int32_t id, std::int32_t nonCritDamage,
                                         std::int32_t projSpeedOffset, std::int32_t projLifeTime,
                                         std::uint8_t modificatorFlags, std::uint8_t projectiles,
                                         std::int32_t damageCoefShort) {
  // -1 stands for no target, and SpawnProjectile then leaves homing off.
  Receive(rot, id, nonCritDamage, -1, projSpeedOffset, projLifeTime, modificatorFlags, projectiles, damageCoefShort);
}

void CastProjectileSkill::CastHomingProjectile(std::int32_t rot, std::int32_t id, std::int32_t nonCritDamage,
                                               std::int32_t targetiewId, std::int32_t projSpeedOffset,
                                               std::int32_t projLifeTime, std::uint8_t modificatorFlags,
                                               std::uint8_t projectiles, std::int32_t damageCoefShort) {
  // The id is read as 16 bits, which is why Cast turns larger ones away: 40000 would come out as
  // -25536.
  Receive(rot, id, nonCritDamage, static_cast<std::int16_t>(targetiewId), projSpeedOffset, projLifeTime, modificatorFlags,
          projectiles, damageCoefShort);
}

void CastProjectileSkill::Receive(std::int32_t rot, std::int32_t id, std::int32_t nonCritDamage, std::int32_t targetViewId,
                                  std::int32_t projSpeedOffset, std::int32_t projLifeTime, std::uint8_t modificatorFlags,
                                  std::uint8_t projectiles, std::int32_t damageCoefShort) {
  const player::PlayerController* controller = playerController_.get();
  // The start point is not in the call: each client uses its own copy's cast point when the call
  // arrives.
  const engine::Vector3 position = controller ? controller->castPoint() : transform().position();
  const Shot shot{position,
                  engine::Quat::Euler(0, UnpackFloat(rot), 0),
                  nonCritDamage,
                  targetViewId,
                  UnpackFloat(projSpeedOffset),
                  UnpackFloat(projLifeTime),
                  modificatorFlags,
                  projectiles,
                  UnpackFloat(damageCoefShort)};
  SpawnProjectiles(shot, id);
}

// Ids are given in a fixed order: side arrows, volley, repeats. A shot added or skipped because of
// local state would shift the ids after it on that client alone.
void CastProjectileSkill::SpawnProjectiles(const Shot& shot, std::int32_t id) {
  const CastProjectileSkillDescription* description = myDescription_;
  if (!description) return;
  if ((shot.projectiles & kSideArrows) != 0) {
    const engine::Vector3 hero = playerGo() ? playerGo()->transform().position() : shot.position;
    // Side arrows leave from the hero's own x and z, at the height of the cast point, and do not
    // count as main projectiles.
    const engine::Vector3 at(hero.x, shot.position.y, hero.z);
    SpawnProjectile(shot, at, Turned(shot.rotation, 90), id++, false);
    SpawnProjectile(shot, at, Turned(shot.rotation, -90), id++, false);
  }
  for (float angle : VolleyAngles(*description, shot.projectiles)) {
    const engine::Quaternion rotation = Turned(shot.rotation, angle);
    if (angle == 0) {
      id = SpawnCentre(shot, rotation, id);
    } else {
      SpawnProjectile(shot, shot.position, rotation, id++, true);
    }
  }
  if (const int repeats = Repeats(shot.projectiles); repeats > 0) StartCoroutine(Multicast(shot, id, repeats));
}

// Fires the centre shot or its parallel group and returns the next free id. Facing along z, three
// shots start at x offsets 0, 0.6 and -0.6, two at 0.4 and -0.4.
std::int32_t CastProjectileSkill::SpawnCentre(const Shot& shot, engine::Quaternion rotation, std::int32_t id) {
  const engine::Vector3 right = RightOf(shot.rotation);
  if ((shot.projectiles & kThreeParallel) != 0) {
    SpawnProjectile(shot, shot.position, rotation, id, true);
    SpawnProjectile(shot, shot.position + right * 0.6f, rotation, id + 1, true);
    SpawnProjectile(shot, shot.position - right * 0.6f, rotation, id + 2, true);
    return id + 3;
  }
  if ((shot.projectiles & kAddProjectile) != 0) {
    SpawnProjectile(shot, shot.position + right * 0.4f, rotation, id, true);
    SpawnProjectile(shot, shot.position - right * 0.4f, rotation, id + 1, true);
    return id + 2;
  }
  SpawnProjectile(shot, shot.position, rotation, id, true);
  return id + 1;
}

// Repeats take the ids after the volley, so every client numbers them alike.
engine::Routine CastProjectileSkill::Multicast(Shot shot, std::int32_t id, int count) {
  // The shot is held by value because the coroutine outlives the call that started it. Repeats
  // leave from the saved position and yaw, even if the hero has moved since.
  for (int i = 0; i < count; ++i) {
    co_await engine::WaitForSeconds{kMulticastDelay};
    id = SpawnCentre(shot, shot.rotation, id);
  }
}

void CastProjectileSkill::SpawnProjectile(const Shot& shot, engine::Vector3 position, engine::Quaternion rotation,
                                          std::int32_t id, bool isMain) {
  const CastProjectileSkillDescription* description = myDescription_;
  const engine::GameObject* owner = playerGo();
  const MainProjectileSwap* swap = owner ? owner->GetComponent<MainProjectileSwap>() : nullptr;
  // From here on a non-null swap means an active one that names a template, which the later test
  // on it relies on.
  if (swap && (!swap->IsRetributionActive() || swap->GetProjectilePrefab().empty())) swap = nullptr;
  const std::string& templateName = swap ? swap->GetProjectilePrefab() : description->projectile;
  engine::GameObject* go = core::PoolsManager::Inst(templateName, position, rotation);
  Projectile* projectile = go ? go->GetComponent<Projectile>() : nullptr;
  if (!projectile) {
    engine::Log::Error("CastProjectileSkill: " + templateName + " makes no projectile");
    if (go) core::PoolsManager::Despawn(go);
    return;
  }
  const std::uint8_t flags = shot.modificatorFlags;
  // A pooled object may still hold values of an earlier flight, so the reset has to come before
  // the setters.
  projectile->ResetProjectile();
  projectile->SetCastProjectileSkill(this);
  projectile->SetStartPosition(position);
  projectile->SetNonCritDamage(shot.nonCritDamage);
  projectile->SetOwner(heroView_.get());
  projectile->SetPlayerOwner(true);
  projectile->SetID(id);
  projectile->SetMainProjectile(isMain);
  projectile->SetLifetime(shot.projLifeTime);
  const bool crit = (flags & kCrit) != 0;
  projectile->SetCritical(crit);
  std::int32_t damage = shot.nonCritDamage;
  if (crit) {
    // For 100 damage, a critCoef of 0.5 gives 150 and kCrit300 gives 300. On top, a crit damage
    // value of 20 with a damageCoef of 1.5 adds 30; it is scaled here because nonCritDamage
    // already contains that factor.
    damage += (flags & kCrit300) != 0 ? 2 * shot.nonCritDamage
                                      : static_cast<std::int32_t>(description->critCoef * static_cast<float>(shot.nonCritDamage));
    damage += static_cast<std::int32_t>(CritDamageValue() * shot.damageCoef);
  }
  projectile->SetHitDamage(damage);
  if (const player::ProjectileEffects* carried = projectileEffects_.get()) projectile->SetHitEffects(carried->GetEffects());
  projectile->SetHitEffect(description->hitEffect);
  if (swap) projectile->SetExtraHitEffect(swap->GetRetributionEffect());
  projectile->SetVelocityOffset(shot.projSpeedOffset);
  projectile->SetCheckWallPoint((owner ? owner->transform().position() : position) + engine::Vector3(0, 2, 0));
  projectile->SetRicochet((flags & kRicochet) != 0);
  projectile->SetThrough((flags & kThrough) != 0);
  if ((flags & kAoe) != 0) {
    // Taken from the damage without crit: 100 gives 25, crit or not. The improved flag changes the
    // radius alone and has no effect without kAoe.
    projectile->SetAreaDamage(static_cast<float>(shot.nonCritDamage) * kAoeDamageShare,
                              (flags & kAoeImproved) != 0 ? kAoeImprovedRadius : kAoeRadius);
  }
  projectile->SetBoomerang((flags & kBoomerang) != 0);
  projectile->SetSpellSlotId(static_cast<std::int32_t>(description->spellSlot));
  if (shot.targetViewId != -1) {
    realtime::NetworkView* target = realtime::RealtimeClient::Get().FindView(shot.targetViewId);
    // The target may be gone on this client; homing is switched on even so, with a null target.
    projectile->SetTarget(target ? &target->gameObject() : nullptr);
    projectile->SetHoming(true);
  }
  projectile->Run();
  const realtime::NetworkView* hero = heroView_.get();
  const SkillAmplifier* amplifier = skillAmplifier_.get();
  // Tested after Run, so a shot that is no longer running gets no lightning; on other clients the
  // hero is not theirs and the shot stays plain.
  if (hero && hero->isMine() && amplifier && projectile->isRunning() &&
      amplifier->GetSkillAmplifiersCount(description, SkillAmplifiers::property_lightning) > 0) {
    SetLightningProperty(*go);
  }
}

void CastProjectileSkill::SetLightningProperty(engine::GameObject& shot) {
  const SkillAmplifier* amplifier = skillAmplifier_.get();
  const std::any* data = amplifier ? amplifier->GetProjectileAmplifyData(myDescription_, SkillAmplifiers::property_lightning) : nullptr;
  const auto* property = data ? std::any_cast<effects::AddSkillPropertyEffect::Property>(data) : nullptr;
  if (!property) {
    engine::Log::Error("CastProjectileSkill: the lightning property carries no data; the shot flies plain");
    return;
  }
  // The amplifier's data names the component by class.
  static const bool registered = [] {
    // The static initializer runs once, at the first lightning shot, so the class is registered
    // before Create looks it up by name.
    engine::ComponentRegistry::Register<SkillPropertyLightning>("SkillPropertyLightning");
    return true;
  }();
  (void)registered;
  engine::Component* added = engine::ComponentRegistry::Create(property->propertyScriptName, shot);
  auto* lightning = dynamic_cast<SkillPropertyLightning*>(added);
  if (!lightning) {
    engine::Log::Error("CastProjectileSkill: the lightning property names \"" + property->propertyScriptName +
                       "\", no lightning component; the shot flies plain");
    // A component of another class has already been created for the shot, so it is destroyed
    // again.
    if (added) engine::Destroy(*added);
    return;
  }
  lightning->SetOwnerViewID(heroView_->viewID());
  lightning->SetDamage(property->damage);
}

void CastProjectileSkill::WaitAndSendHitData() {
  // Calls at 0, 0.03 and 0.08 seconds lead to one send at about 0.1. The flag is cleared after
  // that send, and the next call starts a new wait.
  if (sendHitDataPending_) return;
  sendHitDataPending_ = true;
  StartCoroutine(SendHitDataLater());
}

engine::Routine CastProjectileSkill::SendHitDataLater() {
  co_await engine::WaitForSeconds{0.1f};
  ProjectileHitQueue::Get().SendHitData();
  sendHitDataPending_ = false;
}

}  // namespace skills
