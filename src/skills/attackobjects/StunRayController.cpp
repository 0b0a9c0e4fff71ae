/*
 * Runs one delayed area strike whose work is split between clients. Run shows the mark and starts
 * Strike, which waits and then plays sound, effect and camera shake locally. Past that point only
 * the client owning the view goes on: it collects view ids, sends them to the master, pushes the
 * props and schedules the network destroy. The master turns the ids into effects and damage in
 * ApplyStunRayRPC. SetUp has to come first because Run draws with its radius and Strike waits for
 * its delay.
 */
#include "src/skills/attackobjects/StunRayController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/RaySkillDescriptions.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/props/DestroyingController.h"
#include "src/hud/CameraController.h"
#include "src/player/health/Health.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/attackobjects/StrikeRing.h"

namespace skills {

void StunRayController::BindMethods(engine::MethodTable& t) {
  // The owner is the expected sender because Strike makes this call only where the view is its
  // own.
  t.Rpc("ApplyStunRayRPC", &StunRayController::ApplyStunRayRPC, engine::Sender::Owner());
}

void StunRayController::SetTemplate(std::string fxTemplate, std::uint32_t targetLayer, std::string hitSoundName,
                                    engine::GameObject* decal) {
  fxTemplate_ = std::move(fxTemplate);
  targetLayer_ = targetLayer;
  hitSoundName_ = std::move(hitSoundName);
  decal_ = decal;
}

void StunRayController::SetUp(realtime::NetworkView* caster, const StunRaySkillDescription* description, std::int32_t damage) {
  caster_ = caster;
  skillDescription_ = description;
  rayDamage_ = damage;
  // Without a description the radius, delay and effect keep their earlier values, initially 1, 0
  // and none; caster and damage are replaced either way.
  if (description) {
    rayDamageDelay_ = description->rayDamageDelay;
    rayStuningRadius_ = description->rayStuningRadius;
    hitEffect_ = AreaSkillRules::Effect(description->hitEffect, "StunRayController");
  }
}

void StunRayController::Run() {
  if (engine::GameObject* decal = decal_.get()) decal->SetActive(true);
  if (auto* line = GetComponent<engine::LineRenderer>()) StrikeRing::Draw(*line, rayStuningRadius_);
  StartCoroutine(Strike());
}

engine::Routine StunRayController::Strike() {
  co_await engine::WaitForSeconds{rayDamageDelay_};
  // Read after the wait, so the strike hits where the object is now, not where it was when Run was
  // called.
  const engine::Vector3 at = transform().position();
  if (!hitSoundName_.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(hitSoundName_, at);
  if (!fxTemplate_.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(fxTemplate_, at, engine::Quaternion(1, 0, 0, 0))) core::PoolsManager::Despawn(fx, 3.0f);
  }
  if (hud::CameraController* camera = engine::Singleton<hud::CameraController>::Get(); camera && camera->CanShake(at)) {
    camera->Shake(0.2f, 0.2f, 10);
  }
  if (engine::GameObject* decal = decal_.get()) decal->SetActive(false);
  auto* view = GetComponent<realtime::NetworkView>();
  // Everything above is local presentation. Stopping the other clients here keeps the target list
  // from being sent, and the damage dealt, once per client.
  if (!view || !view->isMine()) co_return;
  CollectTargets();
  view->RPC<&StunRayController::ApplyStunRayRPC>(realtime::RpcTarget::MasterClient, targets_);
  // This raw pointer is read after the wait, so the description has to outlive the delay.
  if (const StunRaySkillDescription* description = skillDescription_) {
    dungeon::DestroyingController::Get().ExplodeArea(at, description->explodeAreaRadius, description->explodeAreaForce,
                                                     description->explodeAreaPeaceRadius, description->explodeAreaPeaceForce);
  }
  StartCoroutine(DestroyLater());
}

void StunRayController::CollectTargets() {
  engine::Physics::OverlapSphere(transform().position(), rayStuningRadius_, found_, targetLayer_);
  targets_.clear();
  for (const engine::Collider* collider : found_) {
    if (!collider || !collider->enabled()) continue;
    const auto* target = collider->gameObject().GetComponentInParent<realtime::NetworkView>();
    // Several colliders can lead to the same parent view. Three colliders under view 12 and one
    // under view 15 give {12, 15}; without the search, view 12 would be hurt three times.
    if (target && std::find(targets_.begin(), targets_.end(), target->viewID()) == targets_.end()) targets_.push_back(target->viewID());
  }
}

engine::Routine StunRayController::DestroyLater() {
  co_await engine::WaitForSeconds{kDestroyDelay};
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

void StunRayController::ApplyStunRayRPC(const std::vector<std::int32_t>& targetsViewIDs) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // A missing caster does not cancel the strike: damage then goes out with actor number -1 and no
  // caster object.
  realtime::NetworkView* caster = caster_.get();
  engine::GameObject* casterObject = caster ? &caster->gameObject() : nullptr;
  for (std::int32_t id : targetsViewIDs) {
    realtime::NetworkView* target = client.FindView(id);
    if (!target) continue;
    // Effect and damage are independent: a target without Health can still receive the effect, and
    // a strike without an effect still hurts.
    if (hitEffect_) hitEffect_->Apply(target->gameObject(), &gameObject(), casterObject, {});
    if (player::Health* health = player::Health::GetHealth(&target->gameObject())) {
      health->Damage(rayDamage_, caster ? caster->ownerActorNr() : -1, casterObject, engine::Vector3(0), false, false, nullptr);
    }
  }
}

}  // namespace skills
