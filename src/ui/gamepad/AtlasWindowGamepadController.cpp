/*
 * Turns pad presses into tab and card selection in the atlas window. Tabs, scroll views and cards
 * come in through SetTabs and AddCardToTab; tabs and scroll views are matched by index, cards by
 * their tab. Activate waits a frame before taking the pad, and from then on Update moves tabIndex_
 * or cardIndex_. A tab change goes through SelectTab, which ends in SelectCard, and that marks the
 * card and scrolls to its row.
 */
#include "src/ui/gamepad/AtlasWindowGamepadController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/InputActions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tooltip.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/AtlasPanelController.h"
#include "src/heroes/atlas/CardObjectController.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/ui/gamepad/WrapIndex.h"
#include "src/ui/widgets/TabController.h"

namespace ui {

void AtlasWindowGamepadController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &AtlasWindowGamepadController::tooltipCnavasGr_);
}

void AtlasWindowGamepadController::Awake() {
  subs_.Add<core::GameMenuActiveEvent>(this, &AtlasWindowGamepadController::OnGameMenu);
  tooltipCnavasGr_->set_alpha(0);
}

void AtlasWindowGamepadController::OnGameMenu(const bool& open) { isGameMenuOpen_ = open; }

void AtlasWindowGamepadController::Update() {
  if (!IsActive() || isGameMenuOpen_) return;
  const engine::InputActions& actions = engine::InputActions::Get();
  // Both shoulders pressed in one frame cancel out. A tab change ends the frame's work, so a card
  // press in it is ignored.
  const int tabStep = (actions.GetActionDown(PadActions::kNextTab) ? 1 : 0) - (actions.GetActionDown(PadActions::kPrevTab) ? 1 : 0);
  if (tabStep != 0 && !tabs_.empty()) {
    tabIndex_ = WrapIndex(tabIndex_ + tabStep, static_cast<int>(tabs_.size()));
    SelectTab();
    return;
  }
  // With 6 cards in a row, right and down together step by 7.
  const int step = (actions.GetActionDown(PadActions::kRight) ? 1 : 0) - (actions.GetActionDown(PadActions::kLeft) ? 1 : 0) +
                   cardsInRow_ * ((actions.GetActionDown(PadActions::kDown) ? 1 : 0) - (actions.GetActionDown(PadActions::kUp) ? 1 : 0));
  if (step != 0) SelectCard(cardIndex_ + step);
}

void AtlasWindowGamepadController::Activate() {
  // Drops a start still pending, so two quick calls take the pad once.
  if (activating_) StopCoroutine(activating_);
  activating_ = StartCoroutine(ActivateNextFrame());
}

engine::Routine AtlasWindowGamepadController::ActivateNextFrame() {
  co_await engine::NextFrame{};
  activating_ = {};
  // The pad starts where the player is: on the tab the window shows.
  const auto shownTab = std::ranges::find_if(tabs_, [](const engine::Ref<TabController>& tab) { return tab && tab->isTabActive(); });
  if (shownTab != tabs_.end()) tabIndex_ = static_cast<int>(shownTab - tabs_.begin());
  // The card index is kept from the last use and wrapped to this tab's count.
  SelectCard(cardIndex_);
  tooltipCnavasGr_->set_alpha(1);
  GamepadWindowController::Activate();
}

void AtlasWindowGamepadController::Deactivate() {
  // Without this a start still waiting for its frame would take the pad after the window gave it
  // up.
  if (activating_) StopCoroutine(activating_);
  activating_ = {};
  DeactivateAllCards();
  engine::Tooltip::Get().Hide();
  tooltipCnavasGr_->set_alpha(0);
  GamepadWindowController::Deactivate();
}

void AtlasWindowGamepadController::SetTabs(std::vector<engine::Ref<TabController>> tabs,
                                           std::vector<engine::Ref<engine::ScrollRect>> scrollRects) {
  tabs_ = std::move(tabs);
  scrollRects_ = std::move(scrollRects);
}

void AtlasWindowGamepadController::AddCardToTab(TabController& tab, heroes::CardObjectController& card) {
  // Matched by address, so the tab need not be in tabs_ yet.
  const auto listed = std::ranges::find_if(tabCards_, [&](const auto& entry) { return entry.first.get() == &tab; });
  if (listed != tabCards_.end()) {
    listed->second.emplace_back(&card);
    return;
  }
  tabCards_.push_back({engine::Ref<TabController>(&tab), Cards{engine::Ref<heroes::CardObjectController>(&card)}});
}

// The pointer leads into tabCards_, so it holds only until AddCardToTab next adds an entry.
const AtlasWindowGamepadController::Cards* AtlasWindowGamepadController::CurrentCards() const {
  if (tabIndex_ < 0 || tabIndex_ >= static_cast<int>(tabs_.size())) return nullptr;
  const TabController* tab = tabs_[static_cast<std::size_t>(tabIndex_)].get();
  // The test of tab keeps a tab that is gone from matching an entry whose own tab is gone, as both
  // refs would give null.
  const auto listed = std::ranges::find_if(tabCards_, [&](const auto& entry) { return tab && entry.first.get() == tab; });
  return listed == tabCards_.end() || listed->second.empty() ? nullptr : &listed->second;
}

void AtlasWindowGamepadController::SelectTab() {
  // set_tabIndex takes any value, so the range is checked here.
  if (tabIndex_ < 0 || tabIndex_ >= static_cast<int>(tabs_.size())) {
    engine::Log::Error("AtlasWindowGamepadController: no tab " + std::to_string(tabIndex_));
    return;
  }
  // All tabs go off before the one wanted goes on; the other order would switch it off again.
  if (auto* window = gameObject().GetComponentInParent<heroes::AtlasPanelController>()) window->DisableAllTabs();
  cardIndex_ = 0;
  if (TabController* tab = tabs_[static_cast<std::size_t>(tabIndex_)].get()) tab->EnableTab();
  SelectCard(cardIndex_);
}

void AtlasWindowGamepadController::SelectCard(int index) {
  const Cards* cards = CurrentCards();
  if (!cards) return;
  cardIndex_ = WrapIndex(index, static_cast<int>(cards->size()));
  for (const engine::Ref<heroes::CardObjectController>& card : *cards) {
    if (heroes::CardObjectController* view = card.get()) view->DeactivateByGamepad();
  }
  if (heroes::CardObjectController* view = (*cards)[static_cast<std::size_t>(cardIndex_)].get()) view->ActivateByGamepad();
  UpdateScrollRect();
}

void AtlasWindowGamepadController::UpdateScrollRect() {
  if (tabIndex_ < 0 || tabIndex_ >= static_cast<int>(scrollRects_.size())) return;
  engine::ScrollRect* scroll = scrollRects_[static_cast<std::size_t>(tabIndex_)].get();
  const Cards* cards = CurrentCards();
  if (!scroll || !cards) return;
  const int perRow = std::max(cardsInRow_, 1);
  const int row = cardIndex_ / perRow;
  // Only full rows count. With 32 cards in rows of 6, rows is 5: row 0 gives 1, row 2 gives 0.6,
  // and rows 4 and 5 give 0. The division needs rows of at least 2, which row > 0 and row < rows -
  // 1 ensure.
  const int rows = static_cast<int>(cards->size()) / perRow;
  float position = 0;
  if (row == 0) {
    position = 1;
  } else if (row < rows - 1) {
    position = 1.0f - static_cast<float>(row) / static_cast<float>(rows);
  }
  scroll->set_verticalNormalizedPosition(position);
}

void AtlasWindowGamepadController::DeactivateAllCards() {
  for (const auto& [tab, cards] : tabCards_) {
    for (const engine::Ref<heroes::CardObjectController>& card : cards) {
      if (heroes::CardObjectController* view = card.get()) view->DeactivateByGamepad();
    }
  }
}

}  // namespace ui
