/*
 * Runs the menu window that sells three packs one by one or all at once, driven by global events.
 * Ready fills the panels and the buy-all price and hands the offer to the base class, clicks go
 * out as a pack number, and Bought starts a coroutine that plays the rewards. The window buys
 * nothing itself: it publishes the request and waits for the answering event.
 */
#include "src/ui/offers/ThreeOffersInOneWindow.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/ThreeInOneOfferEvents.h"
#include "src/offers/ThreeOffersInOne.h"
#include "src/ui/offers/OfferPackPanel.h"

namespace ui {
namespace {
template <class E>
void PublishThreeInOne() {
  core::GlobalEventManager::Get().GetEvent<E>().Publish();
}
void PublishBuy(int number) {
  core::GlobalEventManager::Get().GetEvent<offers::OnThreeInOneOfferBuyClickEvent>().Publish(number);
}
}  // namespace

void ThreeOffersInOneWindow::BindWidgets(engine::WidgetTable& t) {
  OfferPacksWindow::BindWidgets(t);
  t.Widget("Window/Frame/buyAllButton", &ThreeOffersInOneWindow::buyAllButton_);
  t.Widget("Window/Frame/buyAllButton/price", &ThreeOffersInOneWindow::allPrice_);
  t.Click("Window/Frame/buyAllButton", &ThreeOffersInOneWindow::OnBuyAllClick);
}

void ThreeOffersInOneWindow::Start() {
  // The packs are set up and the handlers subscribed before the appear event goes out, so a
  // listener that answers it at once with the ready event finds the window able to take it.
  InitPacks(offers::PopUpOfferType::threeInOneOffer, kPacks, &PublishBuy);
  subs_.Add<offers::OnThreeInOneOfferReadyEvent>(this, &ThreeOffersInOneWindow::OnReady);
  subs_.Add<offers::OnThreeInOneOfferFirstShowEvent>(this, &ThreeOffersInOneWindow::OnFirstShow);
  subs_.Add<offers::OnThreeInOneOfferButtonClickEvent>(this, &ThreeOffersInOneWindow::ShowFromButton);
  subs_.Add<offers::OnThreeInOneOfferBoughtEvent>(this, &ThreeOffersInOneWindow::OnBought);
  subs_.Add<offers::OnThreeInOneOfferEndEvent>(this, &ThreeOffersInOneWindow::OnEnd);
  PublishThreeInOne<offers::OnThreeInOneOfferWindowAppearEvent>();
}

void ThreeOffersInOneWindow::OnDestroy() {
  // Unsubscribing first keeps anything published in reply to the destroy event from reaching a
  // window that is going away.
  subs_.Clear();
  PublishThreeInOne<offers::OnThreeInOneOfferWindowDestroyEvent>();
}

void ThreeOffersInOneWindow::OnReady(const offers::ThreeInOneOfferState* const& state) {
  // Bounded by both counts: with two configured offers only panels 0 and 1 are reset.
  for (std::size_t i = 0; i < kPacks && i < state->config.offers.size(); ++i) {
    if (packs_[i]) packs_[i]->SetState(false, false);
  }
  // The price is optional. Without one the button is hidden and the label emptied, and the
  // optional is not dereferenced.
  const bool sellsAll = state->config.allPacksPrice.has_value();
  if (buyAllButton_) buyAllButton_->SetActive(sellsAll);
  if (allPrice_) allPrice_->set_text(sellsAll ? "$" + shop::GetPrice(*state->config.allPacksPrice) : std::string());
  ShowOffer(state->config, state->startTime, [] { PublishThreeInOne<offers::OnThreeInOneOfferButtonClickEvent>(); });
}

void ThreeOffersInOneWindow::OnCloseClick() {
  if (!placement_.isShown()) return;
  // A pop-up belongs to the first-show chain, which goes on once it is gone.
  placement_.Close([] { PublishThreeInOne<offers::OnThreeInOneOfferFirstShowCheckedEvent>(); });
}

// Any number from the pack count up buys every pack.
void ThreeOffersInOneWindow::OnBuyAllClick() { PublishBuy(static_cast<int>(kPacks) + 1); }

void ThreeOffersInOneWindow::OnBought(const std::map<int, std::vector<shop::RewardData>>& packs) {
  // Closing and buying are blocked while rewards play. PlayOut brings back only the close button;
  // the buy-all button waits for the next OnReady.
  if (closeButton_) closeButton_->SetActive(false);
  if (buyAllButton_) buyAllButton_->SetActive(false);
  for (const engine::Ref<OfferPackPanel>& panel : packs_) {
    if (panel) panel->HideButtons();
  }
  StartCoroutine(PlayOut(packs));
}

// Pack by pack in number order, each from its own panel's reward slots.
engine::Routine ThreeOffersInOneWindow::PlayOut(std::map<int, std::vector<shop::RewardData>> packs) {
  // The map is the coroutine's own copy, so it outlives the event's argument across suspensions
  // and its rewards can be moved out. Keys ascend: packs 3 and 1 play as 1, then 3.
  for (auto& [number, rewards] : packs) co_await PlayPackRewards(number, std::move(rewards));
  if (closeButton_) closeButton_->SetActive(true);
  PublishThreeInOne<offers::OnThreeInOneOfferRewardsShownEvent>();
}

void ThreeOffersInOneWindow::OnEnd() { EndOffer(); }

}  // namespace ui
