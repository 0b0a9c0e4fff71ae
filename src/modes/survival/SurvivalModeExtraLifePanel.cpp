#include "src/modes/survival/SurvivalModeExtraLifePanel.h"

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
#include "src/backend/services/GameAnalytics.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/HeroHold.h"
#include "src/modes/survival/SurvivalModeEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/NotEnoughCrystalsPanel.h"
#include "src/shop/ShopWindow.h"
#include "src/ui/widgets/SButton.h"

namespace modes {

namespace {

void ShowGroup(engine::CanvasGroup& group, bool shown) {
  group.set_alpha(shown ? 1.0f : 0.0f);
  group.set_interactable(shown);
  group.set_blocksRaycasts(shown);
}

}  // namespace

void SurvivalModeExtraLifePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &SurvivalModeExtraLifePanel::canvasGroup_);
  t.Widget("shop", &SurvivalModeExtraLifePanel::canvasShop_);
  t.Widget("frame/timerText", &SurvivalModeExtraLifePanel::timerText_);
  t.Widget("frame/progressBar/fill", &SurvivalModeExtraLifePanel::progressBar_);
  t.Widget("frame/buttons/crystalsButton", &SurvivalModeExtraLifePanel::crystalsButton_);
  t.Widget("frame/buttons/ADButton", &SurvivalModeExtraLifePanel::ADButton_);
  t.Click("frame/closeButton", &SurvivalModeExtraLifePanel::OnCloseButtonClick);
  t.Click("frame/buttons/crystalsButton", &SurvivalModeExtraLifePanel::OnCrystalsButtonClick);
  t.Click("frame/buttons/ADButton", &SurvivalModeExtraLifePanel::OnADButtonClick);
}

void SurvivalModeExtraLifePanel::Awake() {
  Hide();
  const backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads || !ads->canShowAds()) {
    // The crystals' button stands alone in the middle.
    ADButton_->gameObject().SetActive(false);
    auto* rect = crystalsButton_->gameObject().GetComponent<engine::RectTransform>();
    if (rect) rect->set_anchoredPosition(engine::Vector2(0.0f, rect->anchoredPosition().y));
  }
  subs_.Add<OnSurvivalModeLevelHealthOverEvent>(this, &SurvivalModeExtraLifePanel::OnHealthOver);
}

void SurvivalModeExtraLifePanel::OnDestroy() { subs_.Clear(); }

bool SurvivalModeExtraLifePanel::isShown() const { return canvasGroup_->alpha() > 0.0f; }
bool SurvivalModeExtraLifePanel::isShopShown() const { return canvasShop_->alpha() > 0.0f; }

void SurvivalModeExtraLifePanel::OnHealthOver() {
  if (isOver_) return;
  HoldOwnHero(true);
  if (isSecondTimeShow_) {
    Defeat();
    return;
  }
  if (showing_) StopCoroutine(showing_);
  showing_ = StartCoroutine(ShowLater());
}

engine::Routine SurvivalModeExtraLifePanel::ShowLater() {
  co_await engine::WaitForSeconds{kShowDelay};
  showing_ = {};
  ShowGroup(*canvasGroup_, true);
  StopTimer();
  timer_ = StartCoroutine(Countdown());
}

engine::Routine SurvivalModeExtraLifePanel::Countdown() {
  curTime_ = time_;
  progressBar_->set_fillAmount(0.0f);
  timerText_->set_text(std::to_string(static_cast<int>(curTime_)));
  for (;;) {
    co_await engine::NextFrame{};
    if (curTime_ <= 0.0f) {
      timer_ = {};
      Defeat();
      co_return;
    }
    if (shop::ShopWindow::IsOpen() || shop::NotEnoughCrystalsPanel::IsOpen()) continue;
    const float dt = engine::Time::deltaTime();
    curTime_ -= dt;
    progressBar_->set_fillAmount(progressBar_->fillAmount() + dt / time_);
    timerText_->set_text(std::to_string(static_cast<int>(curTime_)));
  }
}

void SurvivalModeExtraLifePanel::StopTimer() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

void SurvivalModeExtraLifePanel::OnADButtonClick() {
  StopTimer();
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads) {
    engine::Log::Error("SurvivalModeExtraLifePanel: no advertisement front in the scene");
    Defeat();
    return;
  }
  engine::Ref<SurvivalModeExtraLifePanel> self(this);
  ads->CheckAD(
      [self, ads] {
        ads->ShowAds([self](backend::ShowResult result) {
          if (!self) return;
          if (result != backend::ShowResult::Success) {
            self->Defeat();
            return;
          }
          self->GrantLife();
          backend::GameAnalytics::SendEvent("ExtraLifesADSWatching", "extra_lifes_ads_watching", true);
        });
      },
      [self] {
        if (self) self->Defeat();
      });
}

void SurvivalModeExtraLifePanel::OnCrystalsButtonClick() {
  if (!shop::Crystals::CanBuy(crystalsCost_)) {
    core::GlobalEventManager::Get().GetEvent<shop::OnPurchaseForCrystalsFailEvent>().Publish();
    ShowGroup(*canvasShop_, true);
    return;
  }
  StopTimer();
  shop::Crystals::ReduceCrystals(crystalsCost_);
  shop::Crystals::UpdateCrystals();
  GrantLife();
}

void SurvivalModeExtraLifePanel::GrantLife() {
  if (isOver_) return;
  Hide();
  HoldOwnHero(false);
  isSecondTimeShow_ = true;
  if (player::PlayerHealth* health = player::PlayerHealth::GetCurrentPlayerHealth()) health->SetImmortall(kImmuneTime);
  core::GlobalEventManager::Get().GetEvent<OnAddLifeOnSurvivalModeEvent>().Publish();
}

void SurvivalModeExtraLifePanel::Defeat() {
  if (isOver_) return;
  isOver_ = true;
  StopTimer();
  Hide();
  run::GameManager::Get().GameOver(false);
}

void SurvivalModeExtraLifePanel::Hide() {
  ShowGroup(*canvasGroup_, false);
  ShowGroup(*canvasShop_, false);
}

}  // namespace modes
