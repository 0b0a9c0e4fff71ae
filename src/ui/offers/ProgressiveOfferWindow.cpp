#include "src/ui/offers/ProgressiveOfferWindow.h"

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
#include "src/offers/ProgressiveOfferController.h"
#include "src/offers/ProgressiveOfferEvents.h"
#include "src/ui/offers/OfferPackPanel.h"
#include "src/ui/offers/OfferRewardsAnimation.h"
#include "src/ui/offers/OffersButtons.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {
namespace {
template <class E>
void PublishProgressive() {
  core::GlobalEventManager::Get().GetEvent<E>().Publish();
}
}  // namespace

void ProgressiveOfferWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &ProgressiveOfferWindow::window_);
  t.Widget("Window/Frame", &ProgressiveOfferWindow::body_);
  t.Widget("Window/Frame/timerText", &ProgressiveOfferWindow::timerText_);
  t.Widget("Window/Frame/closeButton", &ProgressiveOfferWindow::closeButton_);
  t.Click("Window/Frame/closeButton", &ProgressiveOfferWindow::OnCloseClick);
}

void ProgressiveOfferWindow::Start() {
  placement_.Init(window_.get(), body_.get(), offers::PopUpOfferType::progressiveOffer);
  // The packs are the layout's pack0..pack3 under packs.
  for (std::size_t i = 0; i < kPacks; ++i) {
    engine::Transform* at = transform().Find("Window/Frame/packs/pack" + std::to_string(i));
    packs_[i] = at ? at->gameObject().GetComponent<OfferPackPanel>() : nullptr;
    if (packs_[i]) {
      packs_[i]->onTake = [i] {
        core::GlobalEventManager::Get().GetEvent<offers::OnProgressiveOfferTakeClickEvent>().Publish(
            static_cast<int>(i));
      };
    }
  }
  subs_.Add<offers::OnProgressiveOfferReadyEvent>(this, &ProgressiveOfferWindow::OnReady);
  subs_.Add<offers::OnProgressiveOfferFirstShowEvent>(this, &ProgressiveOfferWindow::OnFirstShow);
  subs_.Add<offers::OnProgressiveOfferButtonClickEvent>(this, &ProgressiveOfferWindow::ShowFromButton);
  subs_.Add<offers::OnProgressiveOfferPackTakenEvent>(this, &ProgressiveOfferWindow::OnTaken);
  subs_.Add<offers::OnProgressiveOfferEndEvent>(this, &ProgressiveOfferWindow::OnEnd);
  PublishProgressive<offers::OnProgressiveOfferWindowAppearEvent>();
}

void ProgressiveOfferWindow::OnDestroy() {
  subs_.Clear();
  PublishProgressive<offers::OnProgressiveOfferWindowDestroyEvent>();
}

void ProgressiveOfferWindow::OnReady(const offers::ProgressiveOfferState* const& state) {
  state_ = state;
  for (std::size_t i = 0; i < kPacks; ++i) {
    if (!packs_[i]) continue;
    const bool configured = i < state->config.offers.size();
    packs_[i]->gameObject().SetActive(configured);
    if (configured) packs_[i]->SetPack(state->config.offers[i]);
  }
  UpdatePacks();
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown(state->EndTime()));
  if (OffersButtons* bar = OffersButtons::Get()) {
    bar->AddButton(
        state->config.buttonIcon, state->startTime, engine::TimeSpan::FromDays(state->config.durationDays),
        [] { PublishProgressive<offers::OnProgressiveOfferButtonClickEvent>(); }, offers::PopUpOfferType::progressiveOffer);
  }
}

void ProgressiveOfferWindow::UpdatePacks() {
  if (!state_) return;
  for (std::size_t i = 0; i < kPacks && i < state_->bought.size(); ++i) {
    if (packs_[i]) packs_[i]->SetState(state_->bought[i], state_->IsLocked(static_cast<int>(i)));
  }
}

// Once a minute, then every second in the last hour; at the end the offer goes.
engine::Routine ProgressiveOfferWindow::Countdown(engine::DateTime endTime) {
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

void ProgressiveOfferWindow::OnFirstShow() { placement_.ShowAsPopUp(); }

void ProgressiveOfferWindow::ShowFromButton() { placement_.ShowInFrame(); }

void ProgressiveOfferWindow::OnCloseClick() {
  if (!placement_.isShown()) return;
  // A pop-up belongs to the first-show chain, which goes on once it is gone.
  placement_.Close([] { PublishProgressive<offers::OnProgressiveOfferCheckedEvent>(); });
}

void ProgressiveOfferWindow::OnTaken(const offers::ProgressiveOfferTaken& taken) {
  OfferPackPanel* panel = taken.pack < static_cast<int>(kPacks) ? packs_[static_cast<std::size_t>(taken.pack)].get()
                                                                : nullptr;
  if (panel) panel->HideButtons();
  StartCoroutine(PlayOut(taken));
}

engine::Routine ProgressiveOfferWindow::PlayOut(offers::ProgressiveOfferTaken taken) {
  OfferPackPanel* panel = taken.pack < static_cast<int>(kPacks) ? packs_[static_cast<std::size_t>(taken.pack)].get()
                                                                : nullptr;
  std::vector<engine::Ref<engine::Transform>> points;
  if (panel) points = panel->Points();
  engine::Ref<engine::Transform> fallback(body_.get());
  co_await OfferRewardsAnimation::Play(std::move(taken.rewards), std::move(points), fallback, true);
  UpdatePacks();
  PublishProgressive<offers::OnProgressiveOfferRewardsShownEvent>();
}

void ProgressiveOfferWindow::OnEnd() {
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = {};
  state_ = nullptr;
  OnCloseClick();
  if (OffersButtons* bar = OffersButtons::Get()) bar->RemoveButton(offers::PopUpOfferType::progressiveOffer);
}

}  // namespace ui
