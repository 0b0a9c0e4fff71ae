/*
 * Turns a thrown ball into a web zone where it lands. Setup hooks the thrower's landing event; on
 * the master, OnLanded makes the zone as a scene object and sends its view id to all clients,
 * whose RunWebZoneRPC hides the ball and starts the zone. Remove is the common end of the delay,
 * the fight's end and a failed zone.
 */
#include "src/mobskills/ProjectileSpiderWeb.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/mobskills/SpiderWebController.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"

namespace mobskills {

void ProjectileSpiderWeb::BindMethods(engine::MethodTable& t) {
  t.Rpc("RunWebZoneRPC", &ProjectileSpiderWeb::RunWebZoneRPC, engine::Sender::Master());
}

void ProjectileSpiderWeb::Setup(skills::ThrowingObjectController& thrower, std::string webZone, engine::GameObject* model) {
  throwingObjectController_ = &thrower;
  webZone_ = std::move(webZone);
  model_ = model;
  landedListener_ = thrower.onLanded().Subscribe([this] { OnLanded(); });
}

void ProjectileSpiderWeb::Start() {
  if (realtime::RealtimeClient::Get().isMasterClient()) {
    subs_.Add<dungeon::FightEndEvent>(this, &ProjectileSpiderWeb::OnFightEnd);
  }
}

void ProjectileSpiderWeb::OnDestroy() {
  if (skills::ThrowingObjectController* thrower = throwingObjectController_.get()) {
    thrower->onLanded().Unsubscribe(landedListener_);
  }
}

void ProjectileSpiderWeb::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Clears what an earlier flight may have left and shows the model that RunWebZoneRPC hid, so the
  // object can be instantiated again.
  landed_ = false;
  removed_ = false;
  if (engine::GameObject* model = model_.get()) model->SetActive(true);
}

void ProjectileSpiderWeb::OnLanded() {
  auto* view = GetComponent<realtime::NetworkView>();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // A ball that has already been removed, as at the end of a fight, lays no web even if it lands
  // afterwards.
  if (!view || !client.isMasterClient() || landed_ || removed_) return;
  engine::Vector3 at = transform().position();
  if (at.y < 0) at.y = kFloorHeight;
  // The zone must exist before the call goes out, because the clients find it by its view id.
  engine::GameObject* web = client.InstantiateSceneObject(webZone_, at, engine::Quaternion(1, 0, 0, 0));
  const auto* webView = web ? web->GetComponent<realtime::NetworkView>() : nullptr;
  if (!webView) {
    engine::Log::Error("ProjectileSpiderWeb: the web zone \"" + webZone_ + "\" was not made; no web");
    Remove();
    return;
  }
  const engine::GameObject* owner = throwingObjectController_ ? throwingObjectController_->owner() : nullptr;
  const auto* ownerView = owner ? owner->GetComponent<realtime::NetworkView>() : nullptr;
  view->RPC<&ProjectileSpiderWeb::RunWebZoneRPC>(realtime::RpcTarget::All, webView->viewID(),
                                                 ownerView ? ownerView->viewID() : std::int32_t{0});
  StartCoroutine(RemoveLater());
}

void ProjectileSpiderWeb::RunWebZoneRPC(std::int32_t webViewId, std::int32_t) {
  // Done before the lookup, so the ball disappears even on a client that cannot find the zone.
  landed_ = true;
  if (engine::GameObject* model = model_.get()) model->SetActive(false);
  realtime::NetworkView* web = realtime::RealtimeClient::Get().FindView(webViewId);
  auto* zone = web ? web->GetComponent<SpiderWebController>() : nullptr;
  if (!zone) {
    engine::Log::Error("RunWebZoneRPC: no web zone with view id " + std::to_string(webViewId));
    return;
  }
  zone->Run();
}

void ProjectileSpiderWeb::OnFightEnd(dungeon::FightStatusEventArgs*) { Remove(); }

engine::Routine ProjectileSpiderWeb::RemoveLater() {
  co_await engine::WaitForSeconds{kRemoveDelay};
  Remove();
}

void ProjectileSpiderWeb::Remove() {
  // The delay and the fight's end can both arrive here; the flag lets only the first destroy the
  // object.
  if (removed_) return;
  removed_ = true;
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

}  // namespace mobskills
