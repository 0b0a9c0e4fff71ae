#include "src/ui/offers/ThreeOffersInOneWindow.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/OfferTimerText.h"
#include "src/offers/ThreeInOneOfferEvents.h"
#include "src/offers/ThreeOffersInOne.h"
#include "src/ui/offers/OfferPackPanel.h"
#include "src/ui/offers/OfferRewardsAnimation.h"
#include "src/ui/offers/OffersButtons.h"
#include "src/ui/widgets/WindowUIAnimation.h"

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
  t.Widget("Window", &ThreeOffersInOneWindow::window_);
  t.Widget("Window/Frame", &ThreeOffersInOneWindow::body_);
  t.Widget("Window/Frame/timerText", &ThreeOffersInOneWindow::timerText_);
  t.Widget("Window/Frame/closeButton", &ThreeOffersInOneWindow::closeButton_);
  t.Widget("Window/Frame/buyAllButton", &ThreeOffersInOneWindow::buyAllButton_);
  t.Widget("Window/Frame/buyAllButton/price", &ThreeOffersInOneWindow::allPrice_);
  t.Click("Window/Frame/closeButton", &ThreeOffersInOneWindow::OnCloseClick);
  t.Click("Window/Frame/buyAllButton", &ThreeOffersInOneWindow::OnBuyAllClick);
}

void ThreeOffersInOneWindow::Start() {
  placement_.Init(window_.get(), body_.get(), offers::PopUpOfferType::threeInOneOffer);
  // The packs are the layout's pack0..pack2 under packs.
  for (std::size_t i = 0; i < kPacks; ++i) {
    engine::Transform* at = transform().Find("Window/Frame/packs/pack" + std::to_string(i));
    packs_[i] = at ? at->gameObject().GetComponent<OfferPackPanel>() : nullptr;
    if (packs_[i]) packs_[i]->onTake = [i] { PublishBuy(static_cast<int>(i)); };
  }
  subs_.Add<offers::OnThreeInOneOfferReadyEvent>(this, &ThreeOffersInOneWindow::OnReady);
  subs_.Add<offers::OnThreeInOneOfferFirstShowEvent>(this, &ThreeOffersInOneWindow::OnFirstShow);
  subs_.Add<offers::OnThreeInOneOfferButtonClickEvent>(this, &ThreeOffersInOneWindow::ShowFromButton);
  subs_.Add<offers::OnThreeInOneOfferBoughtEvent>(this, &ThreeOffersInOneWindow::OnBought);
  subs_.Add<offers::OnThreeInOneOfferEndEvent>(this, &ThreeOffersInOneWindow::OnEnd);
  PublishThreeInOne<offers::OnThreeInOneOfferWindowAppearEvent>();
}

void ThreeOffersInOneWindow::OnDestroy() {
  subs_.Clear();
  PublishThreeInOne<offers::OnThreeInOneOfferWindowDestroyEvent>();
}

void ThreeOffersInOneWindow::OnReady(const offers::ThreeInOneOfferState* const& state) {
  for (std::size_t i = 0; i < kPacks; ++i) {
    if (!packs_[i]) continue;
    const bool configured = i < state->config.offers.size();
    packs_[i]->gameObject().SetActive(configured);
    if (!configured) continue;
    packs_[i]->SetPack(state->config.offers[i]);
    packs_[i]->SetState(false, false);
  }
  const bool sellsAll = state->config.allPacksPrice.has_value();
  if (buyAllButton_) buyAllButton_->SetActive(sellsAll);
  if (allPrice_) allPrice_->set_text(sellsAll ? "$" + shop::GetPrice(*state->config.allPacksPrice) : std::string());
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown(state->EndTime()));
  if (OffersButtons* bar = OffersButtons::Get()) {
    bar->AddButton(
        state->config.buttonIcon, state->startTime, engine::TimeSpan::FromDays(state->config.durationDays),
        [] { PublishThreeInOne<offers::OnThreeInOneOfferButtonClickEvent>(); }, offers::PopUpOfferType::threeInOneOffer);
  }
}

// Once a minute, then every second in the last hour; at the end the offer goes.
engine::Routine ThreeOffersInOneWindow::Countdown(engine::DateTime endTime) {
  while (true) {
    const engine::TimeSpan left = endTime - core::TimeManager::GetUtcNow();
    if (left <= engine::TimeSpan::Zero) break;
    timerText_->set_text(engine::Localization::Translate("tkEndsIn") + " <color=#FFF600FF>" +
                         offers::OfferTimerText::Build(left, ":", true));
    co_await engine::WaitForSeconds{left.Hours() >= 1 || left.Days() >= 1 ? 60.0f : 1.0f};
  }
  countdown_ = {};
  OnEnd();
}

void ThreeOffersInOneWindow::OnFirstShow() { placement_.ShowAsPopUp(); }

void ThreeOffersInOneWindow::ShowFromButton() { placement_.ShowInFrame(); }

void ThreeOffersInOneWindow::OnCloseClick() {
  if (!placement_.isShown()) return;
  // A pop-up belongs to the first-show chain, which goes on once it is gone.
  placement_.Close([] { PublishThreeInOne<offers::OnThreeInOneOfferFirstShowCheckedEvent>(); });
}

// Any number from the pack count up buys every pack.
void ThreeOffersInOneWindow::OnBuyAllClick() { PublishBuy(static_cast<int>(kPacks) + 1); }

void ThreeOffersInOneWindow::OnBought(const std::map<int, std::vector<shop::RewardData>>& packs) {
  if (closeButton_) closeButton_->SetActive(false);
  if (buyAllButton_) buyAllButton_->SetActive(false);
  for (const engine::Ref<OfferPackPanel>& panel : packs_) {
    if (panel) panel->HideButtons();
  }
  StartCoroutine(PlayOut(packs));
}

// Pack by pack in number order, each from its own panel's reward slots.
engine::Routine ThreeOffersInOneWindow::PlayOut(std::map<int, std::vector<shop::RewardData>> packs) {
  for (auto& [number, rewards] : packs) {
    OfferPackPanel* panel =
        number >= 0 && number < static_cast<int>(kPacks) ? packs_[static_cast<std::size_t>(number)].get() : nullptr;
    std::vector<engine::Ref<engine::Transform>> points;
    if (panel) points = panel->Points();
    engine::Ref<engine::Transform> fallback(body_.get());
    co_await OfferRewardsAnimation::Play(std::move(rewards), std::move(points), fallback, true);
  }
  if (closeButton_) closeButton_->SetActive(true);
  PublishThreeInOne<offers::OnThreeInOneOfferRewardsShownEvent>();
}

void ThreeOffersInOneWindow::OnEnd() {
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = {};
  OnCloseClick();
  if (OffersButtons* bar = OffersButtons::Get()) bar->RemoveButton(offers::PopUpOfferType::threeInOneOffer);
}

}  // namespace ui
