/*
 * Stretches a ray between its own position and an end point, and carries its hits to all clients.
 * Values arrive either over the network through SetRayParamsAndRun, which also runs the ray, or
 * locally through Arm, which only stores them. Run aims and scales the look, and on the owning
 * client starts the timed removal. Hit sends view ids, which HitTarget turns back into objects on
 * each client.
 */
#include "src/skills/attackobjects/MultiRayController.h"

#include <any>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/GameEffect.h"

namespace skills {

void MultiRayController::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetRayParamsAndRun", &MultiRayController::SetRayParamsAndRun, engine::Sender::Owner());
  t.Rpc("HitTarget", &MultiRayController::HitTarget, engine::Sender::Owner());
  t.Rpc("MissTarget", &MultiRayController::MissTarget, engine::Sender::Owner());
}

void MultiRayController::SetRayParamsNetAndRun(engine::Vector3 endPoint, std::int32_t ownerViewId) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&MultiRayController::SetRayParamsAndRun>(realtime::RpcTarget::All, endPoint, ownerViewId);
  }
}

void MultiRayController::SetRayParamsAndRun(engine::Vector3 endPoint, std::int32_t ownerViewId) {
  // Views are sent as ids because each client has its own object for them; an id not found here
  // leaves the ray without an owner object.
  ownerView_ = realtime::RealtimeClient::Get().FindView(ownerViewId);
  rayEndPoint_ = endPoint;
  Run();
}

// The hit effect and description are set only here and are not part of the network call, so they
// exist just on clients where Arm has run.
void MultiRayController::Arm(realtime::NetworkView* ownerView, engine::Vector3 endPoint, const effects::GameEffect* hitEffect,
                             const ChainCastSkillDescription* description) {
  ownerView_ = ownerView;
  hitEffect_ = hitEffect;
  rayEndPoint_ = endPoint;
  skillDescription_ = description;
}

void MultiRayController::Run() {
  realtime::NetworkView* ownerView = ownerView_.get();
  ownerGo_ = ownerView ? &ownerView->gameObject() : nullptr;
  const engine::Vector3 from = transform().position();
  const float length = glm::distance(from, rayEndPoint_);
  // Points almost on top of each other give no direction; the old rotation is kept instead of
  // dividing by a length near zero.
  if (length > 1e-4f) transform().set_rotation(engine::Quat::LookRotation((rayEndPoint_ - from) / length));
  if (transform().childCount() > 0) {
    engine::Transform& look = transform().GetChild(0);
    // The child is centred between the ends and stretched along its z axis. A ray 8 long puts it 4
    // from the start with a z scale of 8, which fits a look that is 1 long and centred on its
    // origin.
    look.set_position((from + rayEndPoint_) * 0.5f);
    look.set_localScale(engine::Vector3(1, 1, length));
  }
  // A further call still re-aims the ray above, but must not start a second removal timer.
  if (isRun_) return;
  isRun_ = true;
  auto* view = GetComponent<realtime::NetworkView>();
  // Only the owning client counts down; its network destroy removes the ray for the others.
  if (view && view->isMine()) StartCoroutine(TakeDown());
}

engine::Routine MultiRayController::TakeDown() {
  co_await engine::WaitForSeconds{kRunTime};
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

void MultiRayController::Hit(const engine::GameObject& hitObject, engine::Vector3 hitPoint) {
  const auto* target = hitObject.GetComponent<realtime::NetworkView>();
  const realtime::NetworkView* owner = ownerView_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!target || !view) return;
  // Targets without a network view cannot be named to other clients, so they were dropped above.
  // An owner that is gone is sent as -1, and the hit still goes out.
  view->RPC<&MultiRayController::HitTarget>(realtime::RpcTarget::All, target->viewID(), owner ? owner->viewID() : -1, hitPoint);
}

void MultiRayController::Miss() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MultiRayController::MissTarget>(realtime::RpcTarget::All);
}

void MultiRayController::HitTarget(std::int32_t targetViewId, std::int32_t ownerViewId, engine::Vector3) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* target = client.FindView(targetViewId);
  // Does nothing when the target has vanished since the call was sent, or when this client holds
  // no hit effect.
  if (!target || !hitEffect_) return;
  realtime::NetworkView* owner = client.FindView(ownerViewId);
  engine::GameObject* ownerGo = owner ? &owner->gameObject() : nullptr;
  // The owner's object is passed for both source arguments and may be null when its view is not
  // found.
  hitEffect_->Apply(target->gameObject(), ownerGo, ownerGo, std::any());
}

}  // namespace skills
