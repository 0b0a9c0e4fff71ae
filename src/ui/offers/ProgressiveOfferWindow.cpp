/*
 * Connects a four-pack offer window to the global event bus. The controller's state arrives
 * through OnReady and is kept as a pointer that UpdatePacks reads to set the panels; OnEnd drops
 * it. A click on a pack is only published, and the panels change when the taken event comes back
 * and its rewards have played.
 */
#include "src/ui/offers/ProgressiveOfferWindow.h"

#include <utility>

#include "src/core/events/GlobalEventManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/ProgressiveOfferController.h"
#include "src/offers/ProgressiveOfferEvents.h"
#include "src/ui/offers/OfferPackPanel.h"

namespace ui {
namespace {
template <class E>
void PublishProgressive() {
  core::GlobalEventManager::Get().GetEvent<E>().Publish();
}
}  // namespace

void ProgressiveOfferWindow::Start() {
  // The lambda captures nothing, so a click reaches the bus without depending on this object.
  InitPacks(offers::PopUpOfferType::progressiveOffer, kPacks, [](int pack) {
    core::GlobalEventManager::Get().GetEvent<offers::OnProgressiveOfferTakeClickEvent>().Publish(pack);
  });
  subs_.Add<offers::OnProgressiveOfferReadyEvent>(this, &ProgressiveOfferWindow::OnReady);
  subs_.Add<offers::OnProgressiveOfferFirstShowEvent>(this, &ProgressiveOfferWindow::OnFirstShow);
  subs_.Add<offers::OnProgressiveOfferButtonClickEvent>(this, &ProgressiveOfferWindow::ShowFromButton);
  subs_.Add<offers::OnProgressiveOfferPackTakenEvent>(this, &ProgressiveOfferWindow::OnTaken);
  subs_.Add<offers::OnProgressiveOfferEndEvent>(this, &ProgressiveOfferWindow::OnEnd);
  // Comes after the subscriptions, so a ready event published in direct reply already finds
  // OnReady listening.
  PublishProgressive<offers::OnProgressiveOfferWindowAppearEvent>();
}

void ProgressiveOfferWindow::OnDestroy() {
  // Unsubscribes before announcing the destruction, so nothing published in reply can reach this
  // window.
  subs_.Clear();
  PublishProgressive<offers::OnProgressiveOfferWindowDestroyEvent>();
}

void ProgressiveOfferWindow::OnReady(const offers::ProgressiveOfferState* const& state) {
  // Keeps the pointer, not a copy: the state must stay alive until OnEnd clears it.
  state_ = state;
  ShowOffer(state->config, state->startTime, [] { PublishProgressive<offers::OnProgressiveOfferButtonClickEvent>(); });
  UpdatePacks();
}

void ProgressiveOfferWindow::UpdatePacks() {
  if (!state_) return;
  // Bounded by both sizes: with three entries in bought, the fourth panel keeps the look it had.
  for (std::size_t i = 0; i < kPacks && i < state_->bought.size(); ++i) {
    if (packs_[i]) packs_[i]->SetState(state_->bought[i], state_->IsLocked(static_cast<int>(i)));
  }
}

void ProgressiveOfferWindow::OnCloseClick() {
  if (!placement_.isShown()) return;
  // A pop-up belongs to the first-show chain, which goes on once it is gone.
  placement_.Close([] { PublishProgressive<offers::OnProgressiveOfferCheckedEvent>(); });
}

void ProgressiveOfferWindow::OnTaken(const offers::ProgressiveOfferTaken& taken) {
  if (OfferPackPanel* panel = PanelOf(taken.pack)) panel->HideButtons();
  StartCoroutine(PlayOut(taken));
}

engine::Routine ProgressiveOfferWindow::PlayOut(offers::ProgressiveOfferTaken taken) {
  co_await PlayPackRewards(taken.pack, std::move(taken.rewards));
  // The offer may have ended while the rewards played. UpdatePacks then returns on the null state,
  // and the event below is still published.
  UpdatePacks();
  PublishProgressive<offers::OnProgressiveOfferRewardsShownEvent>();
}

void ProgressiveOfferWindow::OnEnd() {
  state_ = nullptr;
  EndOffer();
}

}  // namespace ui
