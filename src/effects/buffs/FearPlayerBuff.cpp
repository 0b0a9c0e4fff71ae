/*
 * Takes control from a hero and walks it away from the buff's owner, one step per frame, in a
 * coroutine run by the game manager. OnStart subscribes to the hero's death and starts RunAway,
 * which disables the hero. Control comes back through GiveControlBack, called by the death
 * listener or by OnEnd, whichever comes first; RunAway itself does not enable the hero when its
 * time is up.
 */
#include "src/effects/buffs/FearPlayerBuff.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/navigation/NavMesh.h"
#include "realtime/NetworkView.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"

namespace effects {

namespace {

// How far from the wanted point a spot on the navigation mesh may lie and still be taken.
constexpr float kNavSearch = 2.0f;

}  // namespace

void FearPlayerBuff::OnStart() {
  BuffBase::OnStart();
  player::Health* health = affectedObjHealth();
  if (!health || !player::PlayerController::GetPlayerController(affectedObject())) return;
  if (heroDeathListener_ == 0) {
    heroDeathListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { GiveControlBack(); });
  }
  if (run::GameManager* director = engine::Singleton<run::GameManager>::Get()) {
    // A restart replaces the running coroutine, so two of them do not move the hero at once.
    if (runAway_) director->StopCoroutine(runAway_);
    runAway_ = director->StartCoroutine(RunAway(std::static_pointer_cast<FearPlayerBuff>(shared_from_this())));
  }
}

// The shared pointer keeps the buff alive while the coroutine is suspended between frames.
engine::Routine FearPlayerBuff::RunAway(std::shared_ptr<FearPlayerBuff> self) {
  engine::GameObject* hero = self->affectedObject();
  auto* controller = player::PlayerController::GetPlayerController(hero);
  auto* view = hero ? hero->GetComponent<realtime::NetworkView>() : nullptr;
  if (!controller || !view) co_return;
  controller->DisablePlayer(view->viewID());
  engine::Vector3 direction{0, 0, 0};
  if (const engine::GameObject* owner = self->GetOwner()) {
    // The direction is set once and does not follow the owner later. An owner at the origin and a
    // hero at (3, 0, 4) give (0.6, 0, 0.8). Positions that nearly coincide leave it zero, since
    // normalizing a zero vector would divide by zero.
    const engine::Vector3 away = hero->transform().position() - owner->transform().position();
    if (glm::length(away) >= 0.00001f) direction = glm::normalize(away);
  }
  const float start = engine::Time::time();
  // The duration is read anew each frame, so a change made during the run counts.
  while (engine::Time::time() - start < self->duration) {
    // The hero is fetched again after each wait, as it may have gone in the meantime.
    hero = self->affectedObject();
    const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(hero);
    if (!hero || !params) co_return;
    const float speed = params->speed.GetValue();
    engine::NavMeshHit hit;
    const engine::Vector3 next = hero->transform().position() + direction * (engine::Time::deltaTime() * speed);
    // With no mesh in reach the hero keeps its position this frame but still turns and animates.
    if (engine::NavMesh::SamplePosition(next, hit, kNavSearch, engine::NavMesh::AllAreas)) {
      hero->transform().set_position(hit.position);
    }
    hero->transform().set_rotation(engine::Quat::LookRotation(direction));
    if (auto* animator = player::PlayerAnimator::GetPlayerAnimator(hero)) animator->MoveAnim(speed * glm::length(direction), 0);
    co_await engine::NextFrame{};
  }
}

// May run twice, on death and again at the end. Clearing the listener id and the coroutine handle
// makes the second call skip both of those steps.
void FearPlayerBuff::GiveControlBack() {
  if (player::Health* health = affectedObjHealth(); health && heroDeathListener_ != 0) {
    health->onDie.Unsubscribe(heroDeathListener_);
  }
  heroDeathListener_ = 0;
  if (runAway_) {
    if (run::GameManager* director = engine::Singleton<run::GameManager>::Get()) director->StopCoroutine(runAway_);
    runAway_ = {};
  }
  engine::GameObject* hero = affectedObject();
  auto* controller = player::PlayerController::GetPlayerController(hero);
  auto* view = hero ? hero->GetComponent<realtime::NetworkView>() : nullptr;
  if (controller && view) controller->EnablePlayer(view->viewID());
}

void FearPlayerBuff::OnEnd() {
  if (engine::GameObject* hero = affectedObject()) hero->transform().set_rotation(engine::Quat::identity());
  GiveControlBack();
  BuffBase::OnEnd();
}

}  // namespace effects
