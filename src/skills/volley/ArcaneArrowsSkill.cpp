/*
 * Fires a timed series of projectiles, one networked object and one call to all clients per arrow.
 * Cast starts the Salvo coroutine, which calls LaunchArrow at intervals; LaunchArrow settles
 * position, damage and target on the casting client, and LaunchProjectile applies them to each
 * client's copy. Salvo holds the hero in the casting state from start to end, and salvoRunning_
 * tells OnDestroy whether that state still has to be undone.
 */
#include "src/skills/volley/ArcaneArrowsSkill.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/VolleySkillDescriptions.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/volley/VolleyRules.h"

namespace skills {

namespace {
// Brings an angle into one positive turn. fmod keeps the sign of its input, so a negative
// remainder needs one more turn: -30 becomes 330, while 725 becomes 5.
float Positive(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360.0f : wrapped;
}
}  // namespace

void ArcaneArrowsSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("LaunchProjectile", &ArcaneArrowsSkill::LaunchProjectile, engine::Sender::Owner());
}

void ArcaneArrowsSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<ArcaneArrowsSkillDescription>(description, "ArcaneArrowsSkill");
  // Cleared before the early return, so that a null description never leaves the previous
  // projectile data behind.
  projectileDescription_ = nullptr;
  if (!myDescription_) return;
  projectileDescription_ = VolleyRules::ProjectileDescription(myDescription_->projectileSkillDescription, "ArcaneArrowsSkill");
}

void ArcaneArrowsSkill::Cast() {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !projectileDescription_ || !hero || !heroView()) return;
  StartCoroutine(Salvo());
  // Paid once for the whole salvo, however many arrows it has.
  if (auto* skills = hero->GetComponent<SkillController>()) skills->ReduceMana(static_cast<std::int32_t>(myDescription_->spellSlot));
}

void ArcaneArrowsSkill::SetCasting(bool casting) {
  engine::GameObject* hero = playerGo();
  if (!hero) return;
  if (auto* skills = hero->GetComponent<SkillController>()) skills->SetCanUseSkills(!casting);
  const player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(hero);
  if (engine::Animator* engineAnimator = animator ? animator->animator() : nullptr) engineAnimator->SetBool("CastSpell", casting);
}

engine::Routine ArcaneArrowsSkill::Salvo() {
  salvoRunning_ = true;
  SetCasting(true);
  for (std::int32_t i = 0; i < myDescription_->arrowsCount; ++i) {
    LaunchArrow();
    // The wait follows the last arrow too: 3 arrows at a delay of 0.2 leave at about 0, 0.2 and
    // 0.4 seconds, and the hero is freed at about 0.6.
    co_await engine::WaitForSeconds{myDescription_->nextArrowDelay};
  }
  SetCasting(false);
  salvoRunning_ = false;
}

void ArcaneArrowsSkill::LaunchArrow() {
  engine::GameObject* hero = playerGo();
  realtime::NetworkView* view = heroView();
  if (!hero || !view) return;
  const engine::Vector3 start = VolleyRules::Raised(VolleyRules::HandPoint(*hero));
  // Up from the hand: the arrows rise and then home down onto their mobs.
  const engine::Vector3 euler = engine::Quat::EulerAngles(hero->transform().rotation());
  // Only the pitch is turned by 90 degrees; yaw and roll stay the hero's. A pitch of -10 is
  // wrapped to 350 and gives 260, the same direction as -100.
  const engine::Quaternion rotation = engine::Quat::Euler(Positive(euler.x) - 90.0f, Positive(euler.y), Positive(euler.z));
  realtime::NetworkView* made = VolleyRules::Create(projectileDescription_->projectile, start, rotation, "ArcaneArrowsSkill");
  if (!made) return;
  const double time = realtime::RealtimeClient::Get().time();
  // The skill power share is cut to a whole number before it is added: a hit damage of 10, power
  // 15 and coefficient 0.5 give 10 + 7 = 17.
  const std::int32_t damage = projectileDescription_->projectileHitDamage +
                              static_cast<std::int32_t>(VolleyRules::SkillPower(*hero) * projectileDescription_->damageCoef);
  // Picked anew for each arrow and sent as an id, so that the clients do not each draw a different
  // random mob.
  const player::MobHealth* mob = mobs::RoomMobsManager::Get().GetRandomMob();
  view->RPC<&ArcaneArrowsSkill::LaunchProjectile>(realtime::RpcTarget::All, made->viewID(), time, start, damage,
                                                  VolleyRules::ViewIdOf(mob ? &mob->gameObject() : nullptr));
}

void ArcaneArrowsSkill::LaunchProjectile(std::int32_t viewId, double /*time*/, engine::Vector3 startPosition, std::int32_t damage,
                                         std::int32_t targetViewId) {
  const engine::GameObject* hero = playerGo();
  if (!myDescription_ || !projectileDescription_ || !hero) return;
  VolleyRules::SpawnCastEffect(projectileDescription_->castEffect, *hero);
  Projectile* projectile = VolleyRules::FindProjectile(viewId, "ArcaneArrowsSkill");
  if (!projectile) return;
  VolleyRules::Arm(*projectile, heroView(), startPosition, damage);
  projectile->SetSpellSlotId(static_cast<std::int32_t>(myDescription_->spellSlot));
  // An id of -1 means no target, and the arrow then gets neither target nor homing.
  if (targetViewId != -1) {
    projectile->SetTarget(VolleyRules::FindTarget(targetViewId));
    projectile->SetHoming(true);
  }
  projectile->Run();
}

void ArcaneArrowsSkill::OnDestroy() {
  // An idle skill must not touch the casting state, or it would free skills that something else
  // has blocked.
  if (!salvoRunning_) return;
  salvoRunning_ = false;
  SetCasting(false);
}

}  // namespace skills
