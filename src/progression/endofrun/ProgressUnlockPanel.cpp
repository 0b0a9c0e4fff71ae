/*
 * Shows what a finished run has unlocked and leads the player out to the menu. SetNewMap must come
 * first, since it finds the reward that SetSlots reads. SetSlots then fills the map, perks, items
 * and mode slots in a chain, saving the new world numbers and unlocking perks on the way, and
 * gathers the slots' animations. PlayAnimations runs these one by one and finally reveals the exit
 * button.
 */
#include "src/progression/endofrun/ProgressUnlockPanel.h"

#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/ItemsMap.h"
#include "src/hud/RunExit.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/WorldsData.h"
#include "src/progression/endofrun/UnlockSlots.h"
#include "src/run/GameModeController.h"
#include "src/ui/widgets/SButton.h"
#include "src/ui/widgets/SlotAppearAnimation.h"

namespace progression {

namespace {

using core::WorldsData;

// Returns null for a number outside the world list, so callers can use it as a range check.
const WorldsData::WorldData* World(int world) {
  const auto& worlds = WorldsData::Get().worlds;
  if (world < 0 || world >= static_cast<int>(worlds.size())) return nullptr;
  return &worlds[static_cast<std::size_t>(world)];
}

// The boss kill that completes a world's tasks opens the next world at once (and lets the menu
// switch to it), so at the end of that run the table's own answer has already moved on to the
// new world's tasks: the opened world's new-map entry is what the run reached.
const core::ProgressReward* OpenedMap(const core::RewardsTable& table) {
  if (!WorldsData::CanSwitchToNextMap()) return nullptr;
  const int world = WorldsData::GetWorldNumber();
  if (world < 0 || world >= static_cast<int>(table.worldsRewards.size())) return nullptr;
  const auto& rewards = table.worldsRewards[static_cast<std::size_t>(world)].rewards;
  // Only the first reward of the world is looked at; a world that starts with another kind gives
  // no map.
  if (rewards.empty() || rewards.front().rewardType != core::ProgressRewardType::newMap) return nullptr;
  return &rewards.front();
}

}  // namespace

void ProgressUnlockPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ProgressUnlockPanel::canvasGroup_);
  t.Widget("content/slots/mapSlot", &ProgressUnlockPanel::mapSlot_);
  t.Widget("content/slots/perksSlot", &ProgressUnlockPanel::perksSlot_);
  t.Widget("content/slots/itemsSlot", &ProgressUnlockPanel::itemsSlot_);
  t.Widget("content/slots/modeSlot", &ProgressUnlockPanel::modeSlot_);
  t.Widget("content/exitButton", &ProgressUnlockPanel::exitButton_);
  t.Click("content/exitButton", &ProgressUnlockPanel::ExitLevel);
}

void ProgressUnlockPanel::Awake() {
  canvasGroup_->SetShown(false);
  // The exit button stays hidden until Animations has gone through the slots.
  exitButton_->gameObject().SetActive(false);
}

bool ProgressUnlockPanel::SetNewMap() {
  const core::RewardsTable& table = core::RewardsTable::Get();
  // The table's own answer comes first, and the opened world is tried only when it has none.
  // Either way the pointer is kept, not a copy of the reward.
  newMapReward_ = table.GetNewMapReached();
  if (!newMapReward_) newMapReward_ = OpenedMap(table);
  return newMapReward_ != nullptr;
}

void ProgressUnlockPanel::SetSlots() { ShowNewmap(); }

void ProgressUnlockPanel::ShowNewmap() {
  // Without a usable reward all four slots are hidden and nothing is unlocked or saved.
  if (!newMapReward_ || !World(newMapReward_->worldNum)) {
    mapSlot_->gameObject().SetActive(false);
    perksSlot_->gameObject().SetActive(false);
    itemsSlot_->gameObject().SetActive(false);
    modeSlot_->gameObject().SetActive(false);
    return;
  }
  const int world = newMapReward_->worldNum;
  ShowWorld(*mapSlot_, world);
  // Must come before ShowNewPerks: the items and mode slots further down the chain read the world
  // number set here.
  WorldsData::SetWorldNumber(world);
  ShowNewPerks(world);
}

// The world must be one that World accepts, because its data is used without a test. ShowNewmap
// checks this before its call.
void ProgressUnlockPanel::ShowWorld(UnlockWorldSlot& slot, int world) {
  const WorldsData::WorldData* data = World(world);
  slot.gameObject().SetActive(true);
  slot.Set(data->sprite, data->worldName);
  AddAnimation(slot.slotAnimation());
}

void ProgressUnlockPanel::ShowNewPerks(int world) {
  // The unlock covers the world as a whole and does not depend on how many entries the slot can
  // show.
  LevelRewardsController::UnlockWorldPerks(world);
  const auto& perks = World(world)->perks;
  const std::vector<UnlockPerkSlot*> entries = perksSlot_->Entries();
  // All entries are switched off first, so those beyond the perk count do not keep showing old
  // content.
  for (UnlockPerkSlot* entry : entries) entry->gameObject().SetActive(false);
  if (perks.empty()) {
    perksSlot_->gameObject().SetActive(false);
  } else {
    perksSlot_->gameObject().SetActive(true);
    if (entries.size() < perks.size()) {
      engine::Log::Warning("ProgressUnlockPanel: " + std::to_string(perks.size()) + " perks of world " + std::to_string(world) +
                           " for " + std::to_string(entries.size()) + " entries");
    }
    // Stops at the shorter list: 5 perks for 3 entries show the first 3, after the warning above.
    for (std::size_t i = 0; i < perks.size() && i < entries.size(); ++i) {
      entries[i]->gameObject().SetActive(true);
      // A perk without stats still gets its icon, with an empty name.
      entries[i]->Set(perks[i].icon, perks[i].stats ? perks[i].stats->effectName : std::string());
    }
    AddAnimation(perksSlot_->slotAnimation());
  }
  // Called outside the branch, so a world without perks still goes on to its items and mode.
  ShowItemsSlot();
}

void ProgressUnlockPanel::ShowItemsSlot() {
  const std::vector<UnlockItemSlot*> entries = itemsSlot_->Entries();
  for (UnlockItemSlot* entry : entries) entry->gameObject().SetActive(false);
  const std::vector<const core::Item*> items = core::ItemsMap::Get().GetByLevel(WorldsData::GetWorldNumber());
  // A level without items shows no empty row, as a world without perks does.
  itemsSlot_->gameObject().SetActive(!items.empty());
  if (!items.empty()) {
    // Items beyond the last entry are left out.
    for (std::size_t i = 0; i < items.size() && i < entries.size(); ++i) {
      entries[i]->gameObject().SetActive(true);
      entries[i]->Set(items[i]->GetBackGround(), items[i]->icon);
    }
    AddAnimation(itemsSlot_->slotAnimation());
  }
  ShowModeSlot();
}

// The setters of the world numbers tell the party themselves.
void ProgressUnlockPanel::ShowModeSlot() {
  const int hardMap = WorldsData::GetHardmodeMapNumber();
  if (run::GameModeController::gameMode() == run::GameModeType::hard) {
    // The next hard map opens only after a run on the newest one, and only if there is a further
    // world. With 5 worlds, finishing map 3 opens 4; finishing map 4 opens none and the slot is
    // hidden below.
    if (hardMap == WorldsData::GetCurrentWorldNumber() && hardMap + 1 < WorldsData::worldsCount) {
      WorldsData::SetHardmodeMapNumber(hardMap + 1);
      ShowWorld(*modeSlot_, hardMap + 1);
      return;
    }
  } else if (WorldsData::GetWorldNumber() >= 2 && hardMap == -1) {
    // Outside hard mode, the first hard map opens once the world number is at least 2 and none is
    // open yet, which -1 stands for. Setting it to 0 keeps this from happening again.
    WorldsData::SetHardmodeMapNumber(0);
    ShowWorld(*modeSlot_, 0);
    WorldsData::SetNewHardmodeMap(1);
    return;
  }
  modeSlot_->gameObject().SetActive(false);
}

void ProgressUnlockPanel::AddAnimation(ui::SlotAppearAnimation* animation) {
  // A slot whose animation is missing or over the limit is still shown; it just takes no turn in
  // the sequence.
  if (!animation || static_cast<int>(animations_.size()) >= kMaxAnimations) return;
  animations_.push_back(animation);
}

void ProgressUnlockPanel::ShowPanel() { canvasGroup_->SetShown(true); }

bool ProgressUnlockPanel::isShown() const { return canvasGroup_->shown(); }

void ProgressUnlockPanel::PlayAnimations() { StartCoroutine(Animations()); }

engine::Routine ProgressUnlockPanel::Animations() {
  // The list must not grow while this loop is suspended, since push_back could invalidate its
  // iterator; SetSlots therefore has to finish before PlayAnimations.
  for (ui::SlotAppearAnimation* animation : animations_) {
    animation->Play();
    co_await engine::WaitForSeconds{kSlotInterval};
  }
  // With three animations the exit button appears after three slot intervals plus this delay.
  co_await engine::WaitForSeconds{kExitDelay};
  exitButton_->gameObject().SetActive(true);
}

void ProgressUnlockPanel::ExitLevel() {
  // Disabled before leaving, so a second tap cannot start the exit again.
  exitButton_->SetInteractable(false);
  hud::ExitRunToMainMenu(*this);
}

}  // namespace progression
