/*
 * Switches the hero's visible model by name. ChangeToModel publishes the change locally and sends
 * ChangeModelRPC to all, which hides the shown model, finds the named one and hands its parts to
 * the hero's look, visibility, animation and render components before showing it. OnNewModel
 * replaces the main model when the hero's own model data arrives, so later returns to the main
 * model use its name.
 */
#include "src/player/hero/ChangeModelController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/animation/Animator.h"
#include "realtime/NetworkView.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/AnimatorIK.h"
#include "src/player/hero/ChangePlayerModelEvent.h"
#include "src/player/hero/HeroModelData.h"
#include "src/player/hero/NetworkPlayer.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/PlayerRenderController.h"
#include "src/run/PlayerVisibilityController.h"

namespace player {

namespace {
constexpr float kMainModelDelayAfterRespawn = 2.0f;
}

void ChangeModelController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ChangeModelRPC", &ChangeModelController::ChangeModelRPC, engine::Sender::Owner());
}

void ChangeModelController::Awake() {
  curModel_ = mainModel_;
  subs_.Add<NewModelInstantiateEvent>(this, &ChangeModelController::OnNewModel);
}

void ChangeModelController::OnNewModel(HeroModelData* const& data) {
  const auto* view = GetComponent<realtime::NetworkView>();
  // The event is global, so models of other heroes are told apart by the owner's view id.
  if (!data || !view || data->GetOwnerViewID() != view->viewID()) return;
  mainModel_ = &data->gameObject();
  curModel_ = mainModel_;
}

std::string ChangeModelController::MainModelName() const {
  const engine::GameObject* main = mainModel_.get();
  return main ? main->name() : std::string();
}

bool ChangeModelController::IsHeroDead() const {
  const PlayerHealth* health = GetComponent<PlayerHealth>();
  return health && health->isDead();
}

void ChangeModelController::ChangeToModel(const std::string& modelName, const std::shared_ptr<effects::BuffBase>& buff) {
  if (buff) {
    const std::shared_ptr<effects::BuffBase> previous = modelBuff_.lock();
    modelBuff_ = buff;
    // Stopped before the new model is announced, so a model change the old buff makes while ending
    // is overridden by this one.
    if (previous && previous != buff && previous->isRun()) previous->ForceStop();
  }
  core::GlobalEventManager::Get().GetEvent<core::ChangePlayerModelEvent>().Publish(modelName);
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&ChangeModelController::ChangeModelRPC>(realtime::RpcTarget::All, modelName);
  }
}

void ChangeModelController::ChangeToMainModel() {
  if (IsHeroDead()) {
    StartCoroutine(ChangeToMainModelAfterRespawn());
    return;
  }
  ChangeToModel(MainModelName());
}

engine::Routine ChangeModelController::ChangeToMainModelAfterRespawn() {
  co_await engine::WaitUntil{[this] { return !IsHeroDead(); }};
  co_await engine::WaitForSeconds{kMainModelDelayAfterRespawn};
  // The name is read after the waits, so a main model that arrived meanwhile is the one shown.
  ChangeToModel(MainModelName());
}

void ChangeModelController::ChangeModelRPC(std::string modelName) {
  if (engine::GameObject* shown = curModel_.get()) shown->SetActive(false);
  // Cleared first, so an unknown name doesn't leave the hidden model recorded as shown.
  curModel_ = {};
  // The main model is matched first, then the first alternative with that name, so the names need
  // to be unique.
  if (modelName == MainModelName()) {
    curModel_ = mainModel_;
  } else {
    for (const engine::Ref<engine::GameObject>& model : models_) {
      if (model && model->name() == modelName) {
        curModel_ = model;
        break;
      }
    }
  }
  engine::GameObject* model = curModel_.get();
  if (!model) return;
  // Null when the model has no AnimatorIK; it is still passed on, to replace the previous model's.
  auto* ik = model->GetComponent<AnimatorIK>();
  if (auto* controller = GetComponent<PlayerController>()) controller->set_animatorIK(ik);
  if (auto* network = GetComponent<NetworkPlayer>()) network->set_animatorIK(ik);
  if (auto* visibility = GetComponent<run::PlayerVisibilityController>()) {
    visibility->set_playerModel(model);
    if (auto* data = model->GetComponent<HeroModelData>()) visibility->set_modelParts(data->GetModelParts());
  }
  if (auto* animator = GetComponent<PlayerAnimator>()) animator->set_animator(model->GetComponent<engine::Animator>());
  if (auto* render = GetComponent<PlayerRenderController>()) render->ChangeModel(model);
  // Shown last, once the components already point at it.
  model->SetActive(true);
}

}  // namespace player
