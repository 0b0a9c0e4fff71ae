/*
 * Runs the offer to play on after a limit is reached. OnLimitReached holds the player's hero and,
 * after a delay, shows the panel and starts a countdown; an advertisement or crystals lead to
 * PlayOn, while a timeout or failed advertisement leads to Lose. PlayOn releases the hero and
 * marks the offer as used, so the next limit loses at once. Lose sets isOver_, after which neither
 * outcome can happen again.
 */
#include "src/modes/ContinueOfferPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/HeroHold.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/NotEnoughCrystalsPanel.h"
#include "src/shop/ShopWindow.h"
#include "src/ui/widgets/SButton.h"

namespace modes {

namespace {

// Visibility is alpha, which isShown and isShopShown read back; turning off raycast blocking keeps
// the transparent group from catching clicks.
void ShowGroup(engine::CanvasGroup& group, bool shown) {
  group.set_alpha(shown ? 1.0f : 0.0f);
  group.set_interactable(shown);
  group.set_blocksRaycasts(shown);
}

}  // namespace

void ContinueOfferPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ContinueOfferPanel::canvasGroup_);
  t.Widget("shop", &ContinueOfferPanel::canvasShop_);
  t.Widget("frame/timerText", &ContinueOfferPanel::timerText_);
  t.Widget("frame/progressBar/fill", &ContinueOfferPanel::progressBar_);
  t.Widget("frame/buttons/crystalsButton", &ContinueOfferPanel::crystalsButton_);
  t.Widget("frame/buttons/ADButton", &ContinueOfferPanel::ADButton_);
  t.Click("frame/closeButton", &ContinueOfferPanel::OnCloseButtonClick);
  t.Click("frame/buttons/crystalsButton", &ContinueOfferPanel::OnCrystalsButtonClick);
  t.Click("frame/buttons/ADButton", &ContinueOfferPanel::OnADButtonClick);
}

void ContinueOfferPanel::Awake() {
  Hide();
  const backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads || !ads->canShowAds()) {
    // The crystals' button stands alone in the middle.
    ADButton_->gameObject().SetActive(false);
    auto* rect = crystalsButton_->gameObject().GetComponent<engine::RectTransform>();
    if (rect) rect->set_anchoredPosition(engine::Vector2(0.0f, rect->anchoredPosition().y));
  }
}

void ContinueOfferPanel::OnDestroy() { subs_.Clear(); }

bool ContinueOfferPanel::isShown() const { return canvasGroup_->alpha() > 0.0f; }
bool ContinueOfferPanel::isShopShown() const { return canvasShop_->alpha() > 0.0f; }

void ContinueOfferPanel::OnLimitReached() {
  if (isOver_) return;
  HoldOwnHero(true);
  if (isSecondTimeShow_) {
    Lose();
    return;
  }
  // A repeated call during the delay starts it over, so one pending show remains.
  if (showing_) StopCoroutine(showing_);
  showing_ = StartCoroutine(ShowLater());
}

engine::Routine ContinueOfferPanel::ShowLater() {
  co_await engine::WaitForSeconds{kShowDelay};
  showing_ = {};
  ShowGroup(*canvasGroup_, true);
  StopTimer();
  timer_ = StartCoroutine(Countdown());
}

// The shown seconds are truncated: 9.98 left reads 9. With time_ at 10, a frame of 0.02 s adds
// 0.002 to the bar, which fills up as the time runs out.
engine::Routine ContinueOfferPanel::Countdown() {
  curTime_ = time_;
  progressBar_->set_fillAmount(0.0f);
  timerText_->set_text(std::to_string(static_cast<int>(curTime_)));
  for (;;) {
    co_await engine::NextFrame{};
    if (curTime_ <= 0.0f) {
      // Cleared first, because Lose calls StopTimer, which would otherwise stop the coroutine now
      // running.
      timer_ = {};
      Lose();
      co_return;
    }
    // An open shop pauses the countdown, leaving time to buy crystals; the frame's delta is not
    // subtracted.
    if (shop::ShopWindow::IsOpen() || shop::NotEnoughCrystalsPanel::IsOpen()) continue;
    const float dt = engine::Time::deltaTime();
    curTime_ -= dt;
    progressBar_->set_fillAmount(progressBar_->fillAmount() + dt / time_);
    timerText_->set_text(std::to_string(static_cast<int>(curTime_)));
  }
}

void ContinueOfferPanel::StopTimer() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

void ContinueOfferPanel::OnADButtonClick() {
  // The countdown must not run out and lose the game while the advertisement is being checked or
  // shown.
  StopTimer();
  if (IsFree()) {
    PlayOn();
    return;
  }
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads) {
    engine::Log::Error(gameObject().name() + ": no advertisement front in the scene");
    Lose();
    return;
  }
  // The answers can come after the panel is gone, so the callbacks hold a Ref and test it before
  // use.
  engine::Ref<ContinueOfferPanel> self(this);
  ads->CheckAD(
      [self, ads] {
        ads->ShowAds([self](backend::ShowResult result) {
          if (!self) return;
          if (result != backend::ShowResult::Success) {
            self->Lose();
            return;
          }
          self->PlayOn();
          self->SendAdsWatched();
        });
      },
      [self] {
        if (self) self->Lose();
      });
}

void ContinueOfferPanel::OnCrystalsButtonClick() {
  if (!shop::Crystals::CanBuy(crystalsCost_)) {
    // The countdown is not stopped on this path; Countdown itself pauses while a shop window is
    // open.
    core::GlobalEventManager::Get().GetEvent<shop::OnPurchaseForCrystalsFailEvent>().Publish();
    ShowGroup(*canvasShop_, true);
    return;
  }
  StopTimer();
  shop::Crystals::ReduceCrystals(crystalsCost_);
  shop::Crystals::UpdateCrystals();
  PlayOn();
}

void ContinueOfferPanel::PlayOn() {
  // An answer arriving after the game was lost must not let the hero play on.
  if (isOver_) return;
  Hide();
  HoldOwnHero(false);
  isSecondTimeShow_ = true;
  if (player::PlayerHealth* health = player::PlayerHealth::GetCurrentPlayerHealth()) health->SetImmortall(kImmuneTime);
  OnPlayOn();
}

void ContinueOfferPanel::Lose() {
  if (isOver_) return;
  // Set before GameOver, so a second call returns early and the game ends once.
  isOver_ = true;
  StopTimer();
  Hide();
  run::GameManager::Get().GameOver(false);
}

void ContinueOfferPanel::Hide() {
  ShowGroup(*canvasGroup_, false);
  ShowGroup(*canvasShop_, false);
}

}  // namespace modes
