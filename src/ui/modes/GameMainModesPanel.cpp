/*
 * Keeps the hard-mode entry and the block's width in step with the hard mode's lock. A load of the
 * events recounts from scratch, while an unlock adjusts the count it finds.
 */
#include "src/ui/modes/GameMainModesPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/run/GameModeEvents.h"
#include "src/run/HardModeController.h"

namespace ui {

void GameMainModesPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &GameMainModesPanel::rectTransform_);
  t.Widget("Entries/HardMode", &GameMainModesPanel::hardMode_);
}

void GameMainModesPanel::Awake() {
  subs_.Add<run::OnGameEventsLoadEvent>(this, &GameMainModesPanel::OnGameEventsLoaded);
  subs_.Add<run::OnGameModeUnlockEvent>(this, &GameMainModesPanel::OnGameModeUnlock);
}

// The events document is read at login, before the menu opens: the block takes its shape from the
// store then, not only at the next read.
void GameMainModesPanel::Start() {
  if (backend::NetworkPrefs::IsReady()) OnGameEventsLoaded();
}

void GameMainModesPanel::OnGameEventsLoaded() {
  // Starting from the full three keeps repeated loads from lowering the count further. With the
  // hard mode locked it drops to 2, which gives the width of 700.
  activeModes_ = 3;
  const bool hardOpen = run::HardModeController::IsUnlock();
  hardMode_->SetActive(hardOpen);
  if (!hardOpen) --activeModes_;
  SetWidth(activeModes_ < 3 ? oneColumnWidth : defaultWidth);
}

void GameMainModesPanel::OnGameModeUnlock(const run::GameModeType& mode) {
  // An entry already shown is not counted again when the unlock is heard twice.
  if (mode == run::GameModeType::hard && !hardMode_->activeSelf()) {
    ++activeModes_;
    hardMode_->SetActive(true);
  }
  if (activeModes_ > 2) SetWidth(defaultWidth);
}

void GameMainModesPanel::SetWidth(float width) {
  // Only the width changes; the height is read back and kept.
  engine::Vector2 size = rectTransform_->sizeDelta();
  size.x = width;
  rectTransform_->set_sizeDelta(size);
}

}  // namespace ui
