/*
 * Launches one networked ball from in front of the hero's chest and gives it both hit damage and
 * area damage. Cast computes both amounts on the casting client, creates the ball and sends them
 * with its view id; StartPlasmaBall finds the ball, arms it and runs it. SetDescription must have
 * resolved both descriptions first, or casts and calls do nothing.
 */
#include "src/skills/volley/PlasmaBallSkill.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/VolleySkillDescriptions.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/volley/VolleyRules.h"

namespace skills {

void PlasmaBallSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartPlasmaBall", &PlasmaBallSkill::StartPlasmaBall, engine::Sender::Owner());
}

void PlasmaBallSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<PlasmaBallSkillDescription>(description, "PlasmaBallSkill");
  // Cleared first so that a failed change of description cannot leave the previous projectile
  // paired with the new skill.
  projectileDescription_ = nullptr;
  if (!myDescription_) return;
  projectileDescription_ = VolleyRules::ProjectileDescription(myDescription_->projectleSkillDescription, "PlasmaBallSkill");
}

void PlasmaBallSkill::Cast() {
  engine::GameObject* hero = playerGo();
  realtime::NetworkView* view = heroView();
  const CastProjectileSkillDescription* shot = projectileDescription_;
  if (!myDescription_ || !shot || !hero || !view) return;
  // For a hero at the origin facing +z, the chest is (0, 1.4, 0), the step forward gives (0, 1.4,
  // 0.5), and Raised lifts it to a height of 1.5.
  const engine::Vector3 start = VolleyRules::Raised(VolleyRules::ChestPoint(*hero) + 0.5f * hero->transform().forward());
  const std::int32_t damage = shot->projectileHitDamage + shot->GetAddDamage(VolleyRules::LocalSkillPower());
  // Only the scaled part is truncated: 20 base damage with a coefficient of 0.5 and 25 skill power
  // gives 20 + 12 = 32.
  const std::int32_t areaDamage =
      myDescription_->aoeDamage + static_cast<std::int32_t>(myDescription_->aoeDamageCoef * VolleyRules::SkillPower(*hero));
  realtime::NetworkView* made = VolleyRules::Create(shot->projectile, start, hero->transform().rotation(), "PlasmaBallSkill");
  if (!made) return;
  view->RPC<&PlasmaBallSkill::StartPlasmaBall>(realtime::RpcTarget::All, made->viewID(), realtime::RealtimeClient::Get().time(), start,
                                               damage, areaDamage);
  // Paid only after the ball exists, so a failed creation costs no mana.
  if (auto* skills = hero->GetComponent<SkillController>()) skills->ReduceMana(static_cast<std::int32_t>(myDescription_->spellSlot));
}

void PlasmaBallSkill::StartPlasmaBall(std::int32_t viewId, double /*time*/, engine::Vector3 startPosition, std::int32_t damage,
                                      std::int32_t areaDamage) {
  if (!myDescription_ || !projectileDescription_) return;
  Projectile* projectile = VolleyRules::FindProjectile(viewId, "PlasmaBallSkill");
  if (!projectile) return;
  VolleyRules::Arm(*projectile, heroView(), startPosition, damage);
  // The radius comes from the receiver's own description, while the damage comes with the call.
  // Both must be set before Run starts the flight.
  projectile->SetAreaDamage(static_cast<float>(areaDamage), myDescription_->explosionRadius);
  projectile->Run();
}

}  // namespace skills
