/*
 * Works out a spread of projectiles once on the casting client and replays the result everywhere.
 * Cast combines the description, the projectile template and the hero's amplifiers into damage,
 * speed offset, lifetime and angles, creates the objects and sends their ids in one call.
 * CastMultiProjectile then arms each listed projectile with those sent values, so random results
 * such as a critical hit agree on all clients. OnAwake must have found the hero's view, or Cast
 * does nothing.
 */
#include "src/skills/volley/CastMultiProjectileSkill.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/VolleySkillDescriptions.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/core/SkillAmplifier.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileTemplate.h"
#include "src/skills/volley/VolleyRules.h"

namespace skills {

namespace {
// The third cast of the triple cycle: a fan of three, 20 degrees wide.
constexpr std::int32_t kTripleCount = 3;
constexpr float kTripleAngle = 20.0f;
}  // namespace

void CastMultiProjectileSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastMultiProjectile", &CastMultiProjectileSkill::CastMultiProjectile, engine::Sender::Owner());
}

void CastMultiProjectileSkill::OnAwake() {
  engine::GameObject* hero = playerGo();
  if (!hero) return;
  heroView_ = hero->GetComponent<realtime::NetworkView>();
  skillAmplifier_ = hero->GetComponent<SkillAmplifier>();
}

void CastMultiProjectileSkill::SetDescription(const SkillDescription* description) {
  Skill::SetDescription(description);
  // The cast yields null for a null or differently typed description, which leaves the skill
  // inert: both Cast and the receiver return on it.
  myDescription_ = dynamic_cast<const CastMultiProjectileSkillDescription*>(description);
  if (!myDescription_) engine::Log::Error("CastMultiProjectileSkill wrong description");
}

// The bonus comes on top of the full damage: with a multiplier of 2, 50 becomes 50 + 100 = 150. A
// failed roll returns the damage unchanged and leaves isCrit_ as it was, so the caller has to
// clear the flag beforehand.
std::int32_t CastMultiProjectileSkill::RollCritical(std::int32_t damage) {
  const engine::GameObject* hero = playerGo();
  if (!hero || !VolleyRules::RollCritical(*hero)) return damage;
  isCrit_ = true;
  return damage + static_cast<std::int32_t>(VolleyRules::CritMultiplier(*hero, critCoef_) * static_cast<float>(damage));
}

void CastMultiProjectileSkill::Cast() {
  const CastMultiProjectileSkillDescription* description = myDescription_;
  engine::GameObject* hero = playerGo();
  realtime::NetworkView* view = heroView_.get();
  if (!description || !hero || !view) return;
  // The template supplies the base speed and lifetime for the sums below, so without one the cast
  // ends before any sound, object or mana cost.
  const ProjectileTemplate* authored = ProjectileTemplates::Get().Find(description->projectile);
  if (!authored) {
    engine::Log::Error("CastMultiProjectileSkill: no projectile " + description->projectile + " for " + description->name);
    return;
  }
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->PlaySkillSound(description, true);
  const SkillAmplifier* amplifier = skillAmplifier_.get();
  // A hero without an amplifier component simply has none of the amplifiers.
  const auto has = [&](SkillAmplifiers type) { return amplifier && amplifier->IsSkillContainsAmplify(description, type); };
  const engine::GameObject* target = has(SkillAmplifiers::homingProjectile) ? VolleyRules::CursorTarget() : nullptr;
  isCrit_ = false;
  const double time = realtime::RealtimeClient::Get().time();
  std::int32_t damage = description->projectileHitDamage + description->GetAddDamage(VolleyRules::LocalSkillPower());
  const float velocity = authored->velocity;
  float speedOffset = 0;
  float lifetime = authored->lifetime;
  // The three coefficients are fractions of the base values, for damage, speed and lifetime in
  // that order. With 0.5, -0.5 and 0, damage 100 becomes 150, a speed of 10 gets an offset of -5,
  // and the lifetime stays the same.
  if (const auto coefs = amplifier ? amplifier->GetProjectilePrefsCoefs(description) : std::nullopt) {
    damage += static_cast<std::int32_t>((*coefs)[0] * static_cast<float>(damage));
    speedOffset = (*coefs)[1] * velocity;
    lifetime = authored->lifetime + authored->lifetime * (*coefs)[2];
  }
  // Rolled after the amplifier's share is added, so the critical bonus is computed from the raised
  // damage.
  if (description->multicastProjectileCount == 1) damage = RollCritical(damage);
  std::int32_t count = description->multicastProjectileCount;
  float angle = static_cast<float>(description->GetStartAngle());
  float step = static_cast<float>(description->GetAngleStep());
  if (has(SkillAmplifiers::trippleProjectile)) {
    // The counter runs 0, 1, 2: the first two casts fly straight ahead with a critical roll, the
    // third replaces count and angles with the fan and starts the cycle again.
    if (castCounter_ < 2) {
      damage = RollCritical(damage);
      angle = 0;
      step = 0;
      ++castCounter_;
    } else {
      count = kTripleCount;
      angle = CastProjectileSkillDescription::GetStartAngle(kTripleAngle);
      step = CastProjectileSkillDescription::GetAngleStep(kTripleCount, kTripleAngle);
      castCounter_ = 0;
    }
  }
  // A slower shot lives longer, so that it reaches as far as the template's.
  if (has(SkillAmplifiers::slowAndPowerUpProjectile) && speedOffset + velocity > 0) {
    // Speed times lifetime is kept constant: a template speed of 10 for 2 seconds with an offset
    // of -5 gives 10 * 2 / 5 = 4 seconds, and both cover 20 units. This replaces the lifetime
    // computed from the coefficients. The check above rules out a division by zero and a negative
    // lifetime.
    lifetime = velocity * authored->lifetime / (speedOffset + velocity);
  }
  const engine::Vector3 hand = VolleyRules::HandPoint(*hero);
  const engine::Quaternion facing = hero->transform().rotation();
  std::vector<std::int32_t> viewIds;
  for (std::int32_t i = 0; i < count; ++i) {
    // Multiplying on the right turns the shot about the hero's own up axis, relative to where the
    // hero faces.
    const engine::Quaternion rotation = facing * engine::Quat::AngleAxis(angle, engine::Vector3(0, 1, 0));
    if (realtime::NetworkView* made = VolleyRules::Create(description->projectile, hand, rotation, "CastMultiProjectileSkill")) {
      viewIds.push_back(made->viewID());
    }
    // Advanced even when a creation failed, so the remaining projectiles keep their places in the
    // fan.
    angle += step;
  }
  view->RPC<&CastMultiProjectileSkill::CastMultiProjectile>(realtime::RpcTarget::All, viewIds, hand, time, damage, isCrit_,
                                                            static_cast<std::int32_t>(description->spellSlot),
                                                            VolleyRules::ViewIdOf(target), speedOffset, lifetime);
  // Charged once per cast, not per projectile.
  if (auto* skills = hero->GetComponent<SkillController>()) skills->ReduceMana(static_cast<std::int32_t>(description->spellSlot));
}

void CastMultiProjectileSkill::CastMultiProjectile(const std::vector<std::int32_t>& viewIds, engine::Vector3 startPosition,
                                                   double /*time*/, std::int32_t damage, bool critical, std::int32_t slot,
                                                   std::int32_t targetViewId, float speedOffset, float lifetime) {
  const CastMultiProjectileSkillDescription* description = myDescription_;
  const engine::GameObject* hero = playerGo();
  // Every such skill of the hero hears the call; the one of the sent slot kind answers.
  if (!description || !hero || slot != static_cast<std::int32_t>(description->spellSlot)) return;
  VolleyRules::SpawnCastEffect(description->castEffect, *hero);
  engine::GameObject* target = VolleyRules::FindTarget(targetViewId);
  for (std::int32_t id : viewIds) {
    Projectile* projectile = VolleyRules::FindProjectile(id, "CastMultiProjectileSkill");
    // One projectile that cannot be found here does not stop the others from being armed.
    if (!projectile) continue;
    VolleyRules::Arm(*projectile, heroView_.get(), startPosition, damage);
    projectile->SetLifetime(lifetime);
    projectile->SetHitEffect(description->hitEffect);
    projectile->SetCritical(critical);
    projectile->SetVelocityOffset(speedOffset);
    projectile->SetSpellSlotId(slot);
    // The sent id decides on homing, not the result of the lookup; -1 leaves the projectile
    // unguided.
    if (targetViewId != -1) {
      projectile->SetTarget(target);
      projectile->SetHoming(true);
    }
    // Comes after all the setters, so the projectile starts with its final lifetime, speed offset
    // and target.
    projectile->Run();
  }
}

}  // namespace skills
