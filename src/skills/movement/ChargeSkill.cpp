/*
 * Moves the hero in a straight line, one step per frame, in a coroutine on the client that owns
 * it. Cast locks walking, records the start point and starts Rush, which asks Blocked about the
 * way ahead before each step. However the rush ends, AllowMoving gives walking back and clears
 * rush_, the handle that refuses a second cast meanwhile. The effect goes out through ShowFx to
 * every client.
 */
#include "src/skills/movement/ChargeSkill.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "src/core/data/MovementSkillDescriptions.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/movement/MoveAim.h"

namespace skills {

namespace {
constexpr std::uint32_t kChargeObstacles = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Triggers) |
                                     (1u << engine::PhysicsLayers::Walls) | (1u << engine::PhysicsLayers::IgnoreProjectile) |
                                     (1u << engine::PhysicsLayers::Mob);
// Lifts the cast off the floor: with a radius of 0.3 the sphere's lowest point runs 0.2 above the
// hero's position, so level ground there is not taken for an obstacle.
const engine::Vector3 kChargeRaise(0, 0.5f, 0);
}  // namespace

void ChargeSkill::BindMethods(engine::MethodTable& t) { t.Rpc("ShowFx", &ChargeSkill::ShowFx, engine::Sender::Owner()); }

void ChargeSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<ChargeSkillDescription>(description, "ChargeSkill");
}

void ChargeSkill::Cast() {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !OwnHeroView() || rush_) return;
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->PlaySkillSound(myDescription_, true);
  startPosition_ = hero->transform().position();
  if (auto* controller = player::PlayerController::GetPlayerController(hero)) controller->set_canMove(false);
  rush_ = StartCoroutine(Rush(MoveAim(*hero)));
}

bool ChargeSkill::Blocked(engine::Vector3 direction) const {
  const engine::GameObject* hero = playerGo();
  engine::RaycastHit hit;
  // The step itself uses the next frame's deltaTime, so the look-ahead is 5% longer than a step at
  // this frame's: at speed 10, a direction of length 1 and 0.02 s it is 0.21 units for a step of
  // 0.2.
  const float reach = glm::length(direction) * engine::Time::deltaTime() * myDescription_->speed * kStepMargin;
  return engine::Physics::SphereCast(hero->transform().position() + kChargeRaise, kCastRadius, direction, hit, reach, kChargeObstacles);
}

void ChargeSkill::AllowMoving() {
  if (auto* controller = player::PlayerController::GetPlayerController(playerGo())) controller->set_canMove(true);
  rush_ = {};
}

engine::Routine ChargeSkill::Rush(engine::Vector3 direction) {
  engine::GameObject* hero = playerGo();
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("chargeSound", &hero->transform());
  bool blocked = Blocked(direction);
  // Without a direction the hero would never cover distanse and the loop could run forever, so
  // walking comes back at once and no effect is sent.
  if (glm::length(direction) == 0) {
    AllowMoving();
    co_return;
  }
  if (realtime::NetworkView* view = heroView()) view->RPC<&ChargeSkill::ShowFx>(realtime::RpcTarget::All);
  auto* animator = hero->GetComponent<player::PlayerAnimator>();
  // Distance is tested before the step, so the rush can overshoot by part of one: with distanse 5
  // and steps of 0.2, a hero at 4.9 still moves to 5.1.
  while (glm::distance(hero->transform().position(), startPosition_) < myDescription_->distanse && !blocked) {
    co_await engine::NextFrame{};
    const float step = engine::Time::deltaTime() * myDescription_->speed;
    hero->transform().set_position(hero->transform().position() + direction * step);
    blocked = Blocked(direction);
    if (animator) animator->MoveAnim(step, 0);
  }
  AllowMoving();
}

void ChargeSkill::OnDestroy() {
  // Taken away mid-rush: the hero walks again.
  if (rush_) AllowMoving();
}

void ChargeSkill::ShowFx() {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero || myDescription_->fx.empty()) return;
  engine::GameObject* fx = core::PoolsManager::Inst(myDescription_->fx, hero->transform().position(), hero->transform().rotation());
  if (!fx) return;
  fx->transform().SetParent(&hero->transform());
  core::PoolsManager::Despawn(fx, kFxSeconds);
}

}  // namespace skills
