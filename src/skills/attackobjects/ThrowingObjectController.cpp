/*
 * Moves its object along a path computed from elapsed time, so clients need only the drop point
 * and owner id to fly it. Run reaches StartFlight through RunRPC, RunLocaly reaches it directly.
 * StartFlight fixes start, direction and times, Update then places the object through PositionAt,
 * and Land sets the end position and signals it. isFlying_ gates the whole flight.
 */
#include "src/skills/attackobjects/ThrowingObjectController.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"

namespace skills {

void ThrowingObjectController::BindMethods(engine::MethodTable& t) {
  t.Rpc("RunRPC", &ThrowingObjectController::RunRPC, engine::Sender::Master());
  t.Method("OnDespawned", &ThrowingObjectController::OnDespawned);
}

void ThrowingObjectController::SetParticlesOffAfterHit(std::vector<engine::ParticleSystem*> particles) {
  particlesOffAfterHit_.clear();
  for (engine::ParticleSystem* p : particles) particlesOffAfterHit_.emplace_back(p);
}

void ThrowingObjectController::Run(engine::Vector3 dropPoint, engine::GameObject* owner) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) {
    engine::Log::Error("ThrowingObjectController: \"" + gameObject().name() + "\" has no network view; not thrown");
    return;
  }
  const auto* ownerView = owner ? owner->GetComponent<realtime::NetworkView>() : nullptr;
  // Id 0 stands for no owner, and RunRPC skips the lookup for it.
  view->RPC<&ThrowingObjectController::RunRPC>(realtime::RpcTarget::All, dropPoint,
                                               ownerView ? ownerView->viewID() : std::int32_t{0});
}

void ThrowingObjectController::RunRPC(engine::Vector3 dropPoint, std::int32_t ownerViewId) {
  realtime::NetworkView* ownerView = ownerViewId != 0 ? realtime::RealtimeClient::Get().FindView(ownerViewId) : nullptr;
  owner_ = ownerView ? &ownerView->gameObject() : nullptr;
  dropPoint_ = dropPoint;
  // Emitted before StartFlight reads dropPoint_ and flight_, so a listener's change to either
  // still shapes this throw.
  onRun_.Emit();
  StartFlight();
}

void ThrowingObjectController::RunLocaly(engine::Vector3 dropPoint, engine::GameObject& owner) {
  owner_ = &owner;
  dropPoint_ = dropPoint;
  StartFlight();
}

void ThrowingObjectController::StartFlight() {
  const engine::Vector3 delta = dropPoint_ - transform().position();
  const float distance = glm::length(delta);
  // A speed or flight time of 0 (or less) would never land or fly at an infinite speed: such a
  // throw lands at once, on its drop point.
  if (flight_.useTime) {
    // 12 units in 1.5 s give a speed of 8.
    flight_.speed = flight_.flightTime > 0 ? distance / flight_.flightTime : 0.0f;
  } else {
    // 12 units at speed 10 give 1.2 s.
    flight_.flightTime = flight_.speed > 0 ? distance / flight_.speed : 0.0f;
  }
  // The negated comparison also catches NaN, which a plain <= 0 test would let through.
  if (!(flight_.flightTime > 0) || !std::isfinite(flight_.flightTime)) flight_.flightTime = 0;
  startTime_ = engine::Time::time();
  endTime_ = startTime_ + flight_.flightTime;
  startPosition_ = transform().position();
  // Avoids dividing by a distance near 0; with an authored time such a throw can still rise and
  // fall on the curve.
  direction_ = distance > kMinDistance ? delta / distance : engine::Vector3(0);
  // Even a zero-time throw lands in a later Update, so onLanded is not raised inside this call.
  isFlying_ = true;
}

engine::Vector3 ThrowingObjectController::PositionAt(float elapsed) const {
  if (flight_.flightTime <= 0) return dropPoint_;
  // The straight part already covers the height difference; the curve only lifts it.
  const float height = flight_.yCurve.Evaluate(elapsed / flight_.flightTime) * flight_.yCurveIntencity * flight_.flightTime;
  // At speed 8, 0.75 s into a 1.5 s flight, the object is 6 units along; a curve value of 1 at
  // intensity 1 lifts it by 1.5.
  return startPosition_ + direction_ * (flight_.speed * elapsed) + engine::Vector3(0, height, 0);
}

void ThrowingObjectController::Update() {
  if (!isFlying_) return;
  const float now = engine::Time::time();
  if (now >= endTime_) {
    Land();
    return;
  }
  const engine::Vector3 before = transform().position();
  const engine::Vector3 at = PositionAt(now - startTime_);
  transform().set_position(at);
  if (!flight_.freezeRotation && at != before) transform().set_rotation(engine::Quat::LookRotation(at - before));
}

void ThrowingObjectController::Land() {
  // Cleared before onLanded is emitted, so a listener can start a new throw without this landing
  // cancelling it.
  isFlying_ = false;
  transform().set_position(PositionAt(flight_.flightTime));
  for (const auto& particles : particlesOffAfterHit_) {
    if (particles) particles->Stop(false);
  }
  onLanded_.Emit();
}

void ThrowingObjectController::LandNow() {
  if (isFlying_) Land();
}

// Otherwise Update would carry on the old flight once the pooled object is in use again.
void ThrowingObjectController::OnDespawned() { isFlying_ = false; }

}  // namespace skills
