/*
 * Holds a model tilted with its effect on between two calls. StartRising sets that state locally
 * and sends nothing; Appear sends the RPC that ends it on every client. A missing model or effect
 * is passed over in each step.
 */
#include "src/mobskills/appear/HasturAppearController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"

namespace mobskills {

namespace {
// Bent forward, as it comes out of the ground.
constexpr float kRisingTilt = 60.0f;
}  // namespace

void HasturAppearController::BindMethods(engine::MethodTable& t) {
  t.Rpc("EndAppearRPC", &HasturAppearController::EndAppearRPC, engine::Sender::Master());
}

void HasturAppearController::Set(engine::GameObject& mobModel, engine::GameObject* appearFx) {
  mobModel_ = &mobModel;
  appearFx_ = appearFx;
  // Off from the start, so that the effect shows only between StartRising and EndAppearRPC.
  if (appearFx) appearFx->SetActive(false);
}

void HasturAppearController::StartRising() {
  if (engine::GameObject* model = mobModel_.get()) {
    model->transform().set_localRotation(engine::Quat::Euler(kRisingTilt, 0.0f, 0.0f));
  }
  if (engine::GameObject* fx = appearFx_.get()) fx->SetActive(true);
}

void HasturAppearController::Appear() {
  photonView_ = GetComponent<realtime::NetworkView>();
  if (realtime::NetworkView* view = photonView_.get()) view->RPC<&HasturAppearController::EndAppearRPC>(realtime::RpcTarget::All);
}

void HasturAppearController::EndAppearRPC() {
  // The identity rotation, w first: the model ends with no local rotation, not with whatever it
  // had before the tilt.
  if (engine::GameObject* model = mobModel_.get()) model->transform().set_localRotation(engine::Quaternion(1, 0, 0, 0));
  if (engine::GameObject* fx = appearFx_.get()) fx->SetActive(false);
}

}  // namespace mobskills
