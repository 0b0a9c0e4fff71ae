/*
 * Hides the hero, flies it along with a networked projectile and puts it down where the flight
 * ends. Cast freezes and hides the hero, creates the projectile and sends InitProjectile; on the
 * client owning the hero, that call hooks the projectile's hit, move and destroy events. A hit can
 * grant the buff that allows a second use, and the destroy event lands, unfreezes and shows the
 * hero. WatchCooldown clears the second-use flag once the support slot is ready.
 */
#include "src/skills/volley/TransformToProjectileSkill.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/FormSkillDescriptions.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/player/hero/PlayerController.h"
#include "src/run/PlayerVisibilityController.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/volley/VolleyRules.h"

namespace skills {

void TransformToProjectileSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("HideCurPlayerRPC", &TransformToProjectileSkill::HideCurPlayerRPC, engine::Sender::Owner());
  t.Rpc("InitProjectile", &TransformToProjectileSkill::InitProjectile, engine::Sender::Owner());
  t.Rpc("ShowCurPlayerRPC", &TransformToProjectileSkill::ShowCurPlayerRPC, engine::Sender::Owner());
}

void TransformToProjectileSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<TransformToProjectileSkillDescription>(description, "TransformToProjectileSkill");
  projectileDescription_ = nullptr;
  if (!myDescription_) return;
  projectileDescription_ = VolleyRules::ProjectileDescription(myDescription_->castProjectileSkillDescription, "TransformToProjectileSkill");
}

// Movement, rotation and skill use switch together. Each Freeze(true) needs a later Freeze(false),
// which comes from OnProjectileDestroy, or from Cast when no projectile was made.
void TransformToProjectileSkill::Freeze(bool frozen) {
  engine::GameObject* hero = playerGo();
  if (!hero) return;
  if (auto* controller = hero->GetComponent<player::PlayerController>()) {
    controller->set_canMove(!frozen);
    controller->set_canRotate(!frozen);
  }
  if (auto* skills = hero->GetComponent<SkillController>()) skills->SetCanUseSkills(!frozen);
}

void TransformToProjectileSkill::Cast() {
  engine::GameObject* hero = playerGo();
  realtime::NetworkView* view = heroView();
  const CastProjectileSkillDescription* shot = projectileDescription_;
  if (!myDescription_ || !shot || !hero || !view) return;
  Freeze(true);
  view->RPC<&TransformToProjectileSkill::HideCurPlayerRPC>(realtime::RpcTarget::All, view->viewID());
  const double time = realtime::RealtimeClient::Get().time();
  const std::int32_t damage = shot->projectileHitDamage + shot->GetAddDamage(VolleyRules::LocalSkillPower());
  const engine::Vector3 start = VolleyRules::Raised(VolleyRules::ChestPoint(*hero) + 0.5f * hero->transform().forward());
  realtime::NetworkView* made = VolleyRules::Create(shot->projectile, start, hero->transform().rotation(), "TransformToProjectileSkill");
  if (made) {
    view->RPC<&TransformToProjectileSkill::InitProjectile>(realtime::RpcTarget::All, made->viewID(), time, start, damage);
  } else {
    // With no projectile there will be no destroy event to release the hero, so the freeze and the
    // hiding are undone here.
    Freeze(false);
    view->RPC<&TransformToProjectileSkill::ShowCurPlayerRPC>(realtime::RpcTarget::All, view->viewID());
  }
  // A second cast during the buff ends it, which marks this flight as the second use.
  if (effects::BuffBase* buff = secondUseSkillBuff_.get(); buff && buff->isRun()) buff->ForceStop();
  // The handle is kept so that a hit in the first flight can stop this watch before it clears the
  // flag meant for the second.
  watch_ = StartCoroutine(WatchCooldown());
}

void TransformToProjectileSkill::InitProjectile(std::int32_t projectileViewId, double, engine::Vector3 startPosition,
                                                std::int32_t damage) {
  const CastProjectileSkillDescription* shot = projectileDescription_;
  engine::GameObject* hero = playerGo();
  // Checking shot also covers myDescription_, read further down: SetDescription leaves the
  // projectile description null whenever the skill's own is null.
  if (!shot || !hero) return;
  // Played before the projectile is looked up, so the effect shows even on a client where the
  // projectile is already gone.
  if (!shot->castEffect.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(shot->castEffect, startPosition, hero->transform().rotation())) {
      core::PoolsManager::Despawn(fx, VolleyRules::kCastEffectSeconds);
    }
  }
  Projectile* projectile = VolleyRules::FindProjectile(projectileViewId, "TransformToProjectileSkill");
  if (!projectile) return;
  VolleyRules::Arm(*projectile, heroView(), startPosition, damage);
  projectile->SetThrough(true);
  projectile->SetSpellSlotId(static_cast<std::int32_t>(myDescription_->spellSlot));
  // Only the client that owns the hero's view moves the hero, grants the second use and ends the
  // flight; the others just arm and run the projectile.
  if (const realtime::NetworkView* view = heroView(); view && view->isMine()) {
    riding_ = projectile;
    projectile->SetOnProjectileHit([this](Projectile&) { OnHitEnemy(); });
    moveListener_ = projectile->onProjectileMove.Subscribe([this](Projectile& p) {
      if (engine::GameObject* rider = playerGo()) rider->transform().set_position(p.transform().position());
    });
    destroyListener_ = projectile->onProjectileDestroy.Subscribe([this](Projectile& p) { OnProjectileDestroy(p); });
  }
  // Runs after the subscriptions so that no early move, hit or destroy event is missed.
  projectile->Run();
}

// May run several times in one flight, since it is called per hit. During a second use it returns
// at once, which leaves that flight's cooldown watch running to clear the flag.
void TransformToProjectileSkill::OnHitEnemy() {
  if (isUsingAgain() || !myDescription_) return;
  StopCoroutine(watch_);
  engine::GameObject* hero = playerGo();
  const effects::BuffBase* asset = effects::BuffAssets::Get().Find(myDescription_->secondUseSkillBuff);
  if (!hero || !asset) {
    if (!asset) engine::Log::Error("TransformToProjectileSkill: no buff " + myDescription_->secondUseSkillBuff);
    return;
  }
  // The any holds exactly an engine::Ref<Skill>, and std::any_cast must name that same type to
  // read it back. An empty result keeps the earlier handle, so Cast can still stop a buff given by
  // a previous hit.
  if (auto given = effects::BuffBase::AddBuff(*asset, *hero, nullptr, nullptr, std::any(engine::Ref<Skill>(this)))) {
    secondUseSkillBuff_ = std::move(given);
  }
}

// Lands the hero before releasing and showing it, so on this client the model does not reappear in
// mid-air when a floor is found.
void TransformToProjectileSkill::OnProjectileDestroy(Projectile& projectile) {
  projectile.onProjectileDestroy.Unsubscribe(destroyListener_);
  projectile.onProjectileMove.Unsubscribe(moveListener_);
  riding_.reset();
  realtime::NetworkView* view = heroView();
  engine::GameObject* hero = playerGo();
  if (view && view->isMine() && hero) {
    engine::RaycastHit floor;
    // A flight ending at height 1.5 above a floor at 0 puts the hero at 0. With no floor within 10
    // below, the hero stays where the last move event left it.
    if (engine::Physics::Raycast(projectile.transform().position(), engine::Vector3(0, -1, 0), floor, kFloorRay, 1u << kFloorLayer)) {
      hero->transform().set_position(floor.point);
    }
  }
  Freeze(false);
  if (view) view->RPC<&TransformToProjectileSkill::ShowCurPlayerRPC>(realtime::RpcTarget::All, view->viewID());
}

// Polls every 0.1 s, so the flag may clear slightly after the cooldown ends. Without a hero or a
// SkillController it clears at once.
engine::Routine TransformToProjectileSkill::WatchCooldown() {
  engine::GameObject* hero = playerGo();
  const SkillController* skills = hero ? hero->GetComponent<SkillController>() : nullptr;
  while (skills && skills->IsSkillOnCd(SkillController::supportSlotId)) co_await engine::WaitForSeconds{0.1f};
  set_isUsingAgain(false);
}

// Works on this client's copy of the hero, found by view id. Collisions, capsule and model are
// each optional, and a missing one does not stop the rest from switching.
void TransformToProjectileSkill::ShowHero(std::int32_t heroViewId, bool shown) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(heroViewId);
  if (!view) return;
  engine::GameObject& hero = view->gameObject();
  if (auto* collisions = hero.GetComponent<player::PlayerColisions>()) collisions->set_enabled(shown);
  if (auto* capsule = hero.GetComponent<engine::CapsuleCollider>()) capsule->set_enabled(shown);
  if (auto* visibility = hero.GetComponent<run::PlayerVisibilityController>()) {
    if (shown) {
      visibility->ShowModelParts();
    } else {
      visibility->HideModelParts();
    }
  }
}

void TransformToProjectileSkill::HideCurPlayerRPC(std::int32_t heroViewId) { ShowHero(heroViewId, false); }
void TransformToProjectileSkill::ShowCurPlayerRPC(std::int32_t heroViewId) { ShowHero(heroViewId, true); }

}  // namespace skills
