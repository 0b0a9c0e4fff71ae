/*
 * Runs one coroutine chain per enabled object: StartWait restarts it, Wait holds it until the hero
 * is alive, and Flight then moves the object a step per frame. OnEnable begins the chain itself
 * when isBlock is off; otherwise the wave and room handlers do. OnEnable reads isBlock, so Setup
 * has to come before it for an unblocked flight to start.
 */
#include "src/dungeon/props/AttractionController.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/hud/WaveEvents.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"

namespace dungeon {

namespace {
constexpr float kAttractionNearEnough = 0.00001f;
constexpr const char* kAttractionParameter = "isAttractionEnable";
}  // namespace

void AttractionController::set_animator(engine::Animator* animator) { animator_ = animator; }

void AttractionController::Awake() {
  subs_.Add<hud::FinishWaveEvent>(this, &AttractionController::OnFinishWave);
  subs_.Add<core::FinishRoomEvent>(this, &AttractionController::OnFinishRoom);
}

// Resets what an earlier use left behind. The hero and its health are looked up only here, so a
// different current player is picked up at the next enabling.
void AttractionController::OnEnable() {
  if (!animator_) animator_ = GetComponent<engine::Animator>();
  offset_ = engine::Vector3(0, 2, 0);
  isFlying_ = false;
  target_ = run::GameManager::Get().GetCurrentPlayer();
  health_ = target_ ? player::Health::GetHealth(target_.get()) : nullptr;
  if (!settings_.isBlock && target_) StartWait();
}

void AttractionController::OnFinishWave(const float&) {
  if (settings_.isBlock && isActiveAndEnabled()) StartWait();
}

void AttractionController::OnFinishRoom(const core::Untyped&) {
  if (settings_.isBlock && isActiveAndEnabled()) StartWait();
}

void AttractionController::StartWait() {
  // A later end of a wave or room starts the flight afresh rather than a second one beside it.
  StopAllCoroutines();
  isFlying_ = false;
  StartCoroutine(Wait());
}

engine::Routine AttractionController::Wait() {
  co_await engine::WaitForSeconds{settings_.attractStartDelay};
  while (!health_ || health_->isDead()) co_await engine::NextFrame{};
  co_await Flight();
}

engine::Routine AttractionController::Flight() {
  // Read after the start delay, so a battle that begins during the delay still holds the object
  // back.
  if (settings_.waitEndBattle) {
    while (run::GameManager::Get().IsInBattle()) co_await engine::NextFrame{};
  }
  speed_ = settings_.startMoveSpeed;
  // A limit of 0 means "not set": 0 becomes 40, while 25 stays 25.
  maxMoveSpeed_ = settings_.maxMoveSpeed == 0.0f ? kDefaultMaxMoveSpeed : settings_.maxMoveSpeed;
  isFlying_ = true;
  while (true) {
    // Checked before the hero is touched, so a disabled object drops its target and ends the
    // routine without another step.
    if (!isActiveAndEnabled()) {
      SetAttraction(false);
      target_.reset();
      isFlying_ = false;
      co_return;
    }
    // The hero's death pauses the flight; the enabled check waits for its return.
    while (!health_ || health_->isDead() || !target_) {
      SetAttraction(false);
      co_await engine::NextFrame{};
    }
    SetAttraction(true);
    const engine::Vector3 aim = target_->transform().position() + offset_;
    const engine::Vector3 towards = aim - transform().position();
    const float distance = glm::length(towards);
    // The step divides by the distance, so an object already at the aim point must skip it or its
    // position would become NaN.
    if (distance >= kAttractionNearEnough) {
      transform().set_position(transform().position() + towards / distance * (speed_ * engine::Time::deltaTime()));
    }
    // Grows by a share of itself once a frame up to the limit: with speedCoef 0.1, a speed of 5
    // becomes 5.5, then 6.05. A start speed of 0 would stay 0.
    speed_ = std::min(speed_ + speed_ * settings_.speedCoef, maxMoveSpeed_);
    co_await engine::NextFrame{};
  }
}

void AttractionController::SetAttraction(bool on) {
  if (animator_) animator_->SetBool(kAttractionParameter, on);
}

}  // namespace dungeon
