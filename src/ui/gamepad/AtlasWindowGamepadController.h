#pragma once
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/gamepad/GamepadWindowController.h"

namespace engine {
class CanvasGroup;
class ScrollRect;
class WidgetTable;
}  // namespace engine
namespace heroes {
class CardObjectController;
}

namespace ui {

class TabController;

// The pad's side of the atlas window: a current tab and a current card of it. Left and right step
// a card, up and down a row, the shoulders a tab; each index wraps round. The view of the current
// tab scrolls to the current card's row. It lies on the window's pad hint.
class AtlasWindowGamepadController final : public GamepadWindowController {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Update() override;
  void OnDestroy() override { subs_.Clear(); }

  // Takes the pad one frame later, on the tab the window shows.
  void Activate() override;
  // Drops the cards' selections, the shared tooltip and the hint.
  void Deactivate() override;

  // The window's tabs and, in the same order, their scroll views (an entry may be none).
  void SetTabs(std::vector<engine::Ref<TabController>> tabs, std::vector<engine::Ref<engine::ScrollRect>> scrollRects);
  // Cards keep the order they were added in under their tab.
  void AddCardToTab(TabController& tab, heroes::CardObjectController& card);
  // Enables the tab at tabIndex and selects its first card.
  void SelectTab();
  // An index past either end wraps round; a tab without cards selects none.
  void SelectCard(int index);
  // Scrolls the current tab's view to the current card's row: the top for the first row, the
  // bottom from the last but one on.
  void UpdateScrollRect();
  void DeactivateAllCards();
  void OnGameMenu(const bool& open);

  int cardsInRow() const { return cardsInRow_; }
  int tabIndex() const { return tabIndex_; }
  void set_tabIndex(int index) { tabIndex_ = index; }
  int cardIndex() const { return cardIndex_; }
  bool isGameMenuOpen() const { return isGameMenuOpen_; }

 private:
  using Cards = std::vector<engine::Ref<heroes::CardObjectController>>;
  // The cards of the tab at tabIndex; null when it has none.
  const Cards* CurrentCards() const;
  engine::Routine ActivateNextFrame();

  bool isGameMenuOpen_ = false;
  int cardsInRow_ = 6;
  engine::Ref<engine::CanvasGroup> tooltipCnavasGr_;
  std::vector<engine::Ref<engine::ScrollRect>> scrollRects_;
  std::vector<engine::Ref<TabController>> tabs_;
  int tabIndex_ = 0;
  // In the order the tabs got their first card.
  std::vector<std::pair<engine::Ref<TabController>, Cards>> tabCards_;
  int cardIndex_ = 0;
  engine::Coroutine activating_;
  core::Subscriptions subs_;
};

}  // namespace ui
