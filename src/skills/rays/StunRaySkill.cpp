/*
 * Casts a strike at a point by splitting the work between the caster and everyone else.
 * CastToPoint, on the client that owns the hero, fixes the damage, creates the ray object over the
 * network and sends its view id to all clients. CastStunRay then finds that object locally, fills
 * its params from the local description and starts it. Both halves need SetDescription to have
 * succeeded on their client.
 */
#include "src/skills/rays/StunRaySkill.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/RaySkillDescriptions.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/rays/StunRayController.h"

namespace skills {

void StunRaySkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastStunRay", &StunRaySkill::CastStunRay, engine::Sender::Owner());
}

void StunRaySkill::OnAwake() {
  // Without a hero the reference stays empty, and CastToPoint then returns without doing anything.
  if (engine::GameObject* hero = playerGo()) heroView_ = hero->GetComponent<realtime::NetworkView>();
}

void StunRaySkill::SetDescription(const SkillDescription* description) {
  Skill::SetDescription(description);
  // A description of another type leaves null here, which both cast methods treat as a reason to
  // stop.
  myDescription_ = dynamic_cast<const StunRaySkillDescription*>(description);
  if (!myDescription_) engine::Log::Error("StunRaySkill wrong description");
}

void StunRaySkill::CastToPoint(engine::Vector3 point) {
  engine::GameObject* hero = playerGo();
  realtime::NetworkView* view = heroView_.get();
  if (!myDescription_ || !hero || !view || !view->isMine()) return;
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->PlaySkillSound(myDescription_, true);
  // Computed once by the caster and sent along, so the clients do not each work it out from their
  // own view of the hero's stats.
  const std::int32_t damage = AreaSkillRules::Damage(myDescription_->damage, myDescription_->damageCoef, *hero);
  engine::GameObject* made = realtime::RealtimeClient::Get().Instantiate(myDescription_->stunRay, point, hero->transform().rotation());
  // The made object must carry both the controller and a network view: receivers look it up by
  // view id and then ask for the controller.
  auto* ray = made && made->GetComponent<StunRayController>() ? made->GetComponent<realtime::NetworkView>() : nullptr;
  if (ray) {
    view->RPC<&StunRaySkill::CastStunRay>(realtime::RpcTarget::All, ray->viewID(), damage, view->viewID());
  } else {
    engine::Log::Error("StunRaySkill: " + myDescription_->stunRay + " makes no networked stun ray");
  }
  if (auto* skills = hero->GetComponent<SkillController>()) skills->ReduceMana(static_cast<std::int32_t>(myDescription_->spellSlot));
}

void StunRaySkill::CastStunRay(std::int32_t rayViewId, std::int32_t damage, std::int32_t heroViewId) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* rayView = client.FindView(rayViewId);
  auto* ray = rayView ? rayView->GetComponent<StunRayController>() : nullptr;
  if (!ray || !myDescription_) {
    engine::Log::Warning("CastStunRay: no stun ray of view " + std::to_string(rayViewId));
    return;
  }
  StunRayController::Params params;
  params.rayDamageDelay = myDescription_->rayDamageDelay;
  params.rayStuningRadius = myDescription_->rayStuningRadius;
  params.rayDamage = damage;
  params.hitEffect = AreaSkillRules::Effect(myDescription_->hitEffect, "StunRaySkill");
  params.skillDescription = myDescription_;
  // May be null if the hero is unknown here; the ray still strikes, without a caster to credit.
  params.damager = client.FindView(heroViewId);
  ray->Set(params);
  ray->Run();
}

}  // namespace skills
