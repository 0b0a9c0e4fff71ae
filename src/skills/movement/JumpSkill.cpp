/*
 * Plays a leap as a timed curve, not as physics: Cast works out the landing point, flight time and
 * direction once, and Flight then computes each frame's position from the elapsed time, so the
 * frame rate does not change the path. Those fields must be set before the coroutine starts, as it
 * reads them. The capsule and walking are off from Cast until Land, which both the normal end and
 * OnDestroy go through. Only the owning client flies the hero; PlaySound reaches every client.
 */
#include "src/skills/movement/JumpSkill.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "src/core/data/MovementSkillDescriptions.h"
#include "src/player/hero/AnimatorIK.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/movement/MoveAim.h"

namespace skills {

namespace {
constexpr std::uint32_t kJumpObstacles = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Triggers) |
                                     (1u << engine::PhysicsLayers::Walls);
constexpr const char* kJumpBool = "IsJump";

// Look IK and the jump animation are switched together, on take-off and again in Land; either
// component may be missing.
void SetJumpLook(engine::GameObject& hero, bool jumping) {
  auto* controller = player::PlayerController::GetPlayerController(&hero);
  if (player::AnimatorIK* look = controller ? controller->animatorIK() : nullptr) look->set_enabled(!jumping);
  const auto* animator = hero.GetComponent<player::PlayerAnimator>();
  if (engine::Animator* a = animator ? animator->animator() : nullptr) a->SetBool(kJumpBool, jumping);
}
}  // namespace

void JumpSkill::BindMethods(engine::MethodTable& t) { t.Rpc("PlaySound", &JumpSkill::PlaySound, engine::Sender::Owner()); }

void JumpSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<JumpSkillDescription>(description, "JumpSkill");
}

engine::Vector3 JumpSkill::JumpPoint(engine::Vector3 direction) const {
  const engine::GameObject* hero = playerGo();
  const engine::Vector3 from = hero->transform().position();
  const float length = glm::length(direction);
  const engine::Vector3 unit = length <= 1e-5f ? engine::Vector3(0) : direction / length;
  engine::RaycastHit hit;
  if (engine::Physics::SphereCast(from + engine::Vector3(0, kObstacleHeight, 0), kCastRadius, direction, hit, myDescription_->distance,
                                  kJumpObstacles)) {
    const auto* body = hero->GetComponent<engine::CapsuleCollider>();
    // Stops short by the body's radius to keep the capsule out of the obstacle: a hit 6 ahead with
    // radius 0.5 lands the hero at 5.5. The point still has the height of the hit, which Cast
    // levels afterwards.
    return hit.point - unit * (body ? body->radius() : 0.0f);
  }
  return from + unit * myDescription_->distance;
}

void JumpSkill::Cast() {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !OwnHeroView() || flight_) return;
  startPosition_ = hero->transform().position();
  if (auto* controller = player::PlayerController::GetPlayerController(hero)) controller->set_canMove(false);
  if (auto* capsule = hero->GetComponent<engine::CapsuleCollider>()) capsule->set_enabled(false);
  engine::Vector3 jumpPoint = JumpPoint(MoveAim(*hero));
  if (!myDescription_->startJumpGo.empty()) CreateAtPoint(myDescription_->startJumpGo, hero->transform().position());
  // The leap lands where it took off, whatever the height of the aimed point.
  const engine::Vector3 from = hero->transform().position();
  jumpPoint.y = from.y;
  track_ = jumpPoint - from;
  // A distance of 6 at speed 12 gives 0.5 s. A speed of zero or less gives 0, and Flight then
  // skips its loop and puts the hero straight on the landing point.
  flightTime_ = myDescription_->speed > 0 ? glm::length(track_) / myDescription_->speed : 0;
  startTime_ = engine::Time::time();
  endTime_ = startTime_ + flightTime_;
  startPosition_ = from;
  const float length = glm::length(track_);
  direction_ = length <= 1e-5f ? engine::Vector3(0) : track_ / length;
  // The track was levelled above, so this is 0 and the height in flight comes from the curve
  // alone.
  ySpeed_ = flightTime_ > 0 ? track_.y / flightTime_ : 0;
  flight_ = StartCoroutine(Flight(jumpPoint));
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->PlaySkillSound(myDescription_, true);
}

engine::Routine JumpSkill::Flight(engine::Vector3 jumpPoint) {
  engine::GameObject* hero = playerGo();
  SetJumpLook(*hero, true);
  if (realtime::NetworkView* view = heroView()) view->RPC<&JumpSkill::PlaySound>(realtime::RpcTarget::All);
  const engine::Vector3 up(0, 1, 0);
  while (engine::Time::time() < endTime_) {
    const float t = engine::Time::time() - startTime_;
    // The curve is read at the flown fraction of the leap and scaled by flight time, so longer
    // leaps go higher: a curve value of 1 with yCurveIntencity 4 and 0.5 s gives 2 units. The
    // division is sound because a flightTime_ of 0 never enters the loop.
    const float height = myDescription_->yCurve.Evaluate(t / flightTime_) * myDescription_->yCurveIntencity * flightTime_;
    hero->transform().set_position(startPosition_ + (direction_ * myDescription_->speed + up * ySpeed_) * t + up * height);
    co_await engine::NextFrame{};
  }
  // The last pass of the loop falls short of endTime_, so the exact landing point is set before
  // the capsule comes back on.
  hero->transform().set_position(jumpPoint);
  Land();
  if (!myDescription_->endJumpFx.empty()) CreateAtPoint(myDescription_->endJumpFx, hero->transform().position());
}

void JumpSkill::Land() {
  engine::GameObject* hero = playerGo();
  if (auto* capsule = hero->GetComponent<engine::CapsuleCollider>()) capsule->set_enabled(true);
  if (auto* controller = player::PlayerController::GetPlayerController(hero)) controller->set_canMove(true);
  SetJumpLook(*hero, false);
  flight_ = {};
}

// Land uses the hero without a check, so its presence is tested here first.
void JumpSkill::OnDestroy() {
  // Taken away mid-air: the hero stands where it is and walks again.
  if (flight_ && playerGo()) Land();
}

void JumpSkill::PlaySound() {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero || myDescription_->sound.empty() || !engine::AudioManager::Exists()) return;
  engine::AudioManager::Get().Play(myDescription_->sound, &hero->transform());
}

}  // namespace skills
