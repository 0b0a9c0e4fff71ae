/*
 * Throws a flask at a point and can work out where to aim at a moving target. GetPreemptivePoint
 * feeds the hand position, the target's velocity and the flask's speed to LeadPoint. CastToPoint
 * takes a finished point, creates the networked flask at the hand and sends the point and view id
 * to all clients, where ThrowProjectileRPC fills the flask in and runs it. CastToPoint does no
 * leading itself, so a caller who wants it must ask for the point first.
 */
#include "src/skills/area/ThrowAreaEffectSkill.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/AreaEffectSkillDescriptions.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/attackobjects/ThrowAreaProjectile.h"
#include "src/skills/core/SkillController.h"

namespace skills {

namespace {
// The template is all that knows the flask's speed: a passing copy of it is asked.
float ReadFlaskSpeed(const std::string& templateName) {
  const engine::TemplateRef flask = engine::TemplateRegistry::Get().Find(templateName);
  if (!flask) {
    engine::Log::Error("ThrowAreaEffectSkill: no flask template " + templateName);
    return 0.0f;
  }
  engine::GameObject& probe = flask->Instantiate();
  const auto* projectile = probe.GetComponent<ThrowAreaProjectile>();
  // The speed is copied out before the probe is destroyed; a template without the projectile
  // component gives 0.
  const float speed = projectile ? projectile->speed() : 0.0f;
  engine::Destroy(probe);
  return speed;
}
}  // namespace

void ThrowAreaEffectSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("ThrowProjectileRPC", &ThrowAreaEffectSkill::ThrowProjectileRPC, engine::Sender::Owner());
}

// The flight time is taken to where the target stands now, so the result is an estimate. With the
// hand at (0, 0, 0), a target at (0, 0, 10) moving at (2, 0, 0) and a speed of 5, the flight lasts
// 2 seconds and the point is (4 + kLeadReach, 0, 10). A target at rest gives its own position.
engine::Vector3 ThrowAreaEffectSkill::LeadPoint(engine::Vector3 hand, engine::Vector3 target, engine::Vector3 velocity, float speed) {
  // A speed of 0 would divide by zero, so it gives no flight time; a moving target is then led by
  // kLeadReach alone.
  const float lead = speed > 0 ? glm::length(target - hand) / speed : 0.0f;
  const float moving = glm::length(velocity);
  const engine::Vector3 heading = moving > 1e-5f ? velocity / moving : engine::Vector3(0);
  return target + velocity * lead + heading * kLeadReach;
}

void ThrowAreaEffectSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<ThrowAreaEffectSkillDescription>(description, "ThrowAreaEffectSkill");
  // A negative speed means not read yet. The new description may name another flask, so the kept
  // speed has to be dropped.
  flaskSpeed_ = -1;
}

engine::Vector3 ThrowAreaEffectSkill::HandPosition() const {
  engine::GameObject* hero = playerGo();
  if (!hero) return engine::Vector3(0);
  const auto* controller = hero->GetComponent<player::PlayerController>();
  return controller ? controller->castPoint() : hero->transform().position();
}

float ThrowAreaEffectSkill::FlaskSpeed() {
  // Zero counts as read, so a missing template is looked up and logged once rather than at every
  // aim, until the next SetDescription.
  if (flaskSpeed_ < 0) flaskSpeed_ = myDescription_ ? ReadFlaskSpeed(myDescription_->throwProjectile) : 0.0f;
  return flaskSpeed_;
}

engine::Vector3 ThrowAreaEffectSkill::GetPreemptivePoint(const engine::GameObject& target) {
  const auto* agent = target.GetComponent<engine::NavMeshAgent>();
  const engine::Vector3 velocity = agent ? agent->velocity() : engine::Vector3(0);
  return LeadPoint(HandPosition(), target.transform().position(), velocity, FlaskSpeed());
}

void ThrowAreaEffectSkill::CastToPoint(engine::Vector3 point) {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view) return;
  engine::GameObject* hero = playerGo();
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->PlaySkillSound(myDescription_, true);
  if (auto* animator = player::PlayerAnimator::GetPlayerAnimator(hero)) animator->AttackAnim(1);
  engine::GameObject* flask =
      realtime::RealtimeClient::Get().Instantiate(myDescription_->throwProjectile, HandPosition(), hero->transform().rotation());
  const auto* flaskView = flask ? flask->GetComponent<realtime::NetworkView>() : nullptr;
  // Leaving here skips both the call and the mana, though the phrase and the animation have
  // already been started.
  if (!flaskView) return;
  view->RPC<&ThrowAreaEffectSkill::ThrowProjectileRPC>(realtime::RpcTarget::All, point, view->viewID(), flaskView->viewID());
  if (auto* skills = hero->GetComponent<SkillController>()) skills->ReduceMana(static_cast<std::int32_t>(myDescription_->spellSlot));
}

void ThrowAreaEffectSkill::ThrowProjectileRPC(engine::Vector3 destination, std::int32_t /*heroViewId*/, std::int32_t projectileViewId) {
  realtime::NetworkView* flaskView = realtime::RealtimeClient::Get().FindView(projectileViewId);
  auto* flask = flaskView ? flaskView->GetComponent<ThrowAreaProjectile>() : nullptr;
  if (!flask) {
    engine::Log::Warning("ThrowProjectileRPC: no flask for view " + std::to_string(projectileViewId));
    return;
  }
  // The description goes in before Run, so the flask has it when it starts.
  flask->SetDescription(myDescription_);
  flask->Run(destination, playerGo());
}

}  // namespace skills
