/*
 * Runs the statistics page from showing to leaving. Show hands the own hero's counters to the
 * cards, starts them and has UpdateStatistic rebuild the player rows and signal the listeners. The
 * OK button stays hidden until ActivateExitButton is called from outside, and its click runs
 * ExitTheGame, which opens the next window. Visibility lives in the canvas group's alpha, which
 * isShown reads back.
 */
#include "src/progression/endofrun/StatisticInfoPanelController.h"

#include <algorithm>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/player/hero/PlayerStatistic.h"
#include "src/progression/endofrun/OtherStatisticLineController.h"
#include "src/progression/endofrun/StatisticCardController.h"
#include "src/progression/endofrun/StatisticController.h"
#include "src/progression/endofrun/StatisticLineController.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/JoystickSelectUIButtonController.h"

namespace progression {

void StatisticInfoPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &StatisticInfoPanelController::canvasGroup_);
  t.Widget("frame", &StatisticInfoPanelController::pad_);
  t.Widget("frame/lines", &StatisticInfoPanelController::lines_);
  t.Widget("frame/otherStatLine", &StatisticInfoPanelController::otherStatLine_);
  t.Widget("frame/okButton", &StatisticInfoPanelController::okButton_);
  t.Click("frame/okButton", &StatisticInfoPanelController::ExitTheGame);
}

StatisticInfoPanelController* StatisticInfoPanelController::Get() {
  return engine::Singleton<StatisticInfoPanelController>::Get();
}

void StatisticInfoPanelController::Awake() {
  SetShown(false);
  okButton_->SetActive(false);
  pad_->AddButton(okButton_->GetComponent<engine::Button>());
}

bool StatisticInfoPanelController::isShown() const { return canvasGroup_->alpha() > 0.0f; }
bool StatisticInfoPanelController::isExitShown() const { return okButton_->activeSelf(); }

// The three settings change together, so that a hidden page takes no input either.
void StatisticInfoPanelController::SetShown(bool shown) {
  canvasGroup_->set_alpha(shown ? 1.0f : 0.0f);
  canvasGroup_->set_interactable(shown);
  canvasGroup_->set_blocksRaycasts(shown);
}

void StatisticInfoPanelController::Show() {
  // A second call while the page is up would restart the cards and rebuild the rows.
  if (isShown()) return;
  SetShown(true);
  okButton_->SetActive(false);
  const StatisticController* statistics = StatisticController::Get();
  // The cards count what the own hero did, in their order.
  if (const player::PlayerStatisticCounters* own = statistics ? statistics->ownStatistic() : nullptr) {
    // The order must match that of the cards in otherStatLine_, as they are paired by index.
    // Without own counters the cards keep the values they had.
    const int values[] = {own->mobKill, own->roomsCleared, own->levelsCleared, own->destroyObj};
    const auto& cards = otherStatLine_->cards();
    for (std::size_t i = 0; i < cards.size() && i < std::size(values); ++i) {
      if (StatisticCardController* card = cards[i].get()) card->set_CardVal(values[i]);
    }
  }
  otherStatLine_->StartAppearCards();
  // Without a statistic controller an empty list still clears old rows and signals the listeners.
  UpdateStatistic(statistics ? statistics->statList() : std::vector<player::PlayerStatisticCounters>{});
}

void StatisticInfoPanelController::UpdateStatistic(const std::vector<player::PlayerStatisticCounters>& list) {
  // Going backwards keeps the remaining indices valid even if a child leaves its parent at once.
  for (int i = lines_->childCount() - 1; i >= 0; --i) engine::Destroy(lines_->GetChild(i).gameObject());
  const std::size_t shown = std::min(list.size(), static_cast<std::size_t>(kMaxLines));
  for (std::size_t i = 0; i < shown; ++i) {
    engine::GameObject* line = engine::Layouts::Instantiate(kLineLayout, lines_.get());
    // A row whose layout or controller is not there is passed over and the others still fill.
    if (auto* row = line ? line->GetComponent<StatisticLineController>() : nullptr) row->Set(list[i]);
  }
  // Comes last, so listeners find the new rows in place.
  onStatisticUpdate_.Emit();
}

void StatisticInfoPanelController::ActivateExitButton() {
  okButton_->SetActive(true);
  ui::GamepadWindowManager* manager = ui::GamepadWindowManager::Get();
  // The button shows in any case; the pad's focus moves to it when there is a manager and a
  // connected pad.
  if (manager && engine::Input::gamepadConnected()) manager->SetWindowController(pad_.get());
}

void StatisticInfoPanelController::ExitTheGame() {
  // The pad gives up the page before its button is switched off. Hiding the page also lets a later
  // Show run again.
  pad_->Deactivate();
  if (ui::GamepadWindowManager* manager = ui::GamepadWindowManager::Get()) manager->ReturnFrom(pad_.get());
  SetShown(false);
  okButton_->SetActive(false);
  // With no next window set, the page just closes.
  if (engine::GameObject* next = nextWindow_.get()) next->SetActive(true);
}

}  // namespace progression
