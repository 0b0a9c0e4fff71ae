/*
 * Picks the hero's model when the hero is created. The built-in model is simply announced, while
 * another one is created for the room by a single client: the owner for a player's hero, the
 * master for a bot's. The announcement then reaches OnNewModel on each client, which records the
 * model and hides the built-in one. OnDespawned destroys the model held in curModel_.
 */
#include "src/player/hero/HeroSkin.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/core/data/HeroModels.h"
#include "src/player/hero/HeroModelData.h"

namespace player {

void HeroSkin::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &HeroSkin::OnDespawned); }

void HeroSkin::Awake() { subs_.Add<NewModelInstantiateEvent>(this, &HeroSkin::OnNewModel); }

void HeroSkin::OnDestroy() { OnDespawned(); }

bool HeroSkin::IsBot() const { return GetComponent<bots::Bot>() != nullptr; }

std::string HeroSkin::CreationModelName() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || view->instantiationData().empty()) return {};
  const std::string* name = view->instantiationData()[0].as<std::string>();
  return name ? *name : std::string();
}

const std::string& HeroSkin::GetCurrentModel() const { return core::HeroModels::Get().GetModel(CreationModelName()); }

// Neither field is ever set to the built-in model, so a hero that never had another one gives null
// here.
engine::GameObject* HeroSkin::GetModel() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (IsBot() || (view && view->isMine())) return curModel_.get();
  return modelForOthers_.get();
}

void HeroSkin::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  const std::string name = CreationModelName();
  engine::GameObject* builtIn = defaultModel_.get();
  const bool known = core::HeroModels::Get().IsModelExists(name);
  // The built-in model is announced as a created one would be; otherwise the components that wait
  // for NewModelInstantiateEvent would never bind to it.
  if (!known || (builtIn && name == builtIn->name())) {
    if (!known) engine::Log::Warning("HeroSkin: no hero model \"" + name + "\"; the hero keeps its built-in model");
    if (auto* data = builtIn ? builtIn->GetComponent<HeroModelData>() : nullptr) data->Announce(view->viewID());
    return;
  }
  CreateModel(name);
}

void HeroSkin::CreateModel(const std::string& modelName) {
  const auto* view = GetComponent<realtime::NetworkView>();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  const engine::Vector3 position = transform().position();
  const engine::Quaternion identity(1, 0, 0, 0);
  // HeroModelData reads the hero's view id from item 1, so the order of these items must stay.
  const engine::ValueArray data{engine::Value(modelName), engine::Value(view->viewID())};
  engine::GameObject* model = nullptr;
  if (!IsBot()) {
    if (view->isMine()) model = client.Instantiate(modelName, position, identity, data);
  } else if (client.isMasterClient()) {
    model = client.InstantiateSceneObject(modelName, position, identity, data);
  }
  if (!model) return;
  curModel_ = model;
  StartCoroutine(StraightenModel());
}

// HeroModelData sets the model's rotation in world space. Under a hero turned by 90 degrees that
// leaves the model turned by -90 relative to it; a frame later this makes the model face as its
// hero does.
engine::Routine HeroSkin::StraightenModel() {
  co_await engine::NextFrame{};
  if (engine::GameObject* model = curModel_.get()) model->transform().set_localRotation(engine::Quaternion(1, 0, 0, 0));
}

void HeroSkin::OnNewModel(HeroModelData* const& data) {
  const auto* view = GetComponent<realtime::NetworkView>();
  // The event comes for every hero's model, hence the view id check. The built-in model is skipped
  // because the last line would hide the very model just announced.
  if (!data || !view || data->GetOwnerViewID() != view->viewID() || &data->gameObject() == defaultModel_.get()) return;
  if (IsBot()) {
    curModel_ = &data->gameObject();
  } else {
    modelForOthers_ = &data->gameObject();
  }
  if (engine::GameObject* builtIn = defaultModel_.get()) builtIn->SetActive(false);
}

// Runs on return to the pool and again from OnDestroy. Emptying curModel_ first makes the second
// call do nothing.
void HeroSkin::OnDespawned() {
  engine::GameObject* model = curModel_.get();
  if (!model) return;
  curModel_ = {};
  auto* view = model->GetComponent<realtime::NetworkView>();
  // A model without a networked view, or whose view has id 0, is destroyed locally only; others go
  // through the realtime client.
  if (!view || view->viewID() == 0) {
    engine::Destroy(*model);
  } else {
    realtime::RealtimeClient::Get().Destroy(*view);
  }
}

// Clears curModel_ as well, so a later OnDespawned does not destroy the same model twice.
void HeroSkin::DestroyBotSkin() {
  engine::GameObject* model = curModel_.get();
  if (!model) return;
  curModel_ = {};
  if (auto* view = model->GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

}  // namespace player
