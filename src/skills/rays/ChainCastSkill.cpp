/*
 * Casts a chain ray in two stages. On the caster's client, Cast turns the pointer into an end
 * point and CastToPoint makes the networked ray, then sends its view id and that end point to all
 * clients. CastSpell, run by that message, finds the ray by id, arms it and starts it. The hero's
 * view, cached in OnAwake, and the description must both be set before a cast gets through.
 */
#include "src/skills/rays/ChainCastSkill.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/RaySkillDescriptions.h"
#include "src/hud/CursorController.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/attackobjects/MultiRayController.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/volley/VolleyRules.h"

namespace skills {

void ChainCastSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastSpell", &ChainCastSkill::CastSpell, engine::Sender::Owner());
}

engine::Vector3 ChainCastSkill::RayEnd(engine::Vector3 chest, engine::Vector3 heroPosition, engine::Vector3 aim, float reach) {
  const engine::Vector3 to = aim - heroPosition;
  const float length = glm::length(to);
  // Hero (0,0,0), chest (0,1,0), aim (3,0,4) and reach 10: the length is 5, the direction
  // (0.6,0,0.8), the end (6,1,8). The guard avoids dividing by about zero.
  const engine::Vector3 direction = length > 0.00001f ? to / length : engine::Vector3(0);
  return chest + reach * direction;
}

void ChainCastSkill::OnAwake() {
  if (engine::GameObject* hero = playerGo()) heroView_ = hero->GetComponent<realtime::NetworkView>();
}

void ChainCastSkill::SetDescription(const SkillDescription* description) {
  Skill::SetDescription(description);
  // A description of another type leaves this null, and the cast methods then return early.
  myDescription_ = dynamic_cast<const ChainCastSkillDescription*>(description);
  if (!myDescription_) engine::Log::Error("ChainCastSkill wrong description");
}

void ChainCastSkill::Cast() {
  const engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero) return;
  engine::Vector3 aim(0);
  if (const engine::Camera* camera = engine::Camera::main()) {
    const hud::CursorController* cursor = hud::CursorController::Get();
    const engine::Ray ray = camera->ScreenPointToRay(cursor ? cursor->GetMousePosition() : engine::Vector3(0));
    engine::RaycastHit hit;
    // The mask holds the one bit of kAimLayer, so objects on other layers can't catch the aim.
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, kAimRayLength, 1u << kAimLayer)) aim = hit.point;
  }
  CastToPoint(RayEnd(VolleyRules::ChestPoint(*hero), hero->transform().position(), aim, myDescription_->rayDistance));
}

void ChainCastSkill::CastToPoint(engine::Vector3 point) {
  engine::GameObject* hero = playerGo();
  realtime::NetworkView* view = heroView_.get();
  // Only the owner may go on, or each client calling this would make a ray of its own.
  if (!myDescription_ || !hero || !view || !view->isMine()) return;
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->PlaySkillSound(myDescription_, true);
  engine::GameObject* made =
      realtime::RealtimeClient::Get().Instantiate(myDescription_->ray, VolleyRules::ChestPoint(*hero), hero->transform().rotation());
  realtime::NetworkView* ray = made && made->GetComponent<MultiRayController>() ? made->GetComponent<realtime::NetworkView>() : nullptr;
  if (!ray) engine::Log::Error("ChainCastSkill: " + myDescription_->ray + " makes no networked ray");
  // The target includes the caster, whose own ray is armed through CastSpell too.
  if (ray) view->RPC<&ChainCastSkill::CastSpell>(realtime::RpcTarget::All, ray->viewID(), point);
  if (auto* skills = hero->GetComponent<SkillController>()) skills->ReduceMana(static_cast<std::int32_t>(myDescription_->spellSlot));
}

void ChainCastSkill::CastSpell(std::int32_t rayViewId, engine::Vector3 endPoint) {
  realtime::NetworkView* rayView = realtime::RealtimeClient::Get().FindView(rayViewId);
  auto* ray = rayView ? rayView->GetComponent<MultiRayController>() : nullptr;
  if (!ray || !myDescription_) {
    engine::Log::Warning("CastSpell: no chain ray of view " + std::to_string(rayViewId));
    return;
  }
  // Arm comes first: Run takes no arguments, so the ray must already hold its owner and end point.
  ray->Arm(heroView_.get(), endPoint, AreaSkillRules::Effect(myDescription_->hitEffect, "ChainCastSkill"), myDescription_);
  ray->Run();
}

}  // namespace skills
