/*
 * Hides a guard when it is instantiated over the network and reveals it later. EndAppear sends
 * ShowModelRPC to all clients and then runs the queued callbacks; the other clients get the flag
 * and the model through the message, but run no callbacks.
 */
#include "src/dungeon/hostages/GuardAppearController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/player/health/MobHealth.h"

namespace dungeon {

void GuardAppearController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ShowModelRPC", &GuardAppearController::ShowModelRPC, engine::Sender::Master());
}

void GuardAppearController::Awake() { health_ = GetComponent<player::MobHealth>(); }

void GuardAppearController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isAppearEnd_ = false;
  HideModel();
}

void GuardAppearController::HideModel() { SetModelShown(false); }
void GuardAppearController::ShowModel() { SetModelShown(true); }

void GuardAppearController::SetModelShown(bool shown) {
  // A guard without MobHealth still has its model parts switched; only the bar is skipped.
  if (player::MobHealth* health = health_.get()) {
    if (shown) {
      health->ShowHpBar();
    } else {
      health->HideHpBar();
    }
  }
  for (const engine::Ref<engine::GameObject>& part : modelParts_) {
    if (part) part->SetActive(shown);
  }
}

void GuardAppearController::EndAppear() {
  // Set before the callbacks run, so one that asks IsAppearEnd sees true.
  isAppearEnd_ = true;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&GuardAppearController::ShowModelRPC>(realtime::RpcTarget::All);
  // a callback may hang another one
  const std::vector<std::function<void()>> callbacks = onAppearEnds_;
  for (const std::function<void()>& callback : callbacks) {
    if (callback) callback();
  }
}

void GuardAppearController::ShowModelRPC() {
  isAppearEnd_ = true;
  ShowModel();
}

}  // namespace dungeon
