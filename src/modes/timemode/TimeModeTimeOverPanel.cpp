#include "src/modes/timemode/TimeModeTimeOverPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventsManager.h"
#include "src/modes/HeroHold.h"
#include "src/modes/PointsEvents.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeEvents.h"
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

// The seconds' unit: the fourth ':' piece of the time format.
std::string SecondsUnit() {
  const std::string format = engine::Localization::Translate("tkTimeFormat2");
  std::size_t start = 0;
  for (int piece = 0; piece < 3; ++piece) {
    start = format.find(':', start);
    if (start == std::string::npos) {
      engine::Log::Error("tkTimeFormat2 has fewer than four ':' pieces: " + format);
      return "";
    }
    ++start;
  }
  return format.substr(start, format.find(':', start) - start);
}

}  // namespace

void TimeModeTimeOverPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &TimeModeTimeOverPanel::canvasGroup_);
  t.Widget("shop", &TimeModeTimeOverPanel::canvasShop_);
  t.Widget("frame/description", &TimeModeTimeOverPanel::description_);
  t.Widget("frame/timerText", &TimeModeTimeOverPanel::timerText_);
  t.Widget("frame/progressBar/fill", &TimeModeTimeOverPanel::progressBar_);
  t.Widget("frame/buttons/crystalsButton", &TimeModeTimeOverPanel::crystalsButton_);
  t.Widget("frame/buttons/ADButton", &TimeModeTimeOverPanel::ADButton_);
  t.Widget("frame/buttons/ADButton/adsContent", &TimeModeTimeOverPanel::adsContent_);
  t.Widget("frame/buttons/ADButton/freeContent", &TimeModeTimeOverPanel::freeContent_);
  t.Click("frame/closeButton", &TimeModeTimeOverPanel::OnCloseButtonClick);
  t.Click("frame/buttons/crystalsButton", &TimeModeTimeOverPanel::OnCrystalsButtonClick);
  t.Click("frame/buttons/ADButton", &TimeModeTimeOverPanel::OnADButtonClick);
}

void TimeModeTimeOverPanel::Awake() {
  ShowGroup(*canvasGroup_, false);
  ShowGroup(*canvasShop_, false);
  const backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads || !ads->canShowAds()) {
    // The crystals' button stands alone in the middle.
    ADButton_->gameObject().SetActive(false);
    auto* rect = crystalsButton_->gameObject().GetComponent<engine::RectTransform>();
    if (rect) rect->set_anchoredPosition(engine::Vector2(0.0f, rect->anchoredPosition().y));
  }
  subs_.Add<OnTimeOverEvent>(this, &TimeModeTimeOverPanel::OnTimeOver);
}

bool TimeModeTimeOverPanel::isShown() const { return canvasGroup_->alpha() > 0.0f; }
bool TimeModeTimeOverPanel::isShopShown() const { return canvasShop_->alpha() > 0.0f; }

void TimeModeTimeOverPanel::OnTimeOver() {
  if (isOver_) return;
  const TimeModeController* controller = TimeModeController::Get();
  const int seconds = controller ? controller->GetAddTime() : 0;
  description_->set_text("+" + std::to_string(seconds) + "<size=47>" + SecondsUnit());
  HoldOwnHero(true);
  const auto& event = events::GameEventsManager::Get().currentEventData();
  const bool free = event && event->isHeroicPassActive;
  freeContent_->SetActive(free);
  adsContent_->SetActive(!free);
  if (isSecondTimeShow_) {
    GameOver();
    return;
  }
  if (showing_) StopCoroutine(showing_);
  showing_ = StartCoroutine(ShowLater());
}

engine::Routine TimeModeTimeOverPanel::ShowLater() {
  co_await engine::WaitForSeconds{kShowDelay};
  showing_ = {};
  ShowGroup(*canvasGroup_, true);
  StopTimer();
  timer_ = StartCoroutine(Countdown());
}

engine::Routine TimeModeTimeOverPanel::Countdown() {
  curTime_ = time_;
  progressBar_->set_fillAmount(0.0f);
  for (;;) {
    co_await engine::NextFrame{};
    if (curTime_ <= 0.0f) {
      timer_ = {};
      GameOver();
      co_return;
    }
    if (shop::ShopWindow::IsOpen() || shop::NotEnoughCrystalsPanel::IsOpen()) continue;
    const float dt = engine::Time::deltaTime();
    curTime_ -= dt;
    progressBar_->set_fillAmount(progressBar_->fillAmount() + dt / time_);
    timerText_->set_text(std::to_string(static_cast<int>(curTime_)));
  }
}

void TimeModeTimeOverPanel::StopTimer() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

void TimeModeTimeOverPanel::OnADButtonClick() {
  StopTimer();
  const auto& event = events::GameEventsManager::Get().currentEventData();
  if (event && event->isHeroicPassActive) {
    Continue();
    return;
  }
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads) {
    engine::Log::Error("TimeModeTimeOverPanel: no advertisement front in the scene");
    GameOver();
    return;
  }
  engine::Ref<TimeModeTimeOverPanel> self(this);
  ads->CheckAD(
      [self, ads] {
        ads->ShowAds([self](backend::ShowResult result) {
          if (!self) return;
          if (result != backend::ShowResult::Success) {
            self->GameOver();
            return;
          }
          self->Continue();
          backend::GameAnalytics::SendEvent("AddTimeADSWatching", "add_time_ads_watching", true);
        });
      },
      [self] {
        if (self) self->GameOver();
      });
}

void TimeModeTimeOverPanel::OnCrystalsButtonClick() {
  if (!shop::Crystals::CanBuy(crystalsCost_)) {
    core::GlobalEventManager::Get().GetEvent<shop::OnPurchaseForCrystalsFailEvent>().Publish();
    canvasShop_->set_alpha(1.0f);
    canvasShop_->set_interactable(true);
    canvasShop_->set_blocksRaycasts(true);
    return;
  }
  StopTimer();
  shop::Crystals::ReduceCrystals(crystalsCost_);
  shop::Crystals::UpdateCrystals();
  Continue();
}

void TimeModeTimeOverPanel::Continue() {
  if (isOver_) return;
  Hide();
  HoldOwnHero(false);
  isSecondTimeShow_ = true;
  if (player::PlayerHealth* health = player::PlayerHealth::GetCurrentPlayerHealth()) health->SetImmortall(kImmuneTime);
  core::GlobalEventManager::Get().GetEvent<OnAddTimeEvent>().Publish();
}

void TimeModeTimeOverPanel::GameOver() {
  if (isOver_) return;
  isOver_ = true;
  StopTimer();
  Hide();
  run::GameManager::Get().GameOver(false);
}

void TimeModeTimeOverPanel::Hide() {
  ShowGroup(*canvasGroup_, false);
  ShowGroup(*canvasShop_, false);
}

}  // namespace modes
