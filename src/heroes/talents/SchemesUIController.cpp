/*
 * Fills a panel with one cell per talent and keeps the cells grouped by state. Setup and the list
 * of talents come first, then Start builds the cells, sorts them and sets the counter. A purchase
 * in a cell calls OnSchemePurchase, which updates the counter at once and sorts after a delay.
 * schemeCards_ holds the cells in display order, and the pad's controller receives that same order
 * whenever the grid is shown or sorted while visible.
 */
#include "src/heroes/talents/SchemesUIController.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantDefinition.h"
#include "src/heroes/TalantEvents.h"
#include "src/heroes/talents/SchemeUIController.h"
#include "src/ui/gamepad/SchemesGamepadController.h"
#include "src/ui/widgets/CounterUI.h"

namespace heroes {

void SchemesUIController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &SchemesUIController::canvasGroup_);
  t.Widget("content", &SchemesUIController::schemesPanel_);
}

void SchemesUIController::Setup(bool isSchemes, std::string closeItemDescription, std::string openItemDescription,
                                ui::CounterUI* counterUI, ui::SchemesGamepadController* gamepadController) {
  isSchemes_ = isSchemes;
  closeItemDescription_ = std::move(closeItemDescription);
  openItemDescription_ = std::move(openItemDescription);
  counterUI_ = counterUI;
  gamepadController_ = gamepadController;
}

// Whatever stands in the panel beforehand, such as sample cells of a layout, is cleared so that
// just the cells built here remain.
void SchemesUIController::Start() {
  subs_.Add<core::TalantHasBoughtEvent>(this, &SchemesUIController::OnBuyTalant);
  ClearPanel();
  BuildCells();
  Sort(schemeCards_);
  UpdateCounter();
}

void SchemesUIController::BuildCells() {
  if (!schemesPanel_) return;
  for (const core::TalantDefinition* talant : schemeMap_) {
    engine::GameObject* cell = engine::Layouts::Instantiate("SchemeItem", schemesPanel_.get());
    auto* scheme = cell ? cell->GetComponent<SchemeUIController>() : nullptr;
    // A layout that fails to load, or lacks the cell component, costs that one talent its cell and
    // the rest are still built.
    if (!scheme) continue;
    // The callback holds this grid's this; the cell drops it in its OnDestroy.
    scheme->OnSchemeBuy([this] { OnSchemePurchase(); });
    scheme->Init(*talant, isSchemes_, closeItemDescription_, openItemDescription_);
    schemeCards_.push_back(scheme);
  }
}

void SchemesUIController::Show() {
  if (canvasGroup_) canvasGroup_->SetShown(true);
  if (gamepadController_) gamepadController_->SetSchemes(schemeCards_);
}

void SchemesUIController::Hide() {
  if (canvasGroup_) canvasGroup_->SetShown(false);
}

bool SchemesUIController::shown() const { return canvasGroup_ && canvasGroup_->shown(); }

// States are brought up to date before the sort, which groups by them.
void SchemesUIController::Refresh() {
  for (SchemeUIController* cell : schemeCards_) cell->UpdateState();
  Sort(schemeCards_);
  UpdateCounter();
}

// Counts from the stored values and not from the cells, so the result is right even before the
// cells exist or have been refreshed. Bought items, with a value of 1 or more, are left out.
int SchemesUIController::GetOpenSchemesCount() const {
  return static_cast<int>(std::count_if(schemeMap_.begin(), schemeMap_.end(), [this](const core::TalantDefinition* talant) {
    return TalantController::IsItemOpen(talant->name, isSchemes_) && TalantController::GetTalantValue(talant->name) < 1;
  }));
}

void SchemesUIController::UpdateCounter() {
  if (!counterUI_) return;
  const int open = GetOpenSchemesCount();
  counterUI_->UpdateCounter(open > 0, open);
}

// The counter can change right away because it reads the store; the cells wait for SortLater, so
// the bought one does not jump away under the press.
void SchemesUIController::OnSchemePurchase() {
  // Another purchase within the wait sorts once, after the last.
  if (sorting_) StopCoroutine(sorting_);
  sorting_ = StartCoroutine(SortLater());
  UpdateCounter();
}

engine::Routine SchemesUIController::SortLater() {
  co_await engine::WaitForSeconds{kSortDelay};
  sorting_ = {};
  Sort(schemeCards_);
}

// The event comes for talents of other lists as well, so the counter is touched only when this
// grid holds the same definition, compared by address.
void SchemesUIController::OnBuyTalant(const core::TalantDefinition* const& talant) {
  if (std::find(schemeMap_.begin(), schemeMap_.end(), talant) != schemeMap_.end()) UpdateCounter();
}

// Three passes, one per state, keep the earlier order within each group: A closed, B open, C
// purchased, D open becomes C, B, D, A.
void SchemesUIController::Sort(const std::vector<SchemeUIController*>& cells) {
  std::vector<SchemeUIController*> sorted;
  sorted.reserve(cells.size());
  for (const SchemeUIController::State state :
       {SchemeUIController::State::purchased, SchemeUIController::State::open, SchemeUIController::State::close}) {
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(sorted),
                 [state](const SchemeUIController* cell) { return cell->GetState() == state; });
  }
  for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->transform().SetSiblingIndex(static_cast<int>(i));
  // cells is usually schemeCards_ itself, so the member is replaced only here, after the last read
  // of cells.
  schemeCards_ = std::move(sorted);
  // A hidden grid must not hand over its cells, or the pad would move through a tab that is not on
  // screen; Show passes them when the grid opens.
  if (gamepadController_ && shown()) gamepadController_->SetSchemes(schemeCards_);
}

void SchemesUIController::ClearPanel() {
  if (schemesPanel_) {
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the panel
    // immediately.
    for (int i = schemesPanel_->childCount() - 1; i >= 0; --i) engine::Destroy(schemesPanel_->GetChild(i).gameObject());
  }
  schemeCards_.clear();
}

}  // namespace heroes
