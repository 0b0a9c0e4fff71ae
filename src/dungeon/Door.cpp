/*
 * Notices the local hero stepping into the open door, counts the heroes of all players and
 * announces when everyone is in. Update sends the local entry to all clients, OnEvent raises each
 * client's own count, and CheckRoutine compares that count with the room's players on every frame.
 * When it is reached, the master sends a second event, which each client's OnEvent turns into
 * OnDoorEnterEvent. Offline, the count and the final event are handled directly, without the
 * network.
 */
#include "src/dungeon/Door.h"

#include <algorithm>

#include "engine/Layers.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/DoorEvents.h"
#include "src/run/GameManager.h"

namespace dungeon {

void Door::Awake() {
  isMyHeroEnter_ = false;
  layerMask_ = engine::Layers::GetMask({"Player"});
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Each player announces its own hero; only the master, counting them, announces them all in.
  client.DeclareEvent(kHeroEnteredEvent, engine::Sender::Anyone());
  client.DeclareEvent(kAllPlayersEnteredEvent, engine::Sender::Master());
  eventHandler_ = client.AddEventHandler(
      [ref = engine::Ref<Door>(this)](std::uint8_t code, const engine::Value& content, std::int32_t sender) {
        // The handler may be called when the door no longer exists, so it tests its reference
        // before using it.
        if (ref) ref->OnEvent(code, content, sender);
      });
  subs_.Add<OpenDoorEvent>(this, &Door::Show);
  Hide();
  StartCoroutine(CheckRoutine());
}

void Door::OnDestroy() {
  realtime::RealtimeClient::Get().RemoveEventHandler(eventHandler_);
}

void Door::Show(const RoomDefinition::RoomType& roomType) {
  if (fx_) fx_->SetActive(true);
  if (animator_) animator_->set_enabled(true);
  isOpen_ = true;
  if ((roomType == RoomDefinition::RoomType::fight || roomType == RoomDefinition::RoomType::boss) &&
      engine::AudioManager::Exists()) {
    engine::AudioManager::Get().Play("DoorOpen");
  }
}

// Closing resets neither the count nor isMyHeroEnter_, so a door opened again does not take the
// same hero a second time.
void Door::Hide() {
  if (fx_) fx_->SetActive(false);
  if (animator_) animator_->set_enabled(false);
  isOpen_ = false;
}

void Door::Update() {
  if (!isOpen_ || isMyHeroEnter_) return;
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero) return;
  // The box is centred one unit along world z from the door: a door at z = 10 looks around z = 11.
  // Its rotation is fixed, so turning the door does not turn the box.
  const engine::Vector3 center = transform().position() + engine::Vector3(0.0f, 0.0f, 1.0f);
  const std::vector<engine::Collider*> inside =
      engine::Physics::OverlapBox(center, transform().localScale() * 0.5f, engine::Quaternion(1, 0, 0, 0), layerMask_);
  // Other players' heroes can be on the same layer, so the collider has to belong to the local
  // hero's own object.
  const bool heroInside =
      std::any_of(inside.begin(), inside.end(), [&](const engine::Collider* c) { return &c->gameObject() == hero; });
  if (!heroInside) return;
  // Set before the entry is sent, so the following frames inside the box do not count this hero
  // again.
  isMyHeroEnter_ = true;
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.offlineMode()) {
    ++playersInDoor_;
  } else {
    // The event goes to the sender as well, and its own OnEvent does the counting. Adding to the
    // count here too would make this hero count twice.
    client.RaiseEvent(kHeroEnteredEvent, engine::Value(), true, realtime::ReceiverGroup::All);
  }
  core::GlobalEventManager::Get().GetEvent<MyHeroEnterDoorEvent>().Publish();
}

void Door::OnEvent(std::uint8_t code, const engine::Value&, std::int32_t) {
  if (code == kHeroEnteredEvent) {
    ++playersInDoor_;
  } else if (code == kAllPlayersEnteredEvent) {
    core::GlobalEventManager::Get().GetEvent<OnDoorEnterEvent>().Publish();
  }
}

engine::Routine Door::CheckRoutine() {
  while (true) {
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    // The number of players is read anew each frame, so someone leaving can complete the door:
    // with two of three heroes in, it is reached when the third player leaves the room.
    if (client.inRoom() && playersInDoor_ >= client.playerCount()) {
      if (client.isMasterClient()) {
        if (client.offlineMode()) {
          core::GlobalEventManager::Get().GetEvent<OnDoorEnterEvent>().Publish();
        } else {
          client.RaiseEvent(kAllPlayersEnteredEvent, engine::Value(), true, realtime::ReceiverGroup::All);
        }
      }
      // Every client stops checking here, master or not, so the master announces the full door
      // once and not on each later frame.
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace dungeon
