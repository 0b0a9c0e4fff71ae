/*
 * Switches a mob's bodies between following the animation and falling under physics. Start records
 * each body's local pose and hooks the death, which calls Impact to let them fall. StandUp blends
 * them back to the recorded pose, and RestoreTransform puts them there at once. All of these work
 * on parts_, so Start must have run before them.
 */
#include "src/mobs/StairDismount.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "src/mobs/RagdollPartScript.h"
#include "src/player/health/MobHealth.h"

namespace mobs {

void StairDismount::Set(player::Health* health, engine::Rigidbody* mainImpactTarget) {
  health_ = health;
  mainImpactTarget_ = mainImpactTarget;
}

void StairDismount::Start() {
  std::vector<engine::Rigidbody*> bodies;
  gameObject().GetComponentsInChildren(bodies, true);
  parts_.clear();
  for (engine::Rigidbody* body : bodies) {
    engine::GameObject& part = body->gameObject();
    auto* mark = part.GetComponent<RagdollPartScript>();
    // A body that already has the script keeps it, so running Start again adds no second one.
    if (!mark) mark = &part.AddComponent<RagdollPartScript>();
    mark->set_mainScript(this);
    // This local pose is the one that BlendBack and RestoreTransform return to.
    parts_.push_back({engine::Ref<engine::Rigidbody>(body), part.transform().localPosition(), part.transform().localRotation()});
  }
  SetKinematic(true);
  // An earlier hook goes first, so that one death can't call Impact twice.
  Unhook();
  if (player::Health* health = health_.get()) {
    deathHook_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3 force) { Impact(force); });
  }
}

void StairDismount::OnDestroy() { Unhook(); }

void StairDismount::Unhook() {
  if (player::Health* health = health_.get(); health && deathHook_ != 0) health->onDie.Unsubscribe(deathHook_);
  deathHook_ = 0;
}

void StairDismount::Impact(engine::Vector3 force) {
  const auto* mob = dynamic_cast<const player::MobHealth*>(health_.get());
  // The cast gives null for any other kind of health, and such an object falls as a ragdoll.
  if (mob && mob->deathLooks().playDeathAnimation) return;
  // A blend still running would go on writing local poses against the physics.
  if (blending_) StopCoroutine(blending_);
  blending_ = {};
  isRagdolled_ = true;
  // This must come before AddForce, because a kinematic body does not respond to forces.
  SetKinematic(false);
  if (engine::Rigidbody* body = mainImpactTarget_.get()) body->AddForce(force);
}

void StairDismount::SetKinematic(bool kinematic) {
  for (const Part& part : parts_) {
    engine::Rigidbody* body = part.body.get();
    if (!body) continue;
    if (kinematic) {
      // Drops what is left of the fall before the body is frozen.
      body->set_velocity(engine::Vector3(0));
      body->set_angularVelocity(engine::Vector3(0));
    }
    body->set_isKinematic(kinematic);
    // Animated, the parts meet nothing: the mob's own collider takes its hits.
    if (auto* collider = body->GetComponent<engine::Collider>()) collider->set_enabled(!kinematic);
  }
}

void StairDismount::StandUp() {
  if (!isRagdolled_) return;
  isRagdolled_ = false;
  SetKinematic(true);
  if (blending_) StopCoroutine(blending_);
  // On an inactive object no blend is started, and the pose is restored at once instead.
  blending_ = gameObject().activeInHierarchy() ? StartCoroutine(BlendBack()) : engine::Coroutine{};
  if (!blending_) RestoreTransform();
}

engine::Routine StairDismount::BlendBack() {
  // Holds the fallen pose by the same index as parts_. A body that is gone still gets an entry, so
  // the indexes stay matched.
  std::vector<std::pair<engine::Vector3, engine::Quaternion>> from;
  for (const Part& part : parts_) {
    const engine::Rigidbody* body = part.body.get();
    from.emplace_back(body ? body->transform().localPosition() : part.position,
                      body ? body->transform().localRotation() : part.rotation);
  }
  for (float t = 0; t < kBlendSeconds; t += engine::Time::deltaTime()) {
    // k is the share of the blend done: 0.125 s into the 0.5 s gives 0.25, a quarter of the way to
    // the recorded pose.
    const float k = std::clamp(t / kBlendSeconds, 0.0f, 1.0f);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      if (engine::Rigidbody* body = parts_[i].body.get()) {
        body->transform().set_localPosition(from[i].first + (parts_[i].position - from[i].first) * k);
        body->transform().set_localRotation(engine::Quat::Slerp(from[i].second, parts_[i].rotation, k));
      }
    }
    co_await engine::NextFrame{};
  }
  // Cleared first, or RestoreTransform would stop the very coroutine that is calling it.
  blending_ = {};
  RestoreTransform();
}

void StairDismount::RestoreTransform() {
  if (blending_) StopCoroutine(blending_);
  blending_ = {};
  isRagdolled_ = false;
  SetKinematic(true);
  for (const Part& part : parts_) {
    if (engine::Rigidbody* body = part.body.get()) {
      body->transform().set_localPosition(part.position);
      body->transform().set_localRotation(part.rotation);
    }
  }
}

}  // namespace mobs
