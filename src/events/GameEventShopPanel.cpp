/*
 * Shows and hides the event shop and keeps its row in order. Awake builds the scrolling row and
 * one tickets slot, and subscribes Show to the shop button event. Each Show publishes the opening,
 * on which the special offers refill the same row, then puts the tickets slot back in front.
 */
#include "src/events/GameEventShopPanel.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventShopSpecialOffers.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/TicketsSpecialOfferSlot.h"
#include "src/ui/widgets/ScrollClip.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace events {

using ShopPanel = GameEventShopPanel;

// Two paths are bound twice, once for the object or its transform and once for a component on it.
void GameEventShopPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &ShopPanel::content_);
  t.Widget("content", &ShopPanel::windowAnimation_);
  t.Widget("content/Frame/Viewport", &ShopPanel::viewport_);
  t.Widget("content/Frame/Viewport/Content", &ShopPanel::row_);
  t.Widget("content/Frame/Viewport/Content", &ShopPanel::offers_);
  t.Click("content/Frame/closeButton", &ShopPanel::Hide);
}

void GameEventShopPanel::Awake() {
  windowAnimation_->HideInstantly();
  content_->SetActive(false);
  auto& scroll = viewport_->AddComponent<engine::ScrollRect>();
  scroll.set_content(row_.get());
  scroll.set_vertical(false);
  viewport_->AddComponent<ui::ScrollClip>();
  // The row grows with its slots, which gives the sideways scroll its range.
  row_->gameObject().AddComponent<engine::ContentSizeFitter>().set_horizontalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  if (engine::GameObject* tickets = engine::Layouts::Instantiate("TicketsSpecialOfferSlot", row_.get())) {
    // Made once and kept, unlike the special offer slots, which are made anew at each opening.
    ticketsSlot_ = tickets->GetComponent<TicketsSpecialOfferSlot>();
  }
  if (!ticketsSlot_) engine::Log::Error("GameEventShopPanel: no TicketsSpecialOfferSlot layout; the tickets offer is not sold");
  subs_.Add<OnHeroicChallengeShopButtonClickEvent>(this, &ShopPanel::Show);
}

void GameEventShopPanel::OnDestroy() { subs_.Clear(); }

bool GameEventShopPanel::isShown() const { return content_->activeSelf(); }

void GameEventShopPanel::Show() {
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
  StartCoroutine(RefreshLayout());
  core::GlobalEventManager::Get().GetEvent<GameEventShopOpenEvent>().Publish();
  // The offers are laid out again on the opening, each put first; the tickets offer leads them.
  if (ticketsSlot_) {
    ticketsSlot_->Refresh();
    // Must follow the Publish above: each new offer slot is put first, so moving this one earlier
    // would leave it behind them.
    ticketsSlot_->transform().SetAsFirstSibling();
  }
}

void GameEventShopPanel::Hide() {
  if (!isShown()) return;
  // The animation may end after the panel is destroyed; the Ref then tests false and nothing is
  // touched. Until it ends the content stays active and isShown() is true.
  engine::Ref<ShopPanel> self(this);
  windowAnimation_->PlayHideAnimation([self] {
    if (self) self->content_->SetActive(false);
  });
}

engine::Routine GameEventShopPanel::RefreshLayout() {
  co_await engine::NextFrame{};
  // The widgets are tested again because they may have gone during the wait.
  if (row_) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row_);
  if (viewport_) {
    if (auto* scroll = viewport_->GetComponent<engine::ScrollRect>()) scroll->set_horizontalNormalizedPosition(0);
  }
}

}  // namespace events
