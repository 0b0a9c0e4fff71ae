/*
 * Hurts this client's current player on entering the trigger and then at a fixed interval, while
 * listing the zone's position and radius with MobsVoids. OnTriggerEnter stores the target's health
 * and params, hits once and starts Periodic; exit or disabling clears them, and an empty target is
 * what ends the loop. The listed voidData_ is a member handed over by address, so it has to be
 * taken off the list before the component dies.
 */
#include "src/skills/attackobjects/VoidZone.h"

#include "engine/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "src/mobskills/MobsVoids.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"

namespace skills {

// Listed once it stands where it was placed.
void VoidZone::Start() {
  const auto* sphere = GetComponent<engine::SphereCollider>();
  voidData_.damageDistance = sphere ? sphere->radius() : 0.0f;
  voidData_.position = transform().position();
  mobskills::MobsVoids::AddVoid(&voidData_);
}

void VoidZone::OnDisable() {
  // A Periodic still waiting wakes to an empty target: its Hit does nothing and its loop ends.
  curTargetHealth_.reset();
  playerParams_.reset();
}

void VoidZone::OnDestroy() { mobskills::MobsVoids::RemoveVoid(&voidData_); }

// Only the own hero's steps count: another hero crossing the trap neither delays nor ends its hits.
void VoidZone::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  if (&go != run::GameManager::Get().GetCurrentPlayer()) return;
  auto* health = go.GetComponent<player::PlayerHealth>();
  player::PlayerParams* params = player::PlayerParams::GetPlayerParams(&go);
  if (!health || !params) return;
  curTargetHealth_ = health;
  playerParams_ = params;
  Hit();
  // A second entry without an exit replaces the running loop; otherwise two loops would double the
  // later hits. Periodic waits before its first Hit, so the entry hit above is not repeated at
  // once.
  StopCoroutine(routine_);
  routine_ = StartCoroutine(Periodic());
}

void VoidZone::OnTriggerExit(engine::Collider& other) {
  const player::PlayerHealth* target = curTargetHealth_.get();
  if (!target || &other.gameObject() != &target->gameObject()) return;
  StopCoroutine(routine_);
  curTargetHealth_.reset();
  playerParams_.reset();
}

engine::Routine VoidZone::Periodic() {
  while (curTargetHealth_) {
    co_await engine::WaitForSeconds{delay_};
    Hit();
  }
}

// The maximum is read anew each hit.
void VoidZone::Hit() {
  player::PlayerHealth* health = curTargetHealth_.get();
  const player::PlayerParams* params = playerParams_.get();
  if (!health || !params) return;
  // The cast drops the fraction: a maximum of 250 at 0.05 gives 12.5 and takes 12, and a maximum
  // of 10 takes 0.
  const auto damage = static_cast<int>(params->maxHp.GetValue() * dmgPercent_);
  health->Damage(damage, -1, nullptr, engine::Vector3(0), false, false, nullptr);
}

}  // namespace skills
