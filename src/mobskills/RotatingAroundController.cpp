/*
 * Makes a sphere circle a moving point. The master's Run sends the parent's view id, speed and
 * radius to all clients; RunRPC attaches the sphere to that point and stores the values, and
 * LateUpdate then moves it on the master alone.
 */
#include "src/mobskills/RotatingAroundController.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/SpherePointController.h"

namespace mobskills {

void RotatingAroundController::BindMethods(engine::MethodTable& t) {
  t.Rpc("RunRPC", &RotatingAroundController::RunRPC, engine::Sender::Master());
  t.Method("OnDespawned", &RotatingAroundController::OnDespawned);
}

void RotatingAroundController::Run(std::int32_t parentViewId, float speed, float radius) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&RotatingAroundController::RunRPC>(realtime::RpcTarget::All, parentViewId, speed, radius);
  }
}

void RotatingAroundController::RunRPC(std::int32_t parentViewId, float speed, float radius) {
  realtime::NetworkView* parentView = realtime::RealtimeClient::Get().FindView(parentViewId);
  auto* point = parentView ? parentView->GetComponent<SpherePointController>() : nullptr;
  // NaN or infinity is refused here because it would otherwise enter the position and carry over
  // into later frames.
  if (!point || !std::isfinite(speed) || !std::isfinite(radius)) {
    engine::Log::Error("\"RunRPC\" for sphere " + gameObject().name() + " with no sphere point " + std::to_string(parentViewId) +
                       " or bad values; it stays put");
    return;
  }
  point->AddSphere(gameObject());
  transform().SetParent(&point->point(), true);
  parent_ = &point->point();
  speed_ = speed;
  radius_ = radius;
  isRun_ = true;
}

void RotatingAroundController::LateUpdate() {
  engine::Transform* parent = parent_.get();
  if (!isRun_ || !parent || !realtime::RealtimeClient::Get().isMasterClient()) return;
  const engine::Vector3 center = parent->position();
  engine::Vector3 position = transform().position();
  const engine::Vector3 toCenter = center - position;
  // With a radius of 3, a distance of 5 moves the sphere 2 inward and a distance of 2 moves it 1
  // outward. At distance 0 there is no direction to move in, so it stays at the centre.
  const float d = glm::length(toCenter);
  // Back onto its circle, outward when it came too close.
  if (d != radius_ && d > 0) position += toCenter / d * (d - radius_);
  const engine::Quaternion turn = engine::Quat::AngleAxis(speed_ * engine::Time::deltaTime(), parent->up());
  transform().set_position(center + turn * (position - center));
  // Turned by the same amount as its place on the circle, so the sphere keeps the same side
  // towards the centre.
  transform().set_rotation(turn * transform().rotation());
}

}  // namespace mobskills
