/*
 * Drives the energy refill window from two persisted values, the advertisements left and the Unix
 * second the period began. UpdateAdCount turns these into the in-memory count and the time
 * remaining, and the Countdown coroutine then runs that time down and refills the count. Watching
 * an advertisement goes through GetEnergyForAD and OnAdFinished, which lowers the count and opens
 * a period if none is running; the crystal path touches neither value. UpdateAdCount reads nothing
 * until canUpdate_ is set, which happens either through the readiness event or in Start. Refresh
 * copies the resulting state to the widgets.
 */
#include "src/shop/BuyEnergyPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/Energy.h"
#include "src/backend/account/EnergyEvents.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace shop {

using backend::NetworkPrefs;

void BuyEnergyPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &BuyEnergyPanel::windowAnimation_);
  t.Widget("Window/Frame/adsPanel", &BuyEnergyPanel::adsPanel_);
  t.Widget("Window/Frame/crystalsPanel", &BuyEnergyPanel::crystalsPanel_);
  t.Widget("Window/Frame/adsPanel/getForADButton", &BuyEnergyPanel::getForADButton_);
  t.Widget("Window/Frame/adsPanel/aDCount", &BuyEnergyPanel::aDCount_);
  t.Widget("Window/Frame/crystalsPanel/getForCrystalsButton/priceText", &BuyEnergyPanel::priceText_);
  t.Click("Window/Frame/adsPanel/getForADButton", &BuyEnergyPanel::GetEnergyForAD);
  t.Click("Window/Frame/crystalsPanel/getForCrystalsButton", &BuyEnergyPanel::GetEnergyForCrystalls);
  t.Click("Window/Frame/closeButton", &BuyEnergyPanel::Hide);
}

// The window starts hidden, and the closing Refresh fills the labels from the member defaults, so
// a count of 5 stands there until the store has been read. With no ADSController present the
// advertisement offer stays visible; it is removed only when a controller exists and reports that
// it can't show any.
void BuyEnergyPanel::Awake() {
  engine::Singleton<BuyEnergyPanel>::Remembered() = this;
  windowAnimation_->HideInstantly();
  const backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (ads && !ads->canShowAds()) {
    // The crystal offer alone, centred; its button moves with it.
    adsPanel_->SetActive(false);
    const engine::Vector2 at = crystalsPanel_->anchoredPosition();
    crystalsPanel_->set_anchoredPosition({0, at.y});
  }
  subs_.Add<backend::OpenBuyEnergyPanelEvent>(this, &BuyEnergyPanel::Open);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &BuyEnergyPanel::OnPrefsReady);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &BuyEnergyPanel::Refresh);
  Refresh();
}

// The menu is built after the store's readiness was announced in the loading scene.
void BuyEnergyPanel::Start() {
  // The canUpdate_ test keeps the count from being read a second time when the readiness event did
  // reach the subscription made in Awake.
  if (NetworkPrefs::IsReady() && !canUpdate_) OnPrefsReady();
}

void BuyEnergyPanel::OnDestroy() {
  // Subscriptions and the coroutine both lead back into this object, so both end before it goes.
  subs_.Clear();
  StopCountdown();
}

void BuyEnergyPanel::OnApplicationPause(bool paused) {
  // Countdown subtracts one second per wait and doesn't look at the clock, so on resuming the
  // remainder is worked out afresh from the stored start.
  if (!paused) UpdateAdCount();
}

void BuyEnergyPanel::Open() {
  open_ = true;
  windowAnimation_->PlayShowAnimation();
}

void BuyEnergyPanel::Hide() {
  open_ = false;
  windowAnimation_->PlayHideAnimation();
}

// With the defaults of 1 day, 1 hour and 1 minute this is 25:01:00.
engine::TimeSpan BuyEnergyPanel::Period() const { return engine::TimeSpan(cdDays_, cdHours_, cdMinutes_, 0); }

void BuyEnergyPanel::OnPrefsReady() {
  canUpdate_ = true;
  UpdateAdCount();
}

void BuyEnergyPanel::UpdateAdCount() {
  if (!canUpdate_) return;
  const engine::Json stored = NetworkPrefs::GetValue(countKey);
  // A missing count means no advertisement was ever recorded, which is a full allowance and needs
  // no write.
  if (stored.is_null()) {
    curADCount_ = maxADCount_;
  } else if (!stored.is_number_integer() || stored.get<std::int64_t>() < 0 || stored.get<std::int64_t>() > maxADCount_) {
    engine::Log::Error("BuyEnergyPanel: stored advertisement count " + stored.dump() + " is not a count of 0 to " +
                       std::to_string(maxADCount_) + "; the count is full");
    curADCount_ = maxADCount_;
    StopCountdown();
    WriteCount();
  } else {
    curADCount_ = static_cast<int>(stored.get<std::int64_t>());
  }
  timeRemain_ = Period();
  if (curADCount_ < maxADCount_) {
    const engine::DateTime now = core::TimeManager::GetUtcNow();
    const std::int64_t startSeconds = NetworkPrefs::GetLong(timeKey);
    // A start of 0 stands for no recorded start and is taken as now, so elapsed is zero and the
    // whole period remains.
    const engine::DateTime start = startSeconds == 0 ? now : engine::DateTime::FromUnixSeconds(startSeconds);
    if (start > now) {
      engine::Log::Error("BuyEnergyPanel: the advertisement period starts in the future; the count is full");
      curADCount_ = maxADCount_;
      timeRemain_ = engine::TimeSpan::Zero;
      WriteCount();
    } else {
      const engine::TimeSpan elapsed = now - start;
      // With a period of 25:01:00, a start 26 hours ago refills the count to 5, while a start 20
      // hours ago leaves 5:01:00 on the countdown.
      if (elapsed > Period()) {
        curADCount_ = maxADCount_;
        timeRemain_ = engine::TimeSpan::Zero;
        WriteCount();
      } else {
        timeRemain_ = Period() - elapsed;
      }
    }
    // Stopping first keeps a single countdown alive, since this method also runs on resume, when
    // one may already be ticking.
    StopCountdown();
    if (curADCount_ < maxADCount_) StartCountdown();
  }
  Refresh();
}

// Skips the store when it already holds this count. A missing or non-integer value fails the first
// test and is therefore overwritten.
void BuyEnergyPanel::WriteCount() {
  const engine::Json stored = NetworkPrefs::GetValue(countKey);
  if (stored.is_number_integer() && stored.get<std::int64_t>() == curADCount_) return;
  NetworkPrefs::SetInt(countKey, curADCount_);
}

void BuyEnergyPanel::Refresh() {
  aDCount_->set_text(engine::Localization::Translate("tkRemainingToday") + ": " + std::to_string(curADCount_));
  priceText_->set_text(std::to_string(crystalsCost_));
  getForADButton_->set_interactable(curADCount_ != 0);
}

void BuyEnergyPanel::GetEnergyForAD() {
  if (curADCount_ <= 0) return;
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads) {
    engine::Log::Error("BuyEnergyPanel: no advertisement front in the scene");
    return;
  }
  // The advertisement can outlast the panel, so the callback holds a Ref and tests it before
  // calling back in.
  engine::Ref<BuyEnergyPanel> self(this);
  ads->CheckAD(
      [self, ads] {
        ads->ShowAds([self](backend::ShowResult result) {
          if (self) self->OnAdFinished(result);
        });
      },
      {});
}

void BuyEnergyPanel::OnAdFinished(backend::ShowResult result) {
  // The count is tested again here because it may have changed between the click and the end of
  // the advertisement.
  if (result == backend::ShowResult::Success && curADCount_ > 0) {
    if (backend::Energy* energy = engine::Singleton<backend::Energy>::Get()) {
      energy->AddEnergy(energyCount_);
    } else {
      backend::Energy::SetEnergy(backend::Energy::GetEnergy() + energyCount_);
    }
    core::GlobalEventManager::Get().GetEvent<backend::OnEnergyChangesEvent>().Publish();
    --curADCount_;
    // Only the first advertisement of a period sets its start. Going from 5 to 4 stores the time
    // and starts the countdown; going from 4 to 3 finds timer_ set and leaves the start alone, so
    // the refill isn't pushed back.
    if (!timer_) {
      timeRemain_ = Period();
      NetworkPrefs::SetLong(timeKey, core::TimeManager::GetUtcNow().ToUnixSeconds());
      StartCountdown();
    }
    WriteCount();
    backend::GameAnalytics::SendEvent("BuyEnergyForAds", "buy_energy_for_ads", true);
  }
  Refresh();
}

void BuyEnergyPanel::GetEnergyForCrystalls() {
  if (Crystals::CanBuy(crystalsCost_)) {
    // The returned split between earned and bought crystals is what the analytics event reports.
    const Crystals::Spent spent = Crystals::ReduceCrystals(crystalsCost_);
    backend::GameAnalytics::SendEvent(
        "EnergyByCrystals", "energy_by_crystals",
        engine::Json{{"crystals_earned_spent", spent.earned}, {"crystals_buyed_spent", spent.buyed}}, true);
    Crystals::UpdateCrystals();
    if (backend::Energy* energy = engine::Singleton<backend::Energy>::Get()) {
      energy->SetmaxEnergy();
    } else {
      engine::Log::Error("BuyEnergyPanel: no energy widget; the bar is not added");
    }
    core::GlobalEventManager::Get().GetEvent<backend::OnEnergyChangesEvent>().Publish();
  } else {
    core::GlobalEventManager::Get().GetEvent<OnPurchaseForCrystalsFailEvent>().Publish();
  }
  // The window closes on either outcome, so the listener to the failure event isn't left with this
  // panel open.
  Hide();
}

void BuyEnergyPanel::StartCountdown() { timer_ = StartCoroutine(Countdown()); }

void BuyEnergyPanel::StopCountdown() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

engine::Routine BuyEnergyPanel::Countdown() {
  while (timeRemain_ > engine::TimeSpan::Zero) {
    co_await engine::WaitForSeconds{1.0f};
    timeRemain_ = timeRemain_ - engine::TimeSpan::FromSeconds(1);
  }
  // The handle is cleared as the period ends, so the next advertisement sees no running timer and
  // opens a new period.
  timer_ = {};
  curADCount_ = maxADCount_;
  WriteCount();
  Refresh();
}

}  // namespace shop
