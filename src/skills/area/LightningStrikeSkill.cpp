/*
 * Strikes the mobs around a chosen point. CastToPoint, on the caster's client, pays the resource,
 * creates the visual, shakes the camera and gathers view ids through Targets; MainStrikeRPC, on
 * the master client, turns the ids back into objects and strikes them. The damage is worked out by
 * the caster and travels with the ids. When no mob is found no call is sent, but the cost, the
 * visual and the broken props remain.
 */
#include "src/skills/area/LightningStrikeSkill.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/BombSkillDescriptions.h"
#include "src/core/data/GameEffect.h"
#include "src/hud/CameraController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/core/SkillResource.h"

namespace skills {

namespace {
constexpr float kShakeIntensity = 0.3f;
constexpr float kShakeTime = 0.3f;
constexpr float kShakeSpeed = 10.0f;
}  // namespace

void LightningStrikeSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("MainStrikeRPC", &LightningStrikeSkill::MainStrikeRPC, engine::Sender::Owner());
}

void LightningStrikeSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<LightningStrikeSkillDescription>(description, "LightningStrikeSkill");
}

void LightningStrikeSkill::CastToPoint(engine::Vector3 point) {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view) return;
  engine::GameObject* hero = playerGo();
  if (auto* animator = hero->GetComponent<player::PlayerAnimator>()) animator->AttackAnimNet(1);
  const std::int32_t damage = AreaSkillRules::Damage(myDescription_->damageStrike, myDescription_->damageCoef, *hero);
  if (auto* resource = hero->GetComponent<SkillResource>()) resource->ReduceValue(myDescription_->resourceCost);
  if (!myDescription_->strikeFx.empty()) realtime::RealtimeClient::Get().Instantiate(myDescription_->strikeFx, point, hero->transform().rotation());
  engine::Camera* camera = engine::Camera::main();
  auto* follow = camera ? camera->GetComponent<hud::CameraController>() : nullptr;
  // The shake needs a main camera that carries a CameraController; without one the strike goes on
  // unshaken.
  if (follow && follow->CanShake(point)) follow->Shake(kShakeIntensity, kShakeTime, kShakeSpeed);
  const std::vector<std::int32_t> targets = Targets(point);
  if (!targets.empty()) view->RPC<&LightningStrikeSkill::MainStrikeRPC>(realtime::RpcTarget::MasterClient, view->viewID(), targets, damage);
  AreaSkillRules::DestroyLevel(*myDescription_, point, view);
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->StartUltVoice();
}

// The description is read here without a check, so a caller must test it first, as CastToPoint
// does.
std::vector<std::int32_t> LightningStrikeSkill::Targets(engine::Vector3 point) const {
  std::vector<std::int32_t> targets;
  const realtime::NetworkView* own = heroView();
  for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetMobHealths()) {
    const auto* view = mob->GetComponent<realtime::NetworkView>();
    // The distance runs to the mob's position: with a radius of 5, a mob at 4.9 is struck and one
    // at exactly 5 is not.
    if (!view || view == own || glm::distance(mob->transform().position(), point) >= myDescription_->explodeRadius) continue;
    // Anything steered by a PlayerController is passed over, even when it is listed among the
    // mobs.
    if (mob->GetComponent<player::PlayerController>()) continue;
    // The box is looked for only when there is no capsule, so a disabled capsule rules a mob out
    // even if its box is enabled. A mob with neither is left out, whereas ConeAttackSkill accepts
    // a target without a collider.
    const engine::Collider* collider = mob->GetComponent<engine::CapsuleCollider>();
    if (!collider) collider = mob->GetComponent<engine::BoxCollider>();
    if (!collider || !collider->enabled()) continue;
    if (std::find(targets.begin(), targets.end(), view->viewID()) == targets.end()) targets.push_back(view->viewID());
  }
  return targets;
}

void LightningStrikeSkill::MainStrikeRPC(std::int32_t heroViewId, const std::vector<std::int32_t>& targets, std::int32_t damage) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The role is tested on arrival as well as in the sending, so a client that is not the master at
  // that moment does nothing.
  if (!client.isMasterClient() || !myDescription_) return;
  realtime::NetworkView* heroView = client.FindView(heroViewId);
  if (!heroView) {
    engine::Log::Error("MainStrikeRPC: no hero of view " + std::to_string(heroViewId));
    return;
  }
  engine::GameObject* hero = &heroView->gameObject();
  const effects::GameEffect* effect = AreaSkillRules::Effect(myDescription_->lightningEffect, "LightningStrikeSkill");
  for (std::int32_t id : targets) {
    realtime::NetworkView* target = client.FindView(id);
    player::Health* health = target ? player::Health::GetHealth(&target->gameObject()) : nullptr;
    // A mob may be gone by the time the call arrives; its id is logged and the rest are still
    // struck.
    if (!health) {
      engine::Log::Error("MainStrikeRPC: no mob of view " + std::to_string(id) + " to strike");
      continue;
    }
    // A mob's hit points follow the hits each client deals it, so the master's hit is dealt on
    // every client through the mob; the master alone still decides it.
    if (auto* mob = dynamic_cast<player::MobHealth*>(health)) {
      // SendDamage is given the hero's view id, while Damage below takes the owner's actor number.
      // Both are integers, so the compiler would not notice a swap.
      mob->SendDamage(damage, heroViewId, engine::Vector3(0));
    } else {
      health->Damage(damage, heroView->ownerActorNr(), hero, engine::Vector3(0), false, false, nullptr);
    }
    if (effect) effect->Apply(target->gameObject(), hero, hero, {});
  }
}

}  // namespace skills
