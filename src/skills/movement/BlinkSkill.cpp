/*
 * Cast aims straight ahead, lets EndPoint shorten the way at an obstacle, and moves the hero in a
 * single step. A call to all clients before the move and another after it show the effects at both
 * ends. The calls carry only visuals and sound; neither of them moves the hero.
 */
#include "src/skills/movement/BlinkSkill.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "src/core/data/BlinkSkillDescription.h"
#include "src/skills/area/AreaSkillRules.h"

namespace skills {

namespace {
constexpr float kBlinkFxSeconds = 3.0f;
// One bit per layer: layer number 3, for example, would add 1 << 3 = 8. Colliders on layers not
// listed here do not stop a blink.
constexpr std::uint32_t kBlockers = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Triggers) |
                                    (1u << engine::PhysicsLayers::Walls);
// With kCastRadius at 0.3, a lift of 0.5 keeps the bottom of the swept sphere 0.2 above the hero's
// position, so low ground does not count as an obstacle.
const engine::Vector3 kCastRaise(0, 0.5f, 0);
}  // namespace

void BlinkSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartBlinkRPC", &BlinkSkill::StartBlinkRPC, engine::Sender::Owner());
  t.Rpc("EndBlinkRPC", &BlinkSkill::EndBlinkRPC, engine::Sender::Owner());
}

void BlinkSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<BlinkSkillDescription>(description, "BlinkSkill");
}

engine::Vector3 BlinkSkill::EndPoint(engine::Vector3 aim) const {
  const engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero) return aim;
  const engine::Vector3 from = hero->transform().position();
  const engine::Vector3 offset = aim - from;
  const float length = glm::length(offset);
  // An aim on the hero's own spot has no direction; zero is used instead of dividing by a length
  // near 0.
  const engine::Vector3 direction = length <= 1e-5f ? engine::Vector3(0) : offset / length;
  engine::RaycastHit hit;
  if (engine::Physics::SphereCast(from + kCastRaise, kCastRadius, offset, hit, myDescription_->blinkDistanse, kBlockers)) {
    engine::Log::Info("blink collides with: " + hit.collider->gameObject().name());
    // With the hero at x 0 facing +x, a contact at x 3 and a body radius of 0.4 give an end at x
    // 2.6. Without a capsule the radius counts as 0 and the end is the contact itself.
    const auto* body = hero->GetComponent<engine::CapsuleCollider>();
    engine::Vector3 end = hit.point - direction * (body ? body->radius() : 0.0f);
    // The contact is on the raised sweep; the hero lands at its own height.
    end.y = from.y;
    return end;
  }
  // With blinkDistanse 5, an aim 8 away is cut to 5 and an aim 3 away is returned unchanged.
  return length > myDescription_->blinkDistanse ? from + direction * myDescription_->blinkDistanse : aim;
}

void BlinkSkill::Cast() {
  engine::GameObject* hero = playerGo();
  realtime::NetworkView* view = heroView();
  if (!myDescription_ || !hero || !view) return;
  // The hero aims where it faces: the cursor is not an aiming input in this game.
  const engine::Vector3 aim = hero->transform().position() + hero->transform().forward() * myDescription_->blinkDistanse;
  const engine::Vector3 end = EndPoint(aim);
  // Sent before the position changes, because StartBlinkRPC puts its effect where the hero stands
  // when it runs.
  view->RPC<&BlinkSkill::StartBlinkRPC>(realtime::RpcTarget::All);
  hero->transform().set_position(end);
  view->RPC<&BlinkSkill::EndBlinkRPC>(realtime::RpcTarget::All, end);
}

void BlinkSkill::StartBlinkRPC() {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero) return;
  AreaSkillRules::SpawnFx(myDescription_->blinkFx, hero->transform().position(), hero->transform().rotation(), kBlinkFxSeconds);
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("blink", &hero->transform());
}

// The landing point comes with the call, so the effect appears there even on a client whose hero
// has not caught up yet.
void BlinkSkill::EndBlinkRPC(engine::Vector3 endPoint) {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero) return;
  AreaSkillRules::SpawnFx(myDescription_->blinkEndFx, endPoint, hero->transform().rotation(), kBlinkFxSeconds);
}

}  // namespace skills
