/*
 * Lets one hero at a time hold the zone before a door and turns that hero's interact input into a
 * trigger run on the master. Entering picks the holder and, when it is this client's, hooks its
 * controller; the start handler then sends the hero's view id over the zone's own view, and the
 * receiver checks it before running the trigger. Leaving undoes the hooks before the holder fields
 * are cleared, because Unhang reads them.
 */
#include "src/dungeon/DoorBossInteractObject.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/Trigger.h"
#include "src/player/PlayerInteractController.h"

namespace dungeon {

void DoorBossInteractObject::BindMethods(engine::MethodTable& t) {
  // The player whose hero holds the zone sends it: the handler checks that the hero is the sender's.
  t.Rpc("FinishInteractRPC", &DoorBossInteractObject::FinishInteractRPC, engine::Sender::Anyone());
  t.Method("Activate", &DoorBossInteractObject::Activate);
}

// The realtime client adds the view once the template has built the object.
void DoorBossInteractObject::Start() { ownView_ = GetComponent<realtime::NetworkView>(); }

void DoorBossInteractObject::OnDestroy() {
  // The hero's controller can outlive the zone, so the handlers and the interact permission are
  // taken back here.
  if (holder_) Unhang();
}

bool DoorBossInteractObject::Admits(const engine::GameObject& hero) const {
  if (!hero.CompareTag("Player")) return false;
  // With the flag set, as by default, another player's hero is admitted too and can occupy the
  // zone on this client; cleared, a hero whose view belongs to someone else is turned away.
  if (!isOnlyOnePlayerInteract_) {
    const realtime::NetworkView* view = hero.GetComponent<realtime::NetworkView>();
    if (view && !view->isMine()) return false;
  }
  return hero.layer() == kPlayerLayer;
}

bool DoorBossInteractObject::HolderIsLocal() const { return currView_ && currView_->isMine(); }

void DoorBossInteractObject::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& hero = other.gameObject();
  if (!Admits(hero) || !isActive_ || holder_) return;
  holder_ = &hero;
  currInteractController_ = hero.GetComponent<player::PlayerInteractController>();
  currView_ = hero.GetComponent<realtime::NetworkView>();
  // Another player's hero holds the zone on this client: no prompt here until it leaves.
  if (!HolderIsLocal() || !currInteractController_) return;
  currInteractController_->set_canInteract(true);
  if (interactUI_) interactUI_->SetActive(true);
  startHandler_ = currInteractController_->onInteractStart.Subscribe([self = engine::Ref<DoorBossInteractObject>(this)] {
    if (self) self->PlayerInteractStart();
  });
  stopHandler_ = currInteractController_->onInterzctStop.Subscribe([self = engine::Ref<DoorBossInteractObject>(this)] {
    if (self) self->PlayerInteractStop();
  });
}

void DoorBossInteractObject::OnTriggerExit(engine::Collider& other) {
  // isActive_ is not asked here, so a zone switched off while held still lets its holder go.
  if (!Admits(other.gameObject())) return;
  // Whoever leaves, the zone is free again.
  Unhang();
  holder_ = nullptr;
  currInteractController_ = nullptr;
  currView_ = nullptr;
  if (runTriggerWhenExit_) runTriggerWhenExit_->Run(0);
}

void DoorBossInteractObject::Unhang() {
  // Same condition as the one for subscribing in OnTriggerEnter: for another player's hero nothing
  // was hooked, so nothing is undone.
  if (!HolderIsLocal() || !currInteractController_) return;
  currInteractController_->onInteractStart.Unsubscribe(startHandler_);
  currInteractController_->onInterzctStop.Unsubscribe(stopHandler_);
  currInteractController_->set_canInteract(false);
}

void DoorBossInteractObject::Setup(const Links& links) {
  runTriggerWhenInteractFinish_ = links.runTriggerWhenInteractFinish;
  runTriggerWhenExit_ = links.runTriggerWhenExit;
  interactUI_ = links.interactUI;
}

// A hero already inside is not picked up by this, since holder_ is set only on entry.
void DoorBossInteractObject::Activate(std::int32_t) { isActive_ = true; }

void DoorBossInteractObject::ShowInfo() {
  if (infoBgImage_) infoBgImage_->gameObject().SetActive(true);
  if (infoText_) infoText_->gameObject().SetActive(true);
}

void DoorBossInteractObject::PlayerInteractStart() {
  ShowInfo();
  if (!runTriggerWhenInteractFinish_) return;
  if (!ownView_ || !currView_) {
    engine::Log::Error("DoorBossInteractObject: no networked view to finish the interaction through");
    return;
  }
  ownView_->RPC<&DoorBossInteractObject::FinishInteractRPC>(realtime::RpcTarget::MasterClient, currView_->viewID());
}

void DoorBossInteractObject::PlayerInteractStop() { ShowInfo(); }

void DoorBossInteractObject::FinishInteractRPC(std::int32_t viewId) {
  // The receiving copy decides by its own state, which may have changed since the hero entered.
  if (!isActive_ || !runTriggerWhenInteractFinish_) return;
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  const realtime::NetworkView* hero = client.FindView(viewId);
  // The id alone could name another player's view, so the sender must control it before the
  // trigger gets it.
  if (!hero || !hero->isSentByController()) {
    engine::Log::Error("FinishInteractRPC: view " + std::to_string(viewId) + " is no hero of the sender; ignored");
    return;
  }
  runTriggerWhenInteractFinish_->Run(viewId);
}

}  // namespace dungeon
