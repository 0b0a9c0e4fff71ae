/*
 * A click on the tab's own object reaches EnableTab, which clears the atlas's tabs through the
 * panel above and then turns this one on. The active flag, the look and the card panel change
 * together, in both directions.
 */
#include "src/ui/widgets/TabController.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/AtlasPanelController.h"
#include "src/heroes/atlas/AtlasTabSelect.h"

namespace ui {

void TabController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Look", &TabController::atlasTabSelect_);
  t.Click("", &TabController::EnableTab);
}

void TabController::SetCardsPanel(engine::CanvasGroup* panel) { cardsPanelCanvasGr_ = panel; }

void TabController::EnableTab() {
  // Comes before this tab is switched on, so that a sweep which includes this tab cannot undo it.
  // With no atlas above, the tab still enables itself.
  if (auto* atlas = gameObject().GetComponentInParent<heroes::AtlasPanelController>()) atlas->DisableAllTabs();
  isTabActive_ = true;
  atlasTabSelect_->Select();
  ShowCardPanel();
}

void TabController::DisableTab() {
  isTabActive_ = false;
  atlasTabSelect_->Deselect();
  HideCardPanel();
}

void TabController::ShowCardPanel() {
  // A tab with no panel set still switches its flag and look.
  if (!cardsPanelCanvasGr_) return;
  cardsPanelCanvasGr_->set_alpha(1);
  cardsPanelCanvasGr_->set_interactable(true);
  cardsPanelCanvasGr_->set_blocksRaycasts(true);
}

void TabController::HideCardPanel() {
  if (!cardsPanelCanvasGr_) return;
  // Alpha alone would leave invisible cards taking touches, so both input flags go with it.
  cardsPanelCanvasGr_->set_alpha(0);
  cardsPanelCanvasGr_->set_interactable(false);
  cardsPanelCanvasGr_->set_blocksRaycasts(false);
}

}  // namespace ui
