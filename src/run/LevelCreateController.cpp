/*
 * Builds the level map and carries the player's choice to the start of a run. Start creates a row
 * of slots per branch and then listens for LevelSelectEvent. A chosen slot is turned into a level
 * map index, a progress key and a level index, which WriteChoice puts into the room's properties,
 * either at once or on joining a room. ApplyLevel announces the start to the room and, after a
 * delay, starts the level through the HubMenu.
 */
#include "src/run/LevelCreateController.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/LevelBranches.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/LevelMapBase.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/rooms/HubMenu.h"
#include "src/run/LevelController.h"
#include "src/run/LevelSelectEvent.h"

namespace run {

namespace {
constexpr float kBranchHeight = 120.0f;
// Added to the row height, this puts rows 144 units apart: the third branch sits at y = -288.
constexpr float kBranchSpacing = 24.0f;
constexpr float kSlotSpacing = 16.0f;
const engine::Color kBranchLabelColor{0.92f, 0.88f, 0.76f, 1.0f};
}  // namespace

void LevelCreateController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &LevelCreateController::group_);
  t.Widget("loadingPanel", &LevelCreateController::loadingPanel_);
  t.Widget("Frame/Branches", &LevelCreateController::branchesRoot_);
  t.Click("Frame/PlayButton", &LevelCreateController::ApplyLevel);
  t.Click("Frame/CloseButton", &LevelCreateController::Close);
}

void LevelCreateController::Awake() {
  if (loadingPanel_) loadingPanel_->SetActive(false);
  // The map starts hidden until Open is called.
  Close();
}

// If the branch data can't be read, the error is logged and the map stays without rows.
void LevelCreateController::BuildBranches() {
  const core::LevelBranches* data = nullptr;
  try {
    data = &core::LevelBranches::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("The level map has no branches: ") + error.what());
    return;
  }
  for (std::size_t b = 0; b < data->branches.size(); ++b) {
    const std::string number = std::to_string(b + 1);
    engine::UiBuilder row("Branch" + number, branchesRoot_.get());
    // One row under the other, across the map.
    row.Anchor(engine::UiBuilder::Anchors{{0, 1}, {1, 1}, {0.5f, 1}})
        .Size(engine::Vector2(0, kBranchHeight))
        .At(engine::Vector2(0, -static_cast<float>(b) * (kBranchHeight + kBranchSpacing)))
        .Row(kSlotSpacing, engine::TextAnchor::MiddleCenter);
    row.Child("label")
        .Size(engine::Vector2(120, kBranchHeight))
        .Text(28, kBranchLabelColor, engine::TextAnchor::MiddleRight)
        .Term("tkLevelMapBranch");
    row.Child("number").Size(engine::Vector2(40, kBranchHeight)).Text(28, kBranchLabelColor, engine::TextAnchor::MiddleLeft).Literal(number);
    // Added even if no slot follows, so a position in branches_ keeps matching the branch number
    // that slots derive from it. The reference stays valid because the inner loop adds nothing to
    // branches_.
    LevelSlot& branch = branches_.emplace_back();
    for (const std::string& name : data->branches[b].levelMaps) {
      engine::GameObject* slot = engine::Layouts::Instantiate("LevelMapSlot", &row.object().transform());
      if (!slot) continue;
      // Numbered by the slots already made, so one that couldn't be created leaves no gap in the
      // names.
      slot->set_name("Slot" + std::to_string(branch.levelSlots.size() + 1));
      try {
        // The slot keeps the address of the loaded map, and GetSelectedLevelInfo later looks that
        // address up. The asset must therefore stay loaded and be the same object that
        // LevelMapBase lists.
        slot->GetComponent<LevelController>()->set_levelMap(&engine::DataAssets::Load<core::LevelMap>("levels/" + name + ".json"));
      } catch (const engine::DataError& error) {
        engine::Log::Error("Level map slot without its levels: " + std::string(error.what()));
      }
      // A slot whose levels failed to load is still listed, so it and the slots after it keep
      // their level numbers.
      branch.levelSlots.emplace_back(slot);
    }
  }
}

// Once the layout stands: the rows are placed in it.
void LevelCreateController::Start() {
  // Rows are built before subscribing, so the map is filled when the first choice arrives.
  BuildBranches();
  subs_.Add<core::LevelSelectEvent>(this, &LevelCreateController::GetSelectedLevelInfo);
}

void LevelCreateController::OnDestroy() { subs_.Clear(); }

void LevelCreateController::Open() {
  if (!group_) return;
  group_->set_alpha(1);
  group_->set_interactable(true);
  group_->set_blocksRaycasts(true);
}

// Hides through the canvas group instead of deactivating the object. Clearing interactable and
// blocksRaycasts matters as well, since an invisible panel could otherwise still take clicks.
void LevelCreateController::Close() {
  if (!group_) return;
  group_->set_alpha(0);
  group_->set_interactable(false);
  group_->set_blocksRaycasts(false);
}

bool LevelCreateController::isOpen() const { return group_ && group_->alpha() > 0; }

void LevelCreateController::GetSelectedLevelInfo(core::LevelSelectEventArgs* const& args) {
  // An event without arguments, without a slot, or from an object that has no LevelController
  // leaves the current choice as it was.
  const LevelController* slot = args && args->selectedSlot ? args->selectedSlot->GetComponent<LevelController>() : nullptr;
  if (!slot) return;
  const std::vector<const core::LevelMap*>* maps = nullptr;
  try {
    maps = &core::LevelMapBase::Get().levelMaps();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Level maps not read: ") + error.what());
  }
  // Compares pointers, not contents. The empty iterator stands in when the list couldn't be read,
  // and the next line tests maps before using it.
  const auto found = maps ? std::find(maps->begin(), maps->end(), slot->levelMap()) : std::vector<const core::LevelMap*>::const_iterator{};
  // The index is the distance from the start of the list: a match on the third entry gives 2. A
  // failed search gives -1, which the check below replaces with 0.
  levelMapIndex_ = maps && found != maps->end() ? static_cast<int>(found - maps->begin()) : -1;
  if (levelMapIndex_ < 0) {
    engine::Log::Error("The chosen slot's levels are no level map of the game; the first is written");
    levelMapIndex_ = 0;
  }
  // A slot that hasn't started yet has an empty key, so the first branch's key is used instead.
  progressKey_ = slot->ProgressKey().empty() ? kDefaultProgressKey : slot->ProgressKey();
  levelIndex_ = slot->LevelIndex();
  WriteChoice();
}

void LevelCreateController::WriteChoice() const {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Without a room the choice stays in the members, and OnJoinedRoom writes it later.
  if (!client.inRoom()) return;
  // The three values go out in one call so that they describe the same choice.
  client.SetRoomProperties({{std::string("levelMap"), std::int32_t{levelMapIndex_}},
                            {std::string("levelProgressKey"), progressKey_},
                            {std::string("levelIndex"), std::int32_t{levelIndex_}}});
}

// The choice made before the room was joined goes in with it; without one these are the defaults.
void LevelCreateController::OnJoinedRoom() { WriteChoice(); }

void LevelCreateController::ApplyLevel() {
  // Repeated clicks are ignored once a start is under way, so there is one event and one delayed
  // start.
  if (starting_) return;
  starting_ = true;
  if (loadingPanel_) loadingPanel_->SetActive(true);
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Outside a room there is nobody to tell, but the local start below still follows.
  if (client.inRoom()) client.RaiseEvent(START_LEVEL_EVENT, engine::Value(client.roomName()), false);
  StartCoroutine(WaitAndStartLevel());
}

engine::Routine LevelCreateController::WaitAndStartLevel() {
  // Waits kStartDelay, 5 seconds, with the loading panel showing.
  co_await engine::WaitForSeconds{kStartDelay};
  engine::Installed<net::HubMenu>::Get().StartLevel();
}

}  // namespace run
