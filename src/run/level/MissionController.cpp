/*
 * Shows running missions in the HUD slots and, on the master, turns mission events into RPCs.
 * Awake collects the labels and the network view; Start then hooks the master's listeners to the
 * Relay methods, each of which sends its matching RPC to all clients. The list changes in the
 * receivers alone, so the master's own display takes the same path as everyone else's. The id at
 * index i of currMissionsIds_ owns the label at index i of missionsText_, and currMissions_ equals
 * the number of ids.
 */
#include "src/run/level/MissionController.h"

#include <algorithm>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/run/level/Mission.h"

namespace run {

void MissionController::BindWidgets(engine::WidgetTable& t) { t.Widget("Slots", &MissionController::slots_); }

// Missions run on the master alone: nobody else may report them.
void MissionController::BindMethods(engine::MethodTable& t) {
  using engine::Sender;
  t.Rpc("MissionsStartRPC", &MissionController::MissionsStartRPC, Sender::Master());
  t.Rpc("MissionsUpdateRPC", &MissionController::MissionsUpdateRPC, Sender::Master());
  t.Rpc("MissionsFailedRPC", &MissionController::MissionsFailedRPC, Sender::Master());
  t.Rpc("MissionsFinishRPC", &MissionController::MissionsFinishRPC, Sender::Master());
}

// Belongs before Start: the new relays hold no listener ids, and clearing the old ones later would
// lose the ids OnDestroy needs to unhook.
void MissionController::SetMissions(const std::vector<Mission*>& missions) {
  missions_.clear();
  for (Mission* mission : missions) missions_.push_back({mission});
}

void MissionController::Awake() {
  if (slots_) {
    const engine::Transform& slots = slots_->transform();
    for (int i = 0; i < slots.childCount(); ++i) {
      // A child without a label is left out, so a slot index counts labels, not children: if the
      // second of three children has none, the third child is slot 1.
      const engine::Transform* label = slots.GetChild(i).Find("Text");
      if (engine::Text* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr) missionsText_.push_back(text);
    }
  }
  // Filled and emptied while missions run, never grown past the slots.
  currMissionsIds_.reserve(missionsText_.size());
  for (std::size_t slot = 0; slot < missionsText_.size(); ++slot) ShowSlot(static_cast<int>(slot), std::string(), false);
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  view->set_synchronizePosition(false);
  // The fixed id matches this view with its counterpart on the other clients, so an RPC sent
  // through the master's view reaches the same list there.
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view_ = view;
}

void MissionController::Start() {
  // On other clients relaying_ stays false, so OnDestroy has nothing to undo there.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  for (Relay& relay : missions_) {
    Mission* mission = relay.mission.get();
    if (!mission) continue;
    relay.start = engine::Listen(mission->onStart(), this, &MissionController::RelayStart);
    relay.update = engine::Listen(mission->onUpdate(), this, &MissionController::RelayUpdate);
    relay.failed = engine::Listen(mission->onFailed(), this, &MissionController::RelayFailed);
    relay.finish = engine::Listen(mission->onFinish(), this, &MissionController::RelayFinish);
  }
  relaying_ = true;
}

void MissionController::OnDestroy() {
  if (!relaying_) return;
  for (Relay& relay : missions_) {
    Mission* mission = relay.mission.get();
    if (!mission) continue;
    mission->onStart().RemoveListener(relay.start);
    mission->onUpdate().RemoveListener(relay.update);
    mission->onFailed().RemoveListener(relay.failed);
    mission->onFinish().RemoveListener(relay.finish);
  }
  relaying_ = false;
}

void MissionController::RelayStart(std::int32_t id, std::string str) {
  if (realtime::NetworkView* view = view_.get()) view->RPC<&MissionController::MissionsStartRPC>(realtime::RpcTarget::All, id, str);
}

void MissionController::RelayUpdate(std::int32_t id, std::string str) {
  if (realtime::NetworkView* view = view_.get()) view->RPC<&MissionController::MissionsUpdateRPC>(realtime::RpcTarget::All, id, str);
}

void MissionController::RelayFailed(std::int32_t id) {
  if (realtime::NetworkView* view = view_.get()) view->RPC<&MissionController::MissionsFailedRPC>(realtime::RpcTarget::All, id);
}

void MissionController::RelayFinish(std::int32_t id) {
  if (realtime::NetworkView* view = view_.get()) view->RPC<&MissionController::MissionsFinishRPC>(realtime::RpcTarget::All, id);
}

// The index is not checked here. Awake stays within the labels, a start is turned away when they
// are full, and a finish gets here only with at least one mission listed.
void MissionController::ShowSlot(int slot, const std::string& text, bool shown) {
  engine::Text* label = missionsText_[static_cast<std::size_t>(slot)].get();
  if (!label) return;
  label->set_text(text);
  // The slot's back goes with its text.
  if (engine::Transform* slot = label->transform().parent()) slot->gameObject().SetActive(shown);
}

// Returns nullptr for an id that is not listed, as with a mission that started while the slots
// were full; its updates and its failure then change nothing.
engine::Text* MissionController::SlotOf(std::int32_t id) const {
  auto it = std::find(currMissionsIds_.begin(), currMissionsIds_.end(), id);
  if (it == currMissionsIds_.end()) return nullptr;
  return missionsText_[static_cast<std::size_t>(it - currMissionsIds_.begin())].get();
}

// Missions past the slots still run; only their texts are not shown.
void MissionController::MissionsStartRPC(std::int32_t id, const std::string& str) {
  // currMissions_ is also the index of the first free slot. With three labels and three missions
  // shown, a fourth start ends here and is not queued, so it does not appear when a slot frees up
  // later.
  if (currMissions_ >= static_cast<int>(missionsText_.size())) return;
  currMissionsIds_.push_back(id);
  ShowSlot(currMissions_, str, true);
  ++currMissions_;
}

void MissionController::MissionsUpdateRPC(std::int32_t id, const std::string& str) {
  if (engine::Text* label = SlotOf(id)) label->set_text(str);
}

void MissionController::MissionsFailedRPC(std::int32_t id) {
  if (engine::Text* label = SlotOf(id)) label->set_color(kFailedColor);
}

// The texts and ids below move up one slot; each slot keeps its colour.
void MissionController::MissionsFinishRPC(std::int32_t id) {
  auto it = std::find(currMissionsIds_.begin(), currMissionsIds_.end(), id);
  if (it == currMissionsIds_.end()) return;
  // With ids {7, 9, 4} and 7 finished, slot 0 takes the text and id of 9 and slot 1 those of 4;
  // slot 2 is then hidden and the ids end as {9, 4}. Finishing the last one skips the loop.
  for (int j = static_cast<int>(it - currMissionsIds_.begin()); j + 1 < currMissions_; ++j) {
    engine::Text* below = missionsText_[static_cast<std::size_t>(j + 1)].get();
    if (engine::Text* label = missionsText_[static_cast<std::size_t>(j)].get(); label && below) label->set_text(below->text());
    currMissionsIds_[static_cast<std::size_t>(j)] = currMissionsIds_[static_cast<std::size_t>(j + 1)];
  }
  // The last used slot now repeats the one above it, or still shows the finished mission, so it is
  // emptied before the count drops.
  ShowSlot(currMissions_ - 1, std::string(), false);
  currMissionsIds_.pop_back();
  --currMissions_;
}

}  // namespace run
