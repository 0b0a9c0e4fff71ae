/*
 * Turns heroes standing in a sphere into start and stop calls on the arena's spawner, and turns
 * the counted calls into a filling ring. Update compares who stands inside with its last look and
 * hands the differences to Enter and Leave, which speak to the spawner. StartSummoningBoss and
 * StopSummoningBoss work on the count, and Progress then fills the ring frame by frame and
 * publishes the click event. The spawner and icon come from Setup; while either is absent, its
 * calls or drawing are skipped.
 */
#include "src/mobskills/BossSpawnTrigger.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/BossIcon.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobskills/BossSpawner.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"

namespace mobskills {

void BossSpawnTrigger::Setup(BossSpawner& spawner, hud::BossIcon* icon) {
  bossSpawner_ = &spawner;
  bossIcon_ = icon;
}

void BossSpawnTrigger::Awake() { sphereCollider_ = GetComponent<engine::SphereCollider>(); }

// A bot is ruled out before the view is asked, so one owned by this client does not pass as its
// hero. An object without a view is not the local hero either.
bool BossSpawnTrigger::IsLocalHero(const engine::GameObject& go) {
  if (bots::BotsController::IsBot(&go)) return false;
  const auto* view = go.GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

void BossSpawnTrigger::ShowProgress(bool coloured, float value) {
  value_ = value;
  if (hud::BossIcon* icon = bossIcon_.get()) {
    if (coloured) {
      icon->SetColorSprite();
    } else {
      icon->SetGreySprite();
    }
    if (value > 0) {
      icon->UpdateProgress(value);
    } else {
      icon->ResetProgress();
    }
  }
}

void BossSpawnTrigger::OnEnable() {
  ShowProgress(false, 0);
  playersInside_ = 0;
  isBotInside_ = false;
  isPlayerInside_ = false;
  // A hero already standing here when the point comes back counts without a call.
  const float radius = sphereCollider_ ? sphereCollider_->radius() * 2.0f : 0.0f;
  for (engine::Collider* c : engine::Physics::OverlapSphere(transform().position(), radius, 1u << kPlayerLayer)) {
    if (IsLocalHero(c->gameObject())) isPlayerInside_ = true;
  }
  isActive_ = true;
  // Those already inside make no call for it.
  const float inner = sphereCollider_ ? sphereCollider_->radius() : 0.0f;
  for (engine::Collider* c : engine::Physics::OverlapSphere(transform().position(), inner, 1u << kPlayerLayer)) {
    inside_.emplace_back(&c->gameObject());
  }
}

// The list is emptied without Leave, so switching the point off sends no stop call; OnEnable
// starts the count again from zero.
void BossSpawnTrigger::OnDisable() {
  isActive_ = false;
  inside_.clear();
}

void BossSpawnTrigger::Update() {
  found_.clear();
  const float radius = sphereCollider_ ? sphereCollider_->radius() : 0.0f;
  for (engine::Collider* c : engine::Physics::OverlapSphere(transform().position(), radius, 1u << kPlayerLayer)) {
    engine::GameObject& go = c->gameObject();
    // Several colliders can belong to one object, which must count once.
    if (std::find(found_.begin(), found_.end(), &go) == found_.end()) found_.push_back(&go);
  }
  // With A and B inside before and B and C found now, A leaves, B is kept and C enters below. The
  // index moves on only past a kept entry, because erasing shifts the next one into its place.
  for (std::size_t i = 0; i < inside_.size();) {
    engine::GameObject* go = inside_[i].get();
    if (go && std::find(found_.begin(), found_.end(), go) != found_.end()) {
      ++i;
      continue;
    }
    inside_.erase(inside_.begin() + static_cast<std::ptrdiff_t>(i));
    // A destroyed object reads as null here: its entry goes, but there is nothing left to call
    // Leave with.
    if (go) Leave(*go);
  }
  for (engine::GameObject* go : found_) {
    const bool known = std::any_of(inside_.begin(), inside_.end(), [go](const auto& r) { return r.get() == go; });
    if (known) continue;
    inside_.emplace_back(go);
    Enter(*go);
  }
}

void BossSpawnTrigger::Enter(engine::GameObject& go) {
  if (!isActive_) return;
  BossSpawner* spawner = bossSpawner_.get();
  const player::Health* health = player::Health::GetHealth(&go);
  if (bots::BotsController::IsBot(&go)) {
    if (!realtime::RealtimeClient::Get().isMasterClient()) return;
    // The bots share one flag, so a second bot walking in while it is set makes no further start
    // call.
    if (health && !health->isDead() && !isBotInside_) {
      isBotInside_ = true;
      if (spawner) spawner->SendStartSummonBoss();
    }
    return;
  }
  if (!IsLocalHero(go)) return;
  if (health && health->isDead()) {
    isPlayerInside_ = false;
    return;
  }
  // One start call per stay. OnEnable may have set the flag already, and then walking in sends
  // nothing.
  if (isPlayerInside_) return;
  isPlayerInside_ = true;
  if (spawner) spawner->SendStartSummonBoss();
}

void BossSpawnTrigger::Leave(engine::GameObject& go) {
  if (bots::BotsController::IsBot(&go)) {
    if (!realtime::RealtimeClient::Get().isMasterClient()) return;
    isBotInside_ = false;
  } else if (!IsLocalHero(go)) {
    return;
  }
  isPlayerInside_ = false;
  if (!isBotInside_) {
    if (BossSpawner* spawner = bossSpawner_.get()) spawner->SendStopSummonBoss();
  }
}

// Survival needs a count of at least the room's players, so with 3 in the room 2 are not enough;
// in other modes one suffices.
bool BossSpawnTrigger::CountAllows() const {
  if (run::GameModeController::gameMode() == run::GameModeType::survival) {
    return playersInside_ >= realtime::RealtimeClient::Get().playerCount();
  }
  return playersInside_ > 0;
}

void BossSpawnTrigger::StartSummoningBoss() {
  ++playersInside_;
  // A later start call only raises the count while the ring is filling; it does not restart it.
  if (!CountAllows() || progress_) return;
  ShowProgress(true, 0);
  progress_ = StartCoroutine(Progress());
}

// The count stops at zero. Going from 2 to 1 keeps the ring filling outside survival, but in a
// survival room of 2 it cancels the fill.
void BossSpawnTrigger::StopSummoningBoss() {
  if (playersInside_ > 0) --playersInside_;
  if (CountAllows()) return;
  if (progress_) StopCoroutine(progress_);
  progress_ = {};
  ShowProgress(false, 0);
}

engine::Routine BossSpawnTrigger::Progress() {
  float value = 0;
  while (value < 1.0f) {
    const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
    const player::Health* health = hero ? player::Health::GetHealth(hero) : nullptr;
    if (health && health->isDead()) {
      // Withdrawn here only: the others' heroes may still stand inside.
      isPlayerInside_ = false;
      progress_ = {};
      if (playersInside_ > 0) --playersInside_;
      ShowProgress(false, 0);
      co_return;
    }
    value += kFillRate * engine::Time::deltaTime();
    ShowProgress(true, value < 1.0f ? value : 1.0f);
    // The frame that reaches 1 leaves the loop without waiting; at 0.02 s a frame each step adds
    // 0.01.
    if (value < 1.0f) co_await engine::NextFrame{};
  }
  // The ring fills on clients with nobody of their own inside too; they end here, so they publish
  // no request.
  if (!isPlayerInside_ && !isBotInside_) {
    progress_ = {};
    co_return;
  }
  while (!realtime::RealtimeClient::Get().inRoom()) co_await engine::NextFrame{};
  // Cleared before publishing, so handlers of the event already find the summon finished.
  progress_ = {};
  core::GlobalEventManager::Get().GetEvent<OnSpawnBossClickEvent>().Publish(&gameObject());
}

}  // namespace mobskills
