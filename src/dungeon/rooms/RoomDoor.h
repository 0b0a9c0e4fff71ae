#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/grid/CellDoor.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class BoxCollider;
class MethodTable;
}

namespace dungeon {

class DoorBossInteractObject;
class Trigger;
struct DoorsUnblockEventArgs;
struct FightStatusEventArgs;

// The networked door between two cells. The master decides: a hero walking in opens it, the
// dungeon's one key lets the party open one unentered room at a time, and no door opens while a
// fight runs. Every client plays the motion, sounds and colliders through remote calls.
class RoomDoor : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);
  // Dungeon-wide: keys left for opening unentered rooms, and whether a fight blocks every door.
  static std::int32_t doorKeysCount();
  static void SetDoorKeysCount(std::int32_t count);
  static bool isDoorsBlocked();
  static void SetDoorsBlocked(bool blocked);
  static constexpr float waitingTime = 2.0f;
  static constexpr float kOpenCheckInterval = 0.4f;

  // Set by the door's template.
  bool isBossDoor() const { return isBossDoor_; }
  void SetIsBossDoor(bool bossDoor) { isBossDoor_ = bossDoor; }
  void AddBlockingCollider(engine::BoxCollider& collider);
  // A boss door opens when its interaction zone runs the trigger.
  void SetBossInteraction(Trigger& openDoorTrigger, DoorBossInteractObject& interactObject);
  // Set by the room builder: the grid door it stands in, and whether one side is a corridor.
  const engine::grid::CellDoor& cellDoor() const { return cellDoor_; }
  void SetCellDoor(const engine::grid::CellDoor& cellDoor, bool isAdjacentCoridor);

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  bool isLocked() const { return isLocked_; }
  // Publishes DoorLockStateChangedEvent.
  void set_isLocked(bool locked);
  bool IsDoorOpen() const { return isOpen_; }
  bool isClosing() const { return isClosing_; }
  bool isInFight() const { return isInFight_; }
  int playersInsideCount() const { return static_cast<int>(playersInside_.size()); }

  void DoorClosed();
  void DoorOpened() { isOpening_ = false; }
  void UpdateLockStateForOthers();
  // The boss door's open trigger.
  void OnDoorOpen(const std::int32_t& data);

  // Remote calls.
  void DoorOpenRPC();
  void DoorCloseRPC();
  void UpdateLockState();
  void SetFightStateRPC(bool inFight);

 private:
  void CloseDoor();
  template <auto Method>
  void SendToOthers();
  void SetFightState(bool inFight);
  void OnDoorsUnblock(DoorsUnblockEventArgs* const& args);
  void OnFightStart(FightStatusEventArgs* const& args);
  void OnDoorBossBlock(const bool& blocked);
  engine::Routine OpenCheck();
  engine::Routine CloseAfterOpening();
  engine::Routine Motion(bool opening);

  bool isBossDoor_ = false;
  engine::grid::CellDoor cellDoor_{};
  std::vector<engine::Ref<engine::BoxCollider>> blockingColliders_;
  bool isAdjacentCoridor_ = false;
  bool isLocked_ = true;
  bool isClosing_ = false;
  bool isOpen_ = false;
  bool isOpening_ = false;
  bool isInFight_ = false;
  bool subscribed_ = false;
  bool closePending_ = false;
  std::vector<engine::Ref<engine::GameObject>> playersInside_;
  float lastTimeTriggerStay_ = 0.0f;
  engine::Coroutine motion_;
  engine::Coroutine pendingClose_;
  engine::Ref<Trigger> openDoorTrigger_;
  engine::Ref<DoorBossInteractObject> interactObject_;
  // Length of the authored open and close motions; their ends call DoorOpened and DoorClosed.
  float motionTime_ = 0.5f;
  core::Subscriptions subs_;
};

}  // namespace dungeon
