/*
 * Wires the hard-mode entry into the shared locked-entry behaviour: the base class drives the lock
 * panel and the new-mode mark, and the overrides here supply the hard-mode answers. A click and a
 * selected hard-mode quest both end in OnButtonClick, which checks the lock, sets the mode and
 * then publishes the click event.
 */
#include "src/ui/modes/HardModeButton.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/WorldsData.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/run/GameModeEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/HardModeController.h"
#include "src/ui/modes/HardModeInfo.h"
#include "src/ui/modes/LockDescription.h"
#include "src/ui/modes/GameModeButton.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/modes/WorldsSelectPanel.h"

namespace ui {

void HardModeButton::BindWidgets(engine::WidgetTable& t) {
  // The base part binds the lock panel, its text and the mark, which the base Awake uses at once.
  LockedModeButton::BindWidgets(t);
  t.Click("Button", &HardModeButton::OnButtonClick);
  t.Click("Info", &HardModeButton::OnInfoClick);
}

void HardModeButton::Awake() {
  LockedModeButton::Awake();
  modeSubs_.Add<run::OnHardModeUnlockEvent>(this, &HardModeButton::OnModeUnlock);
  modeSubs_.Add<progression::OnQuestSelectEvent>(this, &HardModeButton::OnQuestSelect);
}

bool HardModeButton::IsUnlock() const { return run::HardModeController::IsUnlock(); }

void HardModeButton::OnButtonClick() {
  // Needed even with the lock panel on top, because OnQuestSelect calls this directly and may do
  // so while the mode is locked.
  if (!IsUnlock()) return;
  core::WorldsData::SetNewHardmodeMap(0);
  run::GameModeController::SetHardMode();
  // Published last, so listeners run after the hard mode has been set.
  core::GlobalEventManager::Get().GetEvent<OnHardModeButtonClickEvent>().Publish();
}

void HardModeButton::UpdateUI() { lockPanel().SetActive(!IsUnlock()); }

void HardModeButton::SetLockDescriptionText() { lockDescription()->set_text(LockDescription("tkOpenHardModeDescription")); }

void HardModeButton::AnnounceNewMode() {
  // Without a modes bar button, only this entry's own mark is raised.
  if (GameModeButton* modesButton = GameModeButton::Get()) modesButton->ShowHardModeAlert();
}

// The world is kept for when the mode opens.
void HardModeButton::OnQuestSelect(const std::pair<int, run::GameModeType>& quest) {
  if (quest.second != run::GameModeType::hard) return;
  WorldsSelectPanel::SetHardModeMap(WorldsSelectPanel::QuestWorld(quest.first));
  OnButtonClick();
}

void HardModeButton::OnInfoClick() {
  if (HardModeInfo* info = engine::FindObjectOfType<HardModeInfo>()) info->Open();
}

}  // namespace ui
