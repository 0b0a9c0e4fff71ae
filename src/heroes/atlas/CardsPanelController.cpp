/*
 * Fills a scrolling grid with one view per card, refreshes those views when cards are opened, and
 * shrinks the cells to the viewport's width. Setup has to come before the first UpdateCards, which
 * creates the views while the list is empty and otherwise updates them. That first call may come
 * from Start or from a load or open event, so the views do not depend on one fixed order of these.
 */
#include "src/heroes/atlas/CardsPanelController.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Card.h"
#include "src/core/data/CardsDataBase.h"
#include "src/heroes/AtlasEvents.h"
#include "src/heroes/AtlasPanelController.h"
#include "src/heroes/atlas/CardObjectController.h"
#include "src/items/SelectHeroEvents.h"
#include "src/net/connection/RegionConnectionController.h"
#include "src/ui/widgets/ScrollClip.h"

namespace heroes {

void CardsPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &CardsPanelController::canvasGroup_);
  t.Widget("Viewport", &CardsPanelController::viewport_);
  t.Widget("Viewport", &CardsPanelController::scrollRect_);
  t.Widget("Viewport/Content", &CardsPanelController::content_);
  t.Widget("Viewport/Content", &CardsPanelController::grid_);
}

void CardsPanelController::Awake() {
  scrollRect_->set_content(content_.get());
  scrollRect_->set_horizontal(false);
  // The grid grows with its rows, so the view scrolls down them.
  content_->gameObject().AddComponent<engine::ContentSizeFitter>().set_verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  viewport_->gameObject().AddComponent<ui::ScrollClip>();
  // Taken before FitCells changes the grid: measured later, the limit would be an already shrunken
  // size and the cells could not grow back.
  authoredCell_ = grid_->cellSize();
  subs_.Add<core::OpenCardsEvent>(this, &CardsPanelController::OnCardOpen);
}

void CardsPanelController::Start() {
  if (engine::SceneManager::Get().GetActiveScene().name == net::RegionConnectionController::kCitadelScene) {
    UpdateCards();
    return;
  }
  subs_.Add<core::CardsEndLoadEvent>(this, &CardsPanelController::OnCardsLoad);
}

void CardsPanelController::LateUpdate() { FitCells(); }

void CardsPanelController::Setup(const core::CardsDataBase& cardDb, std::string prefix) {
  cardDb_ = &cardDb;
  prefix_ = std::move(prefix);
}

void CardsPanelController::SetCardsInRow(int cardsInRow) {
  grid_->set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  // At least one column, because FitCells divides by this count.
  grid_->set_constraintCount(std::max(cardsInRow, 1));
  // No viewport has this width, so the next FitCells runs in full even though the width itself did
  // not change.
  fittedWidth_ = -1;
}

void CardsPanelController::FitCells() {
  const float width = viewport_->width();
  if (width == fittedWidth_) return;
  fittedWidth_ = width;
  const int columns = grid_->constraint() == engine::GridLayoutGroup::Constraint::FixedColumnCount ? grid_->constraintCount() : 1;
  const engine::RectOffset& padding = grid_->padding();
  // A width of 350 with padding 10 on each side, spacing 10 and 4 columns leaves 300, so cells are
  // 75 wide; authored at 100 by 140 they become 75 by 105. The lower bound of 1 keeps the size
  // positive in a very narrow viewport.
  const float room = width - static_cast<float>(padding.left + padding.right) - grid_->spacing().x * static_cast<float>(columns - 1);
  const float cell = std::clamp(room / static_cast<float>(columns), 1.0f, authoredCell_.x);
  grid_->set_cellSize({cell, cell * authoredCell_.y / authoredCell_.x});
}

void CardsPanelController::OnCardsLoad(core::CardsEndLoadEventArgs* const&) { UpdateCards(); }

void CardsPanelController::OnCardOpen(core::OpenCardsEventArgs* const&) { UpdateCards(); }

void CardsPanelController::UpdateCards() {
  if (curCards_.empty()) {
    CreateCards();
    return;
  }
  for (const engine::Ref<CardObjectController>& view : curCards_) {
    if (CardObjectController* card = view.get()) card->UpdateCard();
  }
}

void CardsPanelController::CreateCards() {
  if (!cardDb_) {
    // The list stays empty, so a call after Setup still creates the views.
    engine::Log::Error("CardsPanelController: " + gameObject().name() + " has no cards to show");
    return;
  }
  AtlasPanelController* window = AtlasPanelController::Get();
  for (const auto& card : cardDb_->cards) {
    engine::GameObject* made = engine::Layouts::Instantiate(kCardTemplate, content_.get());
    auto* view = made ? made->GetComponent<CardObjectController>() : nullptr;
    if (!view) {
      engine::Log::Error(std::string("CardsPanelController: the layout ") + kCardTemplate + " makes no card view");
      // The same layout serves each card, so the loop ends at the first failure; views made so far
      // stay in the list.
      return;
    }
    if (window) window->AddCardToGamepadWindowController(canvasGroup_.get(), *view);
    // UpdateCard only logs and returns without a card, so Init goes first.
    view->Init(*card, prefix_);
    view->UpdateCard();
    curCards_.emplace_back(view);
  }
}

}  // namespace heroes
