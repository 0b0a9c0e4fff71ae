/*
 * Fires a burst of networked projectiles one at a time from the casting client, then arms each one
 * wherever its call arrives. Cast may stop the hero's movement and hands Burst to the GameManager;
 * Burst works out the damage once and calls FireOne for each shot. FireOne creates the projectile,
 * turns it towards the pointer and sends its view id, start, damage and critical flag.
 * MultiCastProjectile finds the projectile by that id, sets it up and runs it last.
 */
#include "src/skills/volley/MultiCastProjectileSkill.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/VolleySkillDescriptions.h"
#include "src/hud/CursorController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/SecondRes.h"
#include "src/run/GameManager.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/volley/VolleyRules.h"

namespace skills {

namespace {
constexpr float kFloorRayLength = 1000.0f;
}  // namespace

void MultiCastProjectileSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("MultiCastProjectile", &MultiCastProjectileSkill::MultiCastProjectile, engine::Sender::Owner());
}

void MultiCastProjectileSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<MultiCastProjectileSkillDescription>(description, "MultiCastProjectileSkill");
}

void MultiCastProjectileSkill::Cast() {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero || !heroView()) return;
  auto* controller = hero->GetComponent<player::PlayerController>();
  if (controller && !myDescription_->canMoveWhileCasting) controller->set_canMove(false);
  run::GameManager::Get().StartCoroutine(
      Burst(engine::Ref<MultiCastProjectileSkill>(this), engine::Ref<engine::GameObject>(hero), myDescription_));
}

// Static and holding Refs, because the skill or the hero may go while the coroutine waits; both
// are checked again before each shot. The description is a plain pointer that is still read after
// the skill has gone, so it must outlive the burst.
engine::Routine MultiCastProjectileSkill::Burst(engine::Ref<MultiCastProjectileSkill> skill, engine::Ref<engine::GameObject> hero,
                                                const MultiCastProjectileSkillDescription* description) {
  if (MultiCastProjectileSkill* s = skill.get()) s->castCount_ = 0;
  if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(hero.get())) animator->MoveAnim(0, 0);
  // Fixed for the whole burst: a change of skill power between shots does not alter it, while the
  // critical is rolled per shot in FireOne.
  const std::int32_t damage = description->projectileHitDamage + description->GetAddDamage(VolleyRules::LocalSkillPower());
  const std::int32_t count = description->projectileCount;
  for (std::int32_t fired = 0; fired < count; ++fired) {
    // A skill removed meanwhile fires no more: nothing would arm its projectiles.
    MultiCastProjectileSkill* s = skill.get();
    if (s && hero) {
      s->FireOne(*hero, damage);
      s->castCount_ = fired + 1;
    }
    // The wait follows the last shot too: with 3 projectiles and 0.2 s between them, shots leave
    // at about 0, 0.2 and 0.4 s and movement returns at about 0.6 s. A count of zero or less goes
    // straight to that return.
    co_await engine::WaitForSeconds{description->timeBetweenFire};
  }
  auto* controller = hero ? hero->GetComponent<player::PlayerController>() : nullptr;
  if (controller) controller->set_canMove(true);
}

void MultiCastProjectileSkill::FireOne(engine::GameObject& hero, std::int32_t damage) {
  // Checked before anything is created, since without a view there would be no way to send the
  // call that arms the projectile.
  realtime::NetworkView* view = heroView();
  if (!view) return;
  float multiplier = 1;
  const bool critical = VolleyRules::RollCritical(hero);
  if (critical) multiplier = VolleyRules::CritMultiplier(hero, 2.0f);
  const engine::Vector3 hand = VolleyRules::HandPoint(hero);
  realtime::NetworkView* made =
      VolleyRules::Create(myDescription_->projectile, hand, hero.transform().rotation(), "MultiCastProjectileSkill");
  if (!made) return;
  const engine::Camera* camera = engine::Camera::main();
  const hud::CursorController* cursor = hud::CursorController::Get();
  engine::RaycastHit hit;
  bool aimed = false;
  if (camera) {
    const engine::Ray ray = camera->ScreenPointToRay(cursor ? cursor->GetMousePosition() : engine::Vector3(0));
    aimed = engine::Physics::Raycast(ray.origin, ray.direction, hit, kFloorRayLength, 1u << engine::PhysicsLayers::PointerPlane);
  }
  engine::Transform& shot = made->transform();
  if (aimed) {
    engine::Vector3 to = hit.point - shot.position();
    // Dropping the height keeps the flight level: from (0, 1.4, 0) to a hit at (3, 0, 4) the
    // direction is (0.6, 0, 0.8). The length test below keeps a pointer right on the shot from
    // normalizing a zero vector; the shot then keeps the hero's rotation.
    to.y = 0;
    if (glm::length(to) > 1e-5f) shot.set_rotation(engine::Quat::LookRotation(glm::normalize(to)));
  } else {
    engine::Log::Error("can't raycast on floor");
  }
  const float yaw = engine::Quat::EulerAngles(hero.transform().rotation()).y;
  // The critical is already multiplied into the damage sent, and the cast drops the fraction: 45
  // times 1.5 gives 67.
  view->RPC<&MultiCastProjectileSkill::MultiCastProjectile>(realtime::RpcTarget::All, made->viewID(), hand, engine::Quat::Euler(0, yaw, 0),
                                                            realtime::RealtimeClient::Get().time(),
                                                            static_cast<std::int32_t>(multiplier * static_cast<float>(damage)), critical);
}

void MultiCastProjectileSkill::MultiCastProjectile(std::int32_t viewId, engine::Vector3 startPosition, engine::Quaternion /*rotation*/,
                                                   double /*time*/, std::int32_t damage, bool critical) {
  if (!myDescription_) return;
  Projectile* projectile = VolleyRules::FindProjectile(viewId, "MultiCastProjectileSkill");
  if (!projectile) return;
  VolleyRules::Arm(*projectile, heroView(), startPosition, damage);
  projectile->SetCritical(critical);
  const engine::Ref<engine::GameObject> hero(playerGo());
  const float gain = static_cast<float>(myDescription_->secResHitModifer);
  // Captures the hero's Ref and the gain by value rather than this, so a projectile still in
  // flight can pay mana after the skill is removed, and pays none once the hero is gone.
  projectile->SetOnProjectileHit([hero, gain](Projectile&) {
    if (auto* mana = hero ? hero->GetComponent<player::SecondRes>() : nullptr) mana->set_curValue(mana->curValue() + gain);
  });
  projectile->SetSpellSlotId(static_cast<std::int32_t>(myDescription_->spellSlot));
  projectile->Run();
}

}  // namespace skills
