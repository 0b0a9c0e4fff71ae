/*
 * Tracks which model a hero shows and applies colour, visibility and size changes to it. Colour
 * and visibility act on this client's copy alone, through the current entry's shapes and child
 * objects. Size changes travel by remote call: the sender waits until its own scaling is idle,
 * works out a target and sends it to all clients, which then run the steps themselves.
 */
#include "src/player/hero/PlayerRenderController.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "src/player/hero/HeroModelData.h"

namespace player {

void PlayerRenderController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ChangeScaleRPC", &PlayerRenderController::ChangeScaleRPC, engine::Sender::Owner());
}

void PlayerRenderController::Awake() {
  // Fractions passed to ChangeScale are measured against this scale, so it is read before any
  // change of size can alter it.
  defaultScale_ = transform().localScale();
  subs_.Add<NewModelInstantiateEvent>(this, &PlayerRenderController::OnNewModel);
}

void PlayerRenderController::set_models(std::vector<PlayerModels> models) {
  models_ = std::move(models);
  current_ = models_.empty() ? PlayerModels{} : models_.front();
}

void PlayerRenderController::OnNewModel(HeroModelData* const& data) {
  const auto* view = GetComponent<realtime::NetworkView>();
  // The owner's view id decides whether an announced model belongs to this hero; models of other
  // heroes are ignored.
  if (!data || !view || data->GetOwnerViewID() != view->viewID()) return;
  // Its look as it arrives is its own (the hero's colour is on it by now); later swaps back to the
  // main model find it among the variants.
  current_ = PlayerModels::Of(data->gameObject());
  const auto known = std::find_if(models_.begin(), models_.end(),
                                  [&](const PlayerModels& m) { return m.model.get() == current_.model.get(); });
  // An entry for the same object is overwritten rather than added a second time, so ChangeModel
  // finds the latest look.
  if (known != models_.end()) {
    *known = current_;
  } else {
    models_.push_back(current_);
  }
}

void PlayerRenderController::SetPlayerDefaultMaterial() { SetMaterial(current_.defaultMaterial); }

void PlayerRenderController::SetMaterial(engine::Color material) {
  for (const engine::Ref<engine::MeshShape>& shape : current_.renderers) {
    if (engine::MeshShape* s = shape.get()) s->set_color(material);
  }
}

void PlayerRenderController::SetInvisible() { SetChildrenActive(false); }

void PlayerRenderController::SetVisible() { SetChildrenActive(true); }

void PlayerRenderController::SetChildrenActive(bool active) {
  engine::GameObject* model = current_.model.get();
  if (!model) return;
  engine::Transform& root = model->transform();
  // The model's root object keeps its own active state; only its direct children are switched.
  for (int i = 0; i < root.childCount(); ++i) root.GetChild(i).gameObject().SetActive(active);
}

void PlayerRenderController::ChangeModel(engine::GameObject* model) {
  // SetMaterial reaches only the current model, so the colour must be restored before the swap;
  // afterwards the old model would keep its changed colour.
  SetPlayerDefaultMaterial();
  const auto it = std::find_if(models_.begin(), models_.end(),
                               [model](const PlayerModels& m) { return model && m.model.get() == model; });
  if (it != models_.end()) current_ = *it;
}

void PlayerRenderController::ChangeScale(float fraction) { StartCoroutine(SendWhenIdle(fraction)); }

engine::Routine PlayerRenderController::SendWhenIdle(float fraction) {
  // Waiting comes before the target is computed, since the scale is still moving while steps run.
  // With a default scale of 1 and a settled scale of 1.2, a fraction of 0.5 sends a target of 1.7.
  co_await engine::WaitWhile{[this] { return steps_.busy(); }};
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) co_return;
  view->RPC<&PlayerRenderController::ChangeScaleRPC>(realtime::RpcTarget::All,
                                                     transform().localScale() + defaultScale_ * fraction, fraction);
}

void PlayerRenderController::ChangeScaleRPC(engine::Vector3 target, float fraction) {
  StartCoroutine(steps_.Run(transform(), target, fraction));
}

}  // namespace player
