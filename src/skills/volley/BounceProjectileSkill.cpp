/*
 * Fires a single homing projectile with a bounce count, aimed by the automatic target or else by
 * the cursor. Cast chooses target, direction and damage on the casting client, creates the
 * networked object and sends its id to all; InitBounceProjectileRPC then arms and starts each
 * client's copy. SetDescription must have supplied both the skill's and the projectile's
 * description, since both halves return early without them.
 */
#include "src/skills/volley/BounceProjectileSkill.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/VolleySkillDescriptions.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/attackobjects/AutoTargetController.h"
#include "src/skills/core/SkillResource.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/volley/VolleyRules.h"

namespace skills {

void BounceProjectileSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("InitBounceProjectileRPC", &BounceProjectileSkill::InitBounceProjectileRPC, engine::Sender::Owner());
}

void BounceProjectileSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<BounceProjectileSkillDescription>(description, "BounceProjectileSkill");
  projectileDescription_ = nullptr;
  if (!myDescription_) return;
  projectileDescription_ = VolleyRules::ProjectileDescription(myDescription_->projectileSkillDescription, "BounceProjectileSkill");
}

void BounceProjectileSkill::Cast() {
  engine::GameObject* hero = playerGo();
  realtime::NetworkView* view = heroView();
  const CastProjectileSkillDescription* shot = projectileDescription_;
  if (!myDescription_ || !shot || !hero || !view) return;
  gamepadTargetObj_.reset();
  gamepadTargetObj_ = AutoTargetController::Get().GetTarget(kAutoTargetReach);
  engine::GameObject* autoTarget = gamepadTargetObj_.get();
  // The hero's facing is the default and stays in use when the target comes from the cursor; only
  // an automatic target turns the shot.
  engine::Quaternion rotation = hero->transform().rotation();
  if (autoTarget) {
    engine::Vector3 to = autoTarget->transform().position() - hero->transform().position();
    // Height is dropped so that the shot leaves level even if the target stands higher or lower.
    to.y = 0;
    // A target straight above, below or on the hero leaves no horizontal direction, and
    // normalizing a zero vector would divide by zero; the identity rotation is used instead.
    rotation = glm::length(to) > 0.00001f ? engine::Quat::LookRotation(glm::normalize(to)) : engine::Quaternion(1, 0, 0, 0);
  }
  const engine::GameObject* target = autoTarget ? autoTarget : VolleyRules::CursorTarget();
  // The sum is made in floating point and cut once at the end: power 15, coefficient 0.5 and hit
  // damage 10 give 17.5, sent as 17.
  const auto damage = static_cast<std::int32_t>(VolleyRules::SkillPower(*hero) * shot->damageCoef +
                                                static_cast<float>(shot->projectileHitDamage));
  realtime::NetworkView* made =
      VolleyRules::Create(shot->projectile, VolleyRules::Raised(VolleyRules::HandPoint(*hero)), rotation, "BounceProjectileSkill");
  // Leaving here keeps a failed creation free of charge: the resource and the voice line come only
  // after the send.
  if (!made) return;
  view->RPC<&BounceProjectileSkill::InitBounceProjectileRPC>(realtime::RpcTarget::All, view->viewID(), made->viewID(), damage,
                                                             realtime::RealtimeClient::Get().time(), VolleyRules::ViewIdOf(target));
  if (auto* resource = hero->GetComponent<SkillResource>()) resource->ReduceValue(myDescription_->resourceCost);
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->StartUltVoice();
}

void BounceProjectileSkill::InitBounceProjectileRPC(std::int32_t /*heroViewId*/, std::int32_t viewId, std::int32_t damage,
                                                    double /*time*/, std::int32_t targetViewId) {
  const engine::GameObject* hero = playerGo();
  if (!myDescription_ || !projectileDescription_ || !hero) return;
  // Played before the projectile lookup, so the cast effect shows even on a client that does not
  // find the projectile.
  VolleyRules::SpawnCastEffect(projectileDescription_->castEffect, *hero);
  Projectile* projectile = VolleyRules::FindProjectile(viewId, "BounceProjectileSkill");
  if (!projectile) return;
  VolleyRules::Arm(*projectile, heroView(), VolleyRules::HandPoint(*hero), damage);
  // Homing is switched on whatever target id was sent. The bounce count is read from the local
  // description, unlike the damage, which the caster sends.
  projectile->SetHoming(true);
  projectile->SetBouncing(myDescription_->bounceCount);
  projectile->SetSpellSlotId(static_cast<std::int32_t>(myDescription_->spellSlot));
  projectile->SetTarget(VolleyRules::FindTarget(targetViewId));
  projectile->Run();
}

}  // namespace skills
