/*
 * Runs the flow that timed pack offers share, from finding the panels to taking the offer down.
 * InitPacks comes first: it stores the panels and the offer type, the key by which the bar button
 * is later removed. ShowOffer then fills the panels, starts the countdown and adds the button.
 * When the time is up the countdown calls the subclass's OnEnd, while EndOffer is the shared way
 * to stop, close and remove the button.
 */
#include "src/ui/offers/OfferPacksWindow.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/OfferPacks.h"
#include "src/offers/OfferTimerText.h"
#include "src/ui/offers/OfferPackPanel.h"
#include "src/ui/offers/OfferRewardsAnimation.h"
#include "src/ui/offers/OffersButtons.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {

void OfferPacksWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &OfferPacksWindow::window_);
  t.Widget("Window/Frame", &OfferPacksWindow::body_);
  t.Widget("Window/Frame/timerText", &OfferPacksWindow::timerText_);
  t.Widget("Window/Frame/closeButton", &OfferPacksWindow::closeButton_);
  t.Click("Window/Frame/closeButton", &OfferPacksWindow::OnCloseClick);
}

void OfferPacksWindow::InitPacks(offers::PopUpOfferType offerType, std::size_t packCount,
                                 std::function<void(int)> onTake) {
  offerType_ = offerType;
  placement_.Init(window_.get(), body_.get(), offerType);
  packs_.assign(packCount, nullptr);
  for (std::size_t i = 0; i < packCount; ++i) {
    engine::Transform* at = transform().Find("Window/Frame/packs/pack" + std::to_string(i));
    // A panel that is not found stays as a null entry, so the other packs keep their numbers.
    packs_[i] = at ? at->gameObject().GetComponent<OfferPackPanel>() : nullptr;
    if (packs_[i]) packs_[i]->onTake = [onTake, i] { onTake(static_cast<int>(i)); };
  }
}

void OfferPacksWindow::ShowOffer(const offers::OfferPacksConfig& config, engine::DateTime startTime,
                                 std::function<void()> onButtonClick) {
  for (std::size_t i = 0; i < packs_.size(); ++i) {
    if (!packs_[i]) continue;
    const bool configured = i < config.offers.size();
    packs_[i]->gameObject().SetActive(configured);
    if (configured) packs_[i]->SetPack(config.offers[i]);
  }
  const engine::TimeSpan duration = engine::TimeSpan::FromDays(config.durationDays);
  // A repeated ShowOffer replaces the running countdown; two at once would both write the timer
  // text and both call OnEnd.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown(startTime + duration));
  if (OffersButtons* bar = OffersButtons::Get()) {
    bar->AddButton(config.buttonIcon, startTime, duration, std::move(onButtonClick), offerType_);
  }
}

engine::Routine OfferPacksWindow::Countdown(engine::DateTime endTime) {
  while (true) {
    const engine::TimeSpan left = endTime - core::TimeManager::GetUtcNow();
    if (left <= engine::TimeSpan::Zero) break;
    timerText_->set_text(engine::Localization::Translate("tkEndsIn") + " <color=#FFF600FF>" +
                         offers::OfferTimerText::Build(left, ":", true));
    // Days() is tested too because Hours() is only the hours part: 1 day and 20 minutes left has
    // Hours() 0. From 1:00:30 the next wait is 60 seconds, and from 0:59:30 on it is one second.
    co_await engine::WaitForSeconds{left.Hours() >= 1 || left.Days() >= 1 ? 60.0f : 1.0f};
  }
  // Cleared before OnEnd, so an EndOffer called from there finds no handle and does not stop the
  // routine it is running in.
  countdown_ = {};
  OnEnd();
}

OfferPackPanel* OfferPacksWindow::PanelOf(int number) const {
  return number >= 0 && number < static_cast<int>(packs_.size()) ? packs_[static_cast<std::size_t>(number)].get()
                                                                 : nullptr;
}

engine::Routine OfferPacksWindow::PlayPackRewards(int number, std::vector<shop::RewardData> rewards) {
  std::vector<engine::Ref<engine::Transform>> points;
  // Without a panel the points stay empty, and the rewards then start from the window's body.
  if (OfferPackPanel* panel = PanelOf(number)) points = panel->Points();
  engine::Ref<engine::Transform> fallback(body_.get());
  co_await OfferRewardsAnimation::Play(std::move(rewards), std::move(points), fallback, true);
}

void OfferPacksWindow::EndOffer() {
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = {};
  OnCloseClick();
  if (OffersButtons* bar = OffersButtons::Get()) bar->RemoveButton(offerType_);
}

}  // namespace ui
