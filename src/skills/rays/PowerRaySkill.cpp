/*
 * Casts a ray paid for from the hero's skill resource and keeps a burn state on the caster while
 * it lasts. Cast checks and pays, makes the networked ray, sends its numbers to all clients, then
 * sets the animator flag, the speed and rotation modifiers and the active mark. CastRay sets up
 * and starts the ray on a receiving client; on the caster's it also listens for the finish. That
 * event, or destruction mid-burn, leads to EndBurn, which undoes the state.
 */
#include "src/skills/rays/PowerRaySkill.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/animation/Animator.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/RaySkillDescriptions.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/core/SkillResource.h"
#include "src/skills/rays/RayController.h"
#include "src/skills/volley/VolleyRules.h"

namespace skills {

namespace {
void SetPowerRayCastFlag(engine::GameObject& hero, bool casting) {
  auto* animator = hero.GetComponent<player::PlayerAnimator>();
  if (engine::Animator* engineAnimator = animator ? animator->animator() : nullptr) engineAnimator->SetBool("CastSpell", casting);
}
}  // namespace

void PowerRaySkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastRay", &PowerRaySkill::CastRay, engine::Sender::Owner());
}

void PowerRaySkill::OnAwake() {
  if (engine::GameObject* hero = playerGo()) heroView_ = hero->GetComponent<realtime::NetworkView>();
}

void PowerRaySkill::SetDescription(const SkillDescription* description) {
  Skill::SetDescription(description);
  myDescription_ = dynamic_cast<const PowerRaySkillDescription*>(description);
  if (!myDescription_) engine::Log::Error("PowerRaySkill wrong description");
}

void PowerRaySkill::Cast() {
  engine::GameObject* hero = playerGo();
  realtime::NetworkView* view = heroView_.get();
  auto* resource = hero ? hero->GetComponent<SkillResource>() : nullptr;
  if (!myDescription_ || !view || !view->isMine() || !resource) return;
  // A burn in progress blocks a second cast, which would overwrite the stored modifier indexes. A
  // value equal to the cost is enough: cost 100 passes at 100, not at 99.5.
  if (resource->UltIsActive() || resource->curValue() < static_cast<float>(myDescription_->resourceCost)) return;
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->StartUltVoice();
  resource->ReduceValue(myDescription_->resourceCost);
  engine::GameObject* made =
      realtime::RealtimeClient::Get().Instantiate(myDescription_->ray, VolleyRules::ChestPoint(*hero), hero->transform().rotation());
  realtime::NetworkView* ray = made && made->GetComponent<RayController>() ? made->GetComponent<realtime::NetworkView>() : nullptr;
  if (!ray) engine::Log::Error("PowerRaySkill: " + myDescription_->ray + " makes no networked ray");
  // Leaving here keeps the burn state off, as no ray would finish and end it.
  if (!ray) return;
  // The caster's numbers travel with the call, so a receiver doesn't work out the damage from its
  // own description.
  view->RPC<&PowerRaySkill::CastRay>(realtime::RpcTarget::All, ray->viewID(), myDescription_->rayDamage, myDescription_->damageTickTime,
                                     myDescription_->damageCoef, myDescription_->GetAddDamage(), myDescription_->castDuration);
  SetPowerRayCastFlag(*hero, true);
  if (auto* params = player::PlayerParams::GetPlayerParams(hero)) {
    // The indexes are the handles EndBurn needs to take off exactly these two modifiers.
    indexSpeedMult_ = params->speed.AddMultValue(myDescription_->playerSpeedMult);
    indexRotateMult_ = params->AddRotatonSpeedModifier(myDescription_->playerRotateMult, true);
  }
  resource->SetUltIsActive(true);
}

void PowerRaySkill::CastRay(std::int32_t rayViewId, std::int32_t rayDamage, float tickTime, float damageCoef, std::int32_t addDamage,
                            float castDuration) {
  realtime::NetworkView* rayView = realtime::RealtimeClient::Get().FindView(rayViewId);
  auto* ray = rayView ? rayView->GetComponent<RayController>() : nullptr;
  if (!ray || !myDescription_) {
    engine::Log::Warning("CastRay: no ray of view " + std::to_string(rayViewId));
    return;
  }
  RayController::Params params;
  params.ownerView = heroView_.get();
  params.damage = rayDamage;
  params.addDamage = addDamage;
  params.damageCoef = damageCoef;
  params.tickDamage = tickTime;
  params.castDuration = castDuration;
  params.skillDescription = myDescription_;
  ray->Set(params);
  // Only the caster's client set the burn state, so only it has one to undo.
  if (realtime::NetworkView* view = heroView_.get(); view && view->isMine()) {
    // The ray can outlive this skill; the Ref then yields null, where a captured this would
    // dangle.
    engine::Ref<PowerRaySkill> self(this);
    ray->onRayFinish().Subscribe([self](RayController* finished) {
      if (PowerRaySkill* skill = self.get()) skill->OnRayFinish(finished);
    });
  }
  // Started last, so that a ray finishing at once still finds the listener.
  ray->Run();
}

void PowerRaySkill::OnRayFinish(RayController*) { EndBurn(); }

void PowerRaySkill::EndBurn() {
  engine::GameObject* hero = playerGo();
  if (!hero) return;
  if (auto* resource = hero->GetComponent<SkillResource>()) resource->SetUltIsActive(false);
  if (auto* params = player::PlayerParams::GetPlayerParams(hero)) {
    // A negative index means no modifier is held.
    if (indexSpeedMult_ >= 0) params->speed.RemoveMultValue(indexSpeedMult_);
    if (indexRotateMult_ >= 0) params->RemoveRotatonSpeedModifier(indexRotateMult_, true);
  }
  // Reset so that a second EndBurn can't remove a modifier that has since taken the same index.
  indexSpeedMult_ = -1;
  indexRotateMult_ = -1;
  SetPowerRayCastFlag(*hero, false);
}

// A skill taken out of its slot mid-burn must not leave its slow-down on the hero.
void PowerRaySkill::OnDestroy() {
  if (isBurning()) EndBurn();
}

}  // namespace skills
