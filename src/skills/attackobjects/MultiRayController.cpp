#include "src/skills/attackobjects/MultiRayController.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"

namespace skills {

void MultiRayController::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetRayParamsRPC", &MultiRayController::SetRayParamsRPC, engine::Sender::Owner());
}

void MultiRayController::SetRayParamsNetAndRun(engine::Vector3 endPoint, std::int32_t ownerViewId) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&MultiRayController::SetRayParamsRPC>(realtime::RpcTarget::All, endPoint, ownerViewId);
  }
}

void MultiRayController::SetRayParamsRPC(engine::Vector3 endPoint, std::int32_t ownerViewId) {
  endPoint_ = endPoint;
  realtime::NetworkView* ownerView = realtime::RealtimeClient::Get().FindView(ownerViewId);
  owner_ = ownerView ? &ownerView->gameObject() : nullptr;
  const engine::Vector3 from = transform().position();
  const float length = glm::distance(from, endPoint);
  if (length > 1e-4f) transform().set_rotation(engine::Quat::LookRotation((endPoint - from) / length));
  if (transform().childCount() > 0) {
    engine::Transform& look = transform().GetChild(0);
    look.set_position((from + endPoint) * 0.5f);
    look.set_localScale(engine::Vector3(1, 1, length));
  }
  isRun_ = true;
  auto* view = GetComponent<realtime::NetworkView>();
  if (view && view->isMine()) StartCoroutine(TakeDown());
}

engine::Routine MultiRayController::TakeDown() {
  co_await engine::WaitForSeconds{kRunTime};
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

}  // namespace skills
