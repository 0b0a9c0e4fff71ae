/*
 * Simulates a throw on one client and turns its end into networked results. Run records the
 * target, and on the owning client fixes the path's start, heading and times before starting
 * Flight. Flight calls MoveTo once a frame and finishes in Land, which sends the remaining remote
 * calls, spawns the area and destroys the projectile last, since those calls go through its view.
 */
#include "src/skills/attackobjects/ThrowAreaProjectile.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/effects/ParticleSystem.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/AreaEffectSkillDescriptions.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/attackobjects/AreaEffectController.h"

namespace skills {

void ThrowAreaProjectile::BindMethods(engine::MethodTable& t) {
  t.Rpc("PlayShootSound", &ThrowAreaProjectile::PlayShootSound, engine::Sender::Owner());
  t.Rpc("PlayHitSound", &ThrowAreaProjectile::PlayHitSound, engine::Sender::Owner());
  t.Rpc("SetAreaEffectOwner", &ThrowAreaProjectile::SetAreaEffectOwner, engine::Sender::Owner());
}

void ThrowAreaProjectile::SetLook(Look look, std::vector<engine::ParticleSystem*> particlesOffAfterHit) {
  look_ = std::move(look);
  particlesOffAfterHit_.clear();
  for (engine::ParticleSystem* particles : particlesOffAfterHit) particlesOffAfterHit_.emplace_back(particles);
}

void ThrowAreaProjectile::Run(engine::Vector3 dropPoint, engine::GameObject* owner) {
  if (!projectileView_) projectileView_ = GetComponent<realtime::NetworkView>();
  owner_ = owner;
  dropPoint_ = dropPoint;
  realtime::NetworkView* view = projectileView_.get();
  // A second Run during a flight leaves the path alone, but dropPoint_ and owner_ are already
  // replaced, and Land reads owner_ when it assigns the area.
  if (!view || !view->isMine() || flying_) return;
  const engine::Vector3 position = transform().position();
  // A flask without a speed lands where it is.
  flightTime_ = look_.speed > 0 ? glm::length(dropPoint - position) / look_.speed : 0.0f;
  startTime_ = engine::Time::time();
  endTime_ = startTime_ + flightTime_;
  startPosition_ = position;
  // The heading is the object's facing at this moment; dropPoint contributes only the duration and
  // the vertical speed.
  direction_ = transform().forward();
  // Spreads the height difference evenly over the flight: a drop point 4 units lower, reached in 2
  // s, gives -2 units per second.
  ySpeed_ = flightTime_ > 0 ? (dropPoint.y - position.y) / flightTime_ : 0.0f;
  flying_ = true;
  StartCoroutine(Flight());
}

engine::Routine ThrowAreaProjectile::Flight() {
  if (realtime::NetworkView* view = projectileView_.get()) view->RPC<&ThrowAreaProjectile::PlayShootSound>(realtime::RpcTarget::All);
  // With a flight time of 0 the loop is skipped and Land runs at the current position, so MoveTo
  // never divides by zero.
  while (engine::Time::time() < endTime_) {
    MoveTo(engine::Time::time() - startTime_);
    co_await engine::NextFrame{};
  }
  // The path's end, whatever the last frame's step left.
  if (flightTime_ > 0) MoveTo(flightTime_);
  Land();
}

// Works from the start position and the elapsed time instead of adding up steps, so the frame rate
// does not change the path. Needs flightTime_ above 0.
void ThrowAreaProjectile::MoveTo(float elapsed) {
  const engine::Vector3 up(0, 1, 0);
  // The lift grows with the flight time: a curve value of 0.5, intensity 2 and a 2 s flight raise
  // the object 2 units.
  const float lift = look_.yCurve.Evaluate(elapsed / flightTime_) * look_.yCurveIntencity * flightTime_;
  const engine::Vector3 from = transform().position();
  const engine::Vector3 to = startPosition_ + (direction_ * look_.speed + up * ySpeed_) * elapsed + up * lift;
  transform().set_position(to);
  // Looks one step further along the movement; a step of almost no length has no direction, so the
  // old rotation stays.
  if (glm::length(to - from) > 1e-5f) transform().LookAt(to + (to - from));
}

void ThrowAreaProjectile::Land() {
  flying_ = false;
  realtime::NetworkView* view = projectileView_.get();
  if (!view) return;
  view->RPC<&ThrowAreaProjectile::PlayHitSound>(realtime::RpcTarget::All);
  const engine::Vector3 position = transform().position();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // An empty template or a failed spawn leaves area null, which skips only the owner message;
  // particles, props and removal still follow.
  engine::GameObject* area =
      look_.spawnAreaTemplate.empty() ? nullptr : client.Instantiate(look_.spawnAreaTemplate, position, engine::Quaternion(1, 0, 0, 0));
  const auto* areaView = area ? area->GetComponent<realtime::NetworkView>() : nullptr;
  const auto* ownerView = owner_ ? owner_->GetComponent<realtime::NetworkView>() : nullptr;
  if (areaView && ownerView) {
    // View ids are sent because each client has to find its own copies of the owner and the area.
    view->RPC<&ThrowAreaProjectile::SetAreaEffectOwner>(realtime::RpcTarget::All, ownerView->viewID(), areaView->viewID());
  }
  for (const auto& held : particlesOffAfterHit_) {
    if (engine::ParticleSystem* particles = held.get()) particles->Stop(false);
  }
  if (skillDescription_) AreaSkillRules::DestroyLevel(*skillDescription_, position, view);
  client.Destroy(*view);
}

void ThrowAreaProjectile::PlayShootSound() {
  if (!look_.shootSoundName.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().Play(look_.shootSoundName, &transform());
}

void ThrowAreaProjectile::PlayHitSound() {
  // Land destroys the object right after sending this call, so the sound gets a position, not the
  // transform.
  if (!look_.hitSoundName.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(look_.hitSoundName, transform().position());
}

void ThrowAreaProjectile::SetAreaEffectOwner(std::int32_t ownerViewId, std::int32_t areaViewId) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* areaView = client.FindView(areaViewId);
  auto* area = areaView ? areaView->GetComponent<AreaEffectController>() : nullptr;
  if (!area) {
    engine::Log::Warning("SetAreaEffectOwner: no area for view " + std::to_string(areaViewId));
    return;
  }
  realtime::NetworkView* ownerView = client.FindView(ownerViewId);
  // An owner that cannot be found clears the area's owner, while a missing area above only logs a
  // warning.
  area->set_owner(ownerView ? &ownerView->gameObject() : nullptr);
}

}  // namespace skills
