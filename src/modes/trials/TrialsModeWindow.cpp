/*
 * Draws the trials window: three map slots with their rewards, the energy, two countdowns and a
 * panel for the locked mode. It decides nothing about the mode; values are pushed in through the
 * setters, and a play click leaves as an event carrying the slot's difficulty.
 * SetWindowToController announces the window, after which its receiver can fill it. Each slot
 * draws from the map data stored in it, so SetMap stores first and redraws after.
 */
#include "src/modes/trials/TrialsModeWindow.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/trials/TrialsModeEvents.h"
#include "src/progression/battlepass/BattlePassButton.h"
#include "src/ui/widgets/SButton.h"

namespace modes {

void TrialsMapRewardSlot::BindWidgets(engine::WidgetTable& t) {
  using P = TrialsMapRewardSlot;
  t.Widget("rewardImage", &P::rewardImage_);
  t.Widget("rewardCount", &P::rewardCount_);
}

// The paths must match the object names in the layout letter for letter, "locketPlayButton"
// included.
void TrialsMapModeSlot::BindWidgets(engine::WidgetTable& t) {
  using P = TrialsMapModeSlot;
  t.Widget("mapImage", &P::mapImage_);
  t.Widget("mapName", &P::mapName_);
  t.Widget("completePanel", &P::completePanel_);
  t.Widget("lockPanel", &P::lockPanel_);
  t.Widget("playButton", &P::playButton_);
  t.Widget("playButton/locketPlayButton", &P::locketPlayButton_);
  t.Widget("rewards/chest", &P::chestReward_);
  t.Widget("rewards/gold", &P::goldReward_);
  t.Widget("rewards/ingots", &P::ingotsReward_);
  t.Click("playButton", &P::OnPlayClick);
}

// Turning the button off keeps a second click from asking for the same start, and its energy,
// again.
void TrialsMapModeSlot::OnPlayClick() {
  core::GlobalEventManager::Get().GetEvent<OnGameModeTrialsPlayClick>().Publish(mapData_.difficult);
  playButton_->SetInteractable(false);
}

TrialsMapRewardSlot& TrialsMapModeSlot::rewardSlot(int index) const {
  // Any index other than the chest's or the gold's yields the ingots slot.
  return index == kChestReward ? *chestReward_ : index == kGoldReward ? *goldReward_ : *ingotsReward_;
}

namespace {
// A count of 0 hides the slot and leaves its old text; 250 shows as a small x followed by 250.
void ShowCount(TrialsMapRewardSlot& slot, int count) {
  slot.gameObject().SetActive(count != 0);
  if (count != 0) slot.rewardCount().set_text("<size=20>x</size>" + std::to_string(count));
}
}  // namespace

void TrialsMapModeSlot::UpdateUI() {
  mapImage_->set_sprite(mapData_.buttonBg);
  mapName_->set_text(engine::Localization::Translate("tkMap") + ": " + engine::Localization::Translate(mapData_.mapName));
  const TrialsMapRewards& rewards = mapData_.rewards;
  chestReward_->gameObject().SetActive(!rewards.chest.empty());
  if (!rewards.chest.empty()) {
    // When the chest is not found the slot still shows, with the picture it had before.
    if (const core::Chest* chest = core::Chest::Get(rewards.chest)) chestReward_->rewardImage().set_sprite(chest->icon);
    chestReward_->rewardCount().set_text(std::string());
  }
  ShowCount(*goldReward_, rewards.gold);
  ShowCount(*ingotsReward_, rewards.ingots);
  // A map is locked while the one before it is unfinished; one without a predecessor never is. The
  // state is read only at this moment, so finishing a map calls for redrawing the next slot as
  // well.
  if (engine::GameObject* lock = lockPanel_.get()) lock->SetActive(mapData_.prev && !mapData_.prev->isComplete);
  completePanel_->SetActive(mapData_.isComplete);
}

// This is the lock for too little energy, separate from lockPanel_, which follows the order of the
// maps.
void TrialsMapModeSlot::SetPlayButtonLock(bool locked) { locketPlayButton_->SetActive(locked); }

engine::Transform& TrialsMapModeSlot::GetGoldRewardSlotTransform() const { return goldReward_->transform(); }

engine::Transform& TrialsMapModeSlot::GetIngotsRewardSlotTransform() const { return ingotsReward_->transform(); }

engine::Vector3 TrialsMapModeSlot::GetTokensPoint() const { return mapImage_->transform().position(); }

void TrialsModeWindow::BindWidgets(engine::WidgetTable& t) {
  using P = TrialsModeWindow;
  t.Widget("", &P::eventsScreenTransform_);
  t.Widget("blockScreen", &P::blockScreen_);
  t.Widget("energy/energyIcon", &P::energyIcon_);
  t.Widget("energy/energyText", &P::energyText_);
  t.Widget("energy/energyTimerText", &P::energyTimerText_);
  t.Widget("timerText", &P::timerText_);
  t.Widget("maps", &P::mapsPart_);
  t.Widget("maps/easyMapSlot", &P::easyMapSlot_);
  t.Widget("maps/normalMapSlot", &P::normalMapSlot_);
  t.Widget("maps/hardMapSlot", &P::hardMapSlot_);
  t.Widget("lockedPanel", &P::lockedPanel_);
  t.Widget("lockedPanel/text", &P::lockedText_);
}

void TrialsModeWindow::Awake() {
  // Blanks the overlays and both countdowns, so no placeholder from the layout shows before the
  // first values arrive.
  blockScreen_->SetActive(false);
  lockedPanel_->SetActive(false);
  timerText_->set_text(std::string());
  energyTimerText_->set_text(std::string());
}

void TrialsModeWindow::SetWindowToController() {
  if (isSetted_) return;
  // Set before publishing, so a call arriving from inside the event returns at once and the window
  // is handed over once.
  isSetted_ = true;
  core::GlobalEventManager::Get().GetEvent<OnTrialsWindowAppearEvent>().Publish(this);
}

TrialsMapModeSlot& TrialsModeWindow::SlotOf(MapDifficult difficult) const {
  switch (difficult) {
    case MapDifficult::easy: return *easyMapSlot_;
    case MapDifficult::normal: return *normalMapSlot_;
    // Hard and any unlisted value share this branch, which is why SetMap turns unlisted values
    // away first; otherwise they would overwrite the hard slot.
    default: return *hardMapSlot_;
  }
}

void TrialsModeWindow::SetMap(const TrialsMapData& map) {
  if (map.difficult != MapDifficult::easy && map.difficult != MapDifficult::normal && map.difficult != MapDifficult::hard) {
    return;
  }
  TrialsMapModeSlot& slot = SlotOf(map.difficult);
  slot.SetMapData(map);
  slot.UpdateUI();
}

// At the maximum there is nothing left to wait for, so the countdown is cleared. With a maximum of
// 20 and a minimum of 5, a value of 4 shows 4/20 and locks all three play buttons, while 5 frees
// them.
void TrialsModeWindow::UpdateEnergyValue(int value, int maximum, int minimum) {
  energyText_->set_text(std::to_string(value) + "/" + std::to_string(maximum));
  if (value >= maximum) energyTimerText_->set_text(std::string());
  for (MapDifficult difficult : {MapDifficult::easy, MapDifficult::normal, MapDifficult::hard}) {
    SlotOf(difficult).SetPlayButtonLock(value < minimum);
  }
}

void TrialsModeWindow::UpdateEnergyTimer(engine::TimeSpan timeLeft) {
  char text[16];
  // Hours are not shown, so this suits waits under an hour, such as the 15 minutes per energy
  // point. snprintf cuts off at the buffer's size and always ends the text.
  std::snprintf(text, sizeof text, "%02d:%02d", timeLeft.Minutes(), timeLeft.Seconds());
  energyTimerText_->set_text(text);
}

void TrialsModeWindow::UpdateTimer(engine::TimeSpan timeLeft) {
  const std::string head = engine::Localization::Translate("tkWillUpdateIn") + ": <color=#F7F412FF>";
  // Seconds appear only in the last minute: 3 hours 5 minutes gives 3H 5M, 42 seconds gives 42S.
  if (timeLeft.Hours() > 0 || timeLeft.Minutes() > 0) {
    timerText_->set_text(head + std::to_string(timeLeft.Hours()) + "H " + std::to_string(timeLeft.Minutes()) + "M");
  } else {
    timerText_->set_text(head + std::to_string(timeLeft.Seconds()) + "S");
  }
}

void TrialsModeWindow::ShowBlockScreen() { blockScreen_->SetActive(true); }

void TrialsModeWindow::HideBlockScreen() { blockScreen_->SetActive(false); }

engine::Transform& TrialsModeWindow::GetGoldRewardSlotTransform(MapDifficult difficult) const {
  return SlotOf(difficult).GetGoldRewardSlotTransform();
}

engine::Transform& TrialsModeWindow::GetIngotsRewardSlotTransform(MapDifficult difficult) const {
  return SlotOf(difficult).GetIngotsRewardSlotTransform();
}

void TrialsModeWindow::PlayTokensAnimation(MapDifficult difficult) {
  progression::BattlePassButton* pass = progression::BattlePassButton::Get();
  if (!pass) {
    engine::Log::Error("TrialsModeWindow: no battle pass button for the run's tokens");
    return;
  }
  const engine::Vector3 point = SlotOf(difficult).GetTokensPoint();
  // Above the events list, so the tokens are seen landing.
  pass->transform().SetParent(eventsScreenTransform_.get(), true);
  // Comes after the move to the new parent, which keeps the button's world position; the tokens
  // start from the middle of the played map's picture.
  pass->PlayTokensAnimation(point);
}

void TrialsModeWindow::PlayEnergyEnimation(std::function<void()> onEnd) {
  blockScreen_->SetActive(true);
  engine::RectTransform& icon = *energyIcon_;
  icon.gameObject().SetActive(true);
  icon.set_localScale(engine::Vector3(0));
  engine::UiTweens::AnchorPosY(icon, -123.0f, 0.8f)->SetLink(icon.gameObject());
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(icon, 1.0f, 0.2f));
  sequence->AppendInterval(0.4f);
  sequence->Append(engine::Tweens::Scale(icon, 0.0f, 0.2f));
  sequence->AppendCallback([this, onEnd = std::move(onEnd)] {
    // The block is lifted before onEnd runs, so an onEnd that raises it again is not undone here.
    blockScreen_->SetActive(false);
    if (onEnd) onEnd();
  });
  // Ties the sequence to the window's object, because its callback uses this.
  sequence->SetLink(gameObject());
}

// Swaps the panel in for the maps; the energy and the timers are left alone. HideLockedPanel is
// the exact reverse, apart from the text, which stays.
void TrialsModeWindow::ShowLockedPanel(const std::string& text) {
  lockedText_->set_text(text);
  lockedPanel_->SetActive(true);
  mapsPart_->SetActive(false);
}

void TrialsModeWindow::HideLockedPanel() {
  lockedPanel_->SetActive(false);
  mapsPart_->SetActive(true);
}

}  // namespace modes
