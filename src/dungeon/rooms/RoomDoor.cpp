/*
 * Runs a door from trigger contact to finished motion. Trigger callbacks and the boss trigger act
 * on the master, which checks lock, key and fight block and then sends DoorOpenRPC or DoorCloseRPC
 * to all clients. Each client switches the colliders and plays a timed motion, whose end calls
 * DoorOpened or DoorClosed. Key count and fight block are shared between doors, so spending the
 * key at one door affects the others. Ordinary doors track the heroes in their zone; boss doors
 * instead rely on a trigger and an interaction object.
 */
#include "src/dungeon/rooms/RoomDoor.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/DoorBossInteractObject.h"
#include "src/dungeon/Trigger.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"

namespace dungeon {

namespace {
struct RoomDoorStatics {
  std::int32_t doorKeysCount = 1;
  bool isDoorsBlocked = false;
};
RoomDoorStatics& DoorStatics() { return engine::ClientStatic<RoomDoorStatics>(); }
bool DoorIsMaster() { return realtime::RealtimeClient::Get().isMasterClient(); }
void PlayDoorSound(const char* name) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(name);
}
// A leaf that lets heroes through is not drawn either.
void SetBlocking(const std::vector<engine::Ref<engine::BoxCollider>>& leaves, bool blocking) {
  for (const engine::Ref<engine::BoxCollider>& c : leaves) {
    if (!c) continue;
    c->set_enabled(blocking);
    if (auto* shape = c->GetComponent<engine::MeshShape>()) shape->set_enabled(blocking);
  }
}
}  // namespace

void RoomDoor::BindMethods(engine::MethodTable& t) {
  t.Rpc("DoorOpenRPC", &RoomDoor::DoorOpenRPC, engine::Sender::Owner());
  t.Rpc("DoorCloseRPC", &RoomDoor::DoorCloseRPC, engine::Sender::Owner());
  t.Rpc("UpdateLockState", &RoomDoor::UpdateLockState, engine::Sender::Owner());
  t.Rpc("SetFightStateRPC", &RoomDoor::SetFightStateRPC, engine::Sender::Owner());
}

std::int32_t RoomDoor::doorKeysCount() { return DoorStatics().doorKeysCount; }
void RoomDoor::SetDoorKeysCount(std::int32_t count) { DoorStatics().doorKeysCount = count; }
bool RoomDoor::isDoorsBlocked() { return DoorStatics().isDoorsBlocked; }
void RoomDoor::SetDoorsBlocked(bool blocked) { DoorStatics().isDoorsBlocked = blocked; }

void RoomDoor::AddBlockingCollider(engine::BoxCollider& collider) { blockingColliders_.emplace_back(&collider); }

void RoomDoor::SetCellDoor(const engine::grid::CellDoor& cellDoor, bool isAdjacentCoridor) {
  cellDoor_ = cellDoor;
  isAdjacentCoridor_ = isAdjacentCoridor;
}

void RoomDoor::SetBossInteraction(Trigger& openDoorTrigger, DoorBossInteractObject& interactObject) {
  openDoorTrigger_ = &openDoorTrigger;
  interactObject_ = &interactObject;
}

// Needs SetIsBossDoor and SetBossInteraction to have run already; otherwise the door hears neither
// fights nor its trigger. subscribed_ tells OnDestroy whether there is anything to undo.
void RoomDoor::Start() {
  if (!isBossDoor_ || !openDoorTrigger_) return;
  subs_.Add<DoorsUnblockEvent>(this, &RoomDoor::OnDoorsUnblock);
  subs_.Add<FightStartEvent>(this, &RoomDoor::OnFightStart);
  subs_.Add<core::OnDoorBossBlockEvent>(this, &RoomDoor::OnDoorBossBlock);
  openDoorTrigger_->Subscribe(this, &RoomDoor::OnDoorOpen);
  subscribed_ = true;
}

void RoomDoor::OnDestroy() {
  if (!subscribed_) return;
  if (openDoorTrigger_) openDoorTrigger_->Unsubscribe(this, &RoomDoor::OnDoorOpen);
}

// Publishes on each call, even if the value is unchanged. UpdateLockState writes the field
// directly, so it raises no event.
void RoomDoor::set_isLocked(bool locked) {
  isLocked_ = locked;
  DoorLockStateChangedEventArgs args{locked, cellDoor_};
  core::GlobalEventManager::Get().GetEvent<DoorLockStateChangedEvent>().Publish(&args);
}

void RoomDoor::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isClosing_ = false;
  set_isLocked(true);
  if (isBossDoor_ && interactObject_) interactObject_->SetIsActive(true);
  // On every client: a later master keeps checking.
  StartCoroutine(OpenCheck());
}

// Trigger entry is a single moment, and the door may have been closing or blocked just then. This
// poll opens it later for a hero who is still waiting in the zone.
engine::Routine RoomDoor::OpenCheck() {
  while (true) {
    co_await engine::WaitForSeconds{kOpenCheckInterval};
    if (!DoorIsMaster()) continue;
    if (!isClosing_ && !isOpen_ && !isLocked_ && !isDoorsBlocked() && !playersInside_.empty() && !isBossDoor_) {
      if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&RoomDoor::DoorOpenRPC>(realtime::RpcTarget::All);
    }
  }
}

void RoomDoor::OnTriggerEnter(engine::Collider& other) {
  if (isBossDoor_) return;
  engine::GameObject& go = other.gameObject();
  if (!go.CompareTag("Player")) return;
  const bool master = DoorIsMaster();
  const bool hero = go.layer() == engine::PhysicsLayers::Player;
  if (master && hero) {
    // Empty references are dropped first, so a hero who no longer exists does not keep the door
    // occupied.
    std::erase_if(playersInside_, [](const engine::Ref<engine::GameObject>& p) { return !p; });
    const bool known = std::any_of(playersInside_.begin(), playersInside_.end(),
                                   [&](const engine::Ref<engine::GameObject>& p) { return p.get() == &go; });
    if (!known) playersInside_.emplace_back(&go);
    lastTimeTriggerStay_ = engine::Time::time();
  }
  // A closing door stops here, but the hero is already recorded above, so OpenCheck can reopen it
  // once DoorClosed has cleared isClosing_.
  if (!hero || !master || isClosing_) return;
  // A bot walks its way regardless of doors: one gone ahead would spend the party's key on a room
  // the players cannot reach.
  const auto* heroView = go.GetComponent<realtime::NetworkView>();
  const bool bot = heroView && heroView->isSceneView();
  if (isLocked_ && doorKeysCount() > 0 && !bot) {
    const RoomsController* registry = engine::Singleton<RoomsController>::Get();
    const engine::Vector3 p = go.transform().position();
    const engine::grid::Cell* heroCell =
        registry ? registry->FindCellByPosition(engine::Vector3(p.x * 0.25f, p.y * 0.5f, p.z * 0.25f)) : nullptr;
    const bool heroInRoom = heroCell && registry->HasRoom(heroCell->id);
    // Stepping out of a room through a corridor door costs no key; the door is still unlocked
    // below.
    if (!(isAdjacentCoridor_ && heroInRoom)) {
      // The cell on the other side of the door from the hero. With adjacent cells 3 and 7, a hero
      // in 3 gives 7 and a hero in 7 gives 3. If the hero's cell is unknown, the first cell is
      // taken.
      const std::int32_t far = heroCell && heroCell->id == cellDoor_.adjacentCells[0] ? cellDoor_.adjacentCells[1]
                                                                                     : cellDoor_.adjacentCells[0];
      const RoomPlacer* farRoom = registry ? registry->GetRoom(far) : nullptr;
      // A key is spent only when the far room has not been opened yet. Going from 1 to 0 makes the
      // next locked door fail the key test above.
      if (!farRoom || !farRoom->isOpen()) {
        --DoorStatics().doorKeysCount;
        core::DoorsBlockEventArgs blocked;
        core::GlobalEventManager::Get().GetEvent<core::DoorsBlockEvent>().Publish(&blocked);
        core::GlobalEventManager::Get().GetEvent<core::OnDoorBossBlockEvent>().Publish(true);
      }
    }
    SendToOthers<&RoomDoor::UpdateLockState>();
    set_isLocked(false);
  }
  if (isLocked_) return;  // no key left: locked doors stay shut
  // If the doors are blocked, the lock has still been lifted, and OpenCheck opens the door when
  // the block ends with a hero inside.
  if (!isDoorsBlocked() && !isOpen_) {
    if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&RoomDoor::DoorOpenRPC>(realtime::RpcTarget::All);
  }
}

void RoomDoor::OnTriggerStay(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  if (go.layer() != engine::PhysicsLayers::Player || !DoorIsMaster()) return;
  lastTimeTriggerStay_ = engine::Time::time();
  // A hero that walked in while another client was master counts as entering now.
  const bool known = std::any_of(playersInside_.begin(), playersInside_.end(),
                                 [&](const engine::Ref<engine::GameObject>& p) { return p.get() == &go; });
  if (!known && go.CompareTag("Player")) OnTriggerEnter(other);
}

void RoomDoor::Update() {
  if (playersInside_.empty() || !DoorIsMaster()) return;
  // Closes the door when no stay or enter call has come for waitingTime, even without an exit. If
  // the last contact was at 10.0, this happens after 12.0.
  if (engine::Time::time() > lastTimeTriggerStay_ + waitingTime) {
    playersInside_.clear();
    if (isOpen_) CloseDoor();
  }
}

void RoomDoor::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  if (!go.CompareTag("Player") || go.layer() != engine::PhysicsLayers::Player || !DoorIsMaster()) return;
  std::erase_if(playersInside_, [&](const engine::Ref<engine::GameObject>& p) { return !p || p.get() == &go; });
  // OnTriggerEnter does not record heroes for a boss door, so its list stays empty and the first
  // hero to leave the zone closes it.
  if (isOpen_ && playersInside_.empty()) CloseDoor();
}

void RoomDoor::CloseDoor() {
  if (!isBossDoor_) {
    // Set on the master at once, before the motion runs, so that neither OnTriggerEnter nor
    // OpenCheck sends an open call into the closing.
    isClosing_ = true;
    if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&RoomDoor::DoorCloseRPC>(realtime::RpcTarget::All);
    return;
  }
  // Several heroes may leave while the door is still opening; one waiting coroutine is enough.
  if (closePending_) return;
  closePending_ = true;
  pendingClose_ = StartCoroutine(CloseAfterOpening());
}

engine::Routine RoomDoor::CloseAfterOpening() {
  while (isOpening_) co_await engine::NextFrame{};
  // Cleared before the call so that DoorCloseRPC sees no pending close and does not stop the very
  // coroutine that is sending it.
  closePending_ = false;
  isClosing_ = true;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&RoomDoor::DoorCloseRPC>(realtime::RpcTarget::All);
}

void RoomDoor::DoorOpenRPC() {
  PlayDoorSound("openDoor");
  // The door counts as open, and lets heroes through, from the start of the motion. When closing,
  // the colliders return only at the end, in DoorClosed.
  isOpen_ = true;
  if (isBossDoor_) isOpening_ = true;
  SetBlocking(blockingColliders_, false);
  if (motion_) StopCoroutine(motion_);
  motion_ = StartCoroutine(Motion(true));
}

void RoomDoor::DoorCloseRPC() {
  if (!isDoorsBlocked()) PlayDoorSound("closeDoor");
  if (isBossDoor_ && closePending_) {
    StopCoroutine(pendingClose_);
    closePending_ = false;
  }
  // Cancels the unfinished motion so its end does not fire late. With 0.5 seconds per motion,
  // opening at 0.0 and closing at 0.3 gives one end, DoorClosed at 0.8.
  if (motion_) StopCoroutine(motion_);
  motion_ = StartCoroutine(Motion(false));
}

engine::Routine RoomDoor::Motion(bool opening) {
  co_await engine::WaitForSeconds{motionTime_};
  motion_ = {};
  if (opening) {
    DoorOpened();
  } else {
    DoorClosed();
  }
}

void RoomDoor::DoorClosed() {
  isClosing_ = false;
  // A close call on a door that was not open publishes nothing and leaves the colliders alone.
  if (isOpen_) {
    engine::Log::Info("OnDoorClosed");
    DoorClosedEventArgs args{this};
    core::GlobalEventManager::Get().GetEvent<DoorClosedEvent>().Publish(&args);
    // Cleared after the event, so listeners still see IsDoorOpen() as true while they handle it.
    isOpen_ = false;
    SetBlocking(blockingColliders_, true);
  }
  if (interactObject_ && !isInFight_) interactObject_->SetIsActive(true);
}

void RoomDoor::UpdateLockState() { isLocked_ = false; }

void RoomDoor::UpdateLockStateForOthers() { SendToOthers<&RoomDoor::UpdateLockState>(); }

template <auto Method>
void RoomDoor::SendToOthers() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<Method>(realtime::RpcTarget::Others);
}

void RoomDoor::SetFightStateRPC(bool inFight) { SetFightState(inFight); }

// During a fight the boss door's interaction and its prompt are switched off. isInFight_ is kept
// as well, because DoorClosed would otherwise reactivate the interaction in mid-fight.
void RoomDoor::SetFightState(bool inFight) {
  isInFight_ = inFight;
  if (!interactObject_) return;
  interactObject_->SetIsActive(!inFight);
  if (engine::GameObject* ui = interactObject_->interactUI()) ui->SetActive(!inFight);
}

void RoomDoor::OnDoorOpen(const std::int32_t&) {
  if (!DoorIsMaster()) return;
  if (isLocked_ && doorKeysCount() > 0) {
    const RoomsController* registry = engine::Singleton<RoomsController>::Get();
    bool entered = false;
    for (const std::int32_t id : cellDoor_.adjacentCells) {
      const RoomPlacer* room = registry ? registry->GetRoom(id) : nullptr;
      if (room && room->isOpen()) entered = true;
    }
    // The key is spent only when neither neighbouring room has been opened.
    if (!entered) {
      --DoorStatics().doorKeysCount;
      core::DoorsBlockEventArgs blocked;
      core::GlobalEventManager::Get().GetEvent<core::DoorsBlockEvent>().Publish(&blocked);
    }
  }
  // Leaves before the unlocking, so a blocked boss door keeps its lock, unlike an ordinary door in
  // OnTriggerEnter.
  if (isDoorsBlocked() || isOpen_) return;
  if (isLocked_) {
    SendToOthers<&RoomDoor::UpdateLockState>();
    set_isLocked(false);
  }
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&RoomDoor::DoorOpenRPC>(realtime::RpcTarget::All);
}

void RoomDoor::OnDoorsUnblock(DoorsUnblockEventArgs* const&) {
  if (!gameObject().activeInHierarchy()) return;
  // Each client that hears the event updates itself; the master's call repeats the same value to
  // the others, which is harmless.
  SetFightState(false);
  if (DoorIsMaster()) {
    if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&RoomDoor::SetFightStateRPC>(realtime::RpcTarget::Others, false);
  }
}

void RoomDoor::OnFightStart(FightStatusEventArgs* const&) {
  if (!gameObject().activeInHierarchy()) return;
  SetFightState(true);
  if (DoorIsMaster()) {
    if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&RoomDoor::SetFightStateRPC>(realtime::RpcTarget::Others, true);
  }
}

void RoomDoor::OnDoorBossBlock(const bool& blocked) {
  // Only true is acted on. The fight state is lifted by DoorsUnblockEvent instead.
  if (!blocked || !gameObject().activeInHierarchy()) return;
  SetFightState(true);
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&RoomDoor::SetFightStateRPC>(realtime::RpcTarget::Others, true);
}

}  // namespace dungeon
