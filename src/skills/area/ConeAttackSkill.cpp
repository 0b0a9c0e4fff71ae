/*
 * Strikes the mobs inside a cone with one hit. Cast gathers the view ids of the mobs that InCone
 * accepts and sends them to all clients with the damage and the origin; CastConeSkill then turns
 * each id into the local object and deals the damage and the effect there. Targets are chosen
 * once, so clients whose mobs stand slightly apart still strike the same ones. Both stages do
 * nothing until SetDescription has supplied a description.
 */
#include "src/skills/area/ConeAttackSkill.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/AreaSkillDescriptions.h"
#include "src/core/data/GameEffect.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerController.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/core/SkillController.h"

namespace skills {

namespace {
constexpr float kConeFxSeconds = 4.0f;
// Raises the visual and the level destruction above the hero's position; the cone itself is
// measured from the unraised position.
const engine::Vector3 kOriginRaise(0, 2, 0);
}  // namespace

void ConeAttackSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastConeSkill", &ConeAttackSkill::CastConeSkill, engine::Sender::Owner());
}

// Neither vector needs unit length. With an opening of 90, a reach of 5 and an aim of (0, 0, 1), a
// mob at (1, 0, 3) has a cosine of 3 / 3.16 = 0.949, so 18.4 degrees, and is inside; one at (3, 0,
// 1) stands at 71.6 degrees, beyond the 45 allowed.
bool ConeAttackSkill::InCone(engine::Vector3 aim, engine::Vector3 toMob, float coneAngle, float distance) {
  const double lengths = std::sqrt(static_cast<double>(glm::dot(aim, aim)) * static_cast<double>(glm::dot(toMob, toMob)));
  float angle = 0;
  // A product this small means that a vector has no usable length, so the angle stays 0 and the
  // reach alone decides. The clamp below keeps a rounded cosine just over 1 from turning acos into
  // NaN, which would fail the comparison.
  if (lengths >= 1e-15) {
    const double cosine = std::clamp(static_cast<double>(glm::dot(aim, toMob)) / lengths, -1.0, 1.0);
    angle = static_cast<float>(std::acos(cosine) * 57.29578);
  }
  return angle <= coneAngle / 2 && glm::length(toMob) <= distance;
}

void ConeAttackSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<ConeAttackSkillDescription>(description, "ConeAttackSkill");
}

void ConeAttackSkill::Cast() {
  engine::GameObject* hero = playerGo();
  realtime::NetworkView* view = heroView();
  if (!myDescription_ || !hero || !view) return;
  const engine::Vector3 position = hero->transform().position();
  const auto* controller = hero->GetComponent<player::PlayerController>();
  // The look point is a place in the world, so the hero's position is taken off to get a
  // direction. Without a controller the hero's forward serves.
  const engine::Vector3 aim = (controller ? controller->LookPoint() : position + hero->transform().forward()) - position;
  const std::int32_t damage = AreaSkillRules::Damage(myDescription_->damage, myDescription_->damageCoef, *hero);
  std::vector<std::int32_t> targets;
  for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetMobHealths()) {
    const auto* mobView = mob->GetComponent<realtime::NetworkView>();
    if (!mobView || !InCone(aim, mob->transform().position() - position, myDescription_->coneAngle, myDescription_->distance)) continue;
    if (std::find(targets.begin(), targets.end(), mobView->viewID()) == targets.end()) targets.push_back(mobView->viewID());
  }
  view->RPC<&ConeAttackSkill::CastConeSkill>(realtime::RpcTarget::All, position + kOriginRaise, view->viewID(),
                                             view->ownerActorNr(), damage, targets);
  if (auto* skills = hero->GetComponent<SkillController>()) skills->ReduceMana(static_cast<std::int32_t>(myDescription_->spellSlot));
}

void ConeAttackSkill::CastConeSkill(engine::Vector3 origin, std::int32_t heroViewId, std::int32_t playerId, std::int32_t damage,
                                    const std::vector<std::int32_t>& targets) {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero) return;
  AreaSkillRules::SpawnFx(myDescription_->fx, origin, hero->transform().rotation(), kConeFxSeconds);
  if (!myDescription_->soundName.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().Play(myDescription_->soundName, &hero->transform());
  const effects::GameEffect* effect = AreaSkillRules::Effect(myDescription_->gameEffect, "ConeAttackSkill");
  std::vector<std::int32_t> seen;
  for (std::int32_t id : targets) {
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
    seen.push_back(id);
    realtime::NetworkView* target = realtime::RealtimeClient::Get().FindView(id);
    player::Health* health = target ? player::Health::GetHealth(&target->gameObject()) : nullptr;
    const auto* collider = target ? target->GetComponent<engine::Collider>() : nullptr;
    // A disabled collider spares the target, but a missing one does not.
    if (!health || (collider && !collider->enabled())) continue;
    // Zero damage skips the hit and its push; the effect below is still applied.
    if (damage != 0) health->Damage(damage, playerId, hero, AreaSkillRules::PushForce(*hero), false, false, nullptr);
    if (effect) effect->Apply(target->gameObject(), hero, hero, {});
  }
  AreaSkillRules::DestroyLevel(*myDescription_, origin, realtime::RealtimeClient::Get().FindView(heroViewId));
}

}  // namespace skills
