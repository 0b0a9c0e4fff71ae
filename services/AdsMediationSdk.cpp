/*
 * Splits each request in two: the call is recorded and its outcome settled at once, while the
 * notifications go through Post to the main thread. A successful load adds the unit to
 * readyUnits_, and a show takes it out. Handlers are looked up when the posted task runs, so ones
 * set after the request still receive its notifications.
 */
#include "services/AdsMediationSdk.h"

#include <algorithm>

#include "engine/Context.h"

namespace services {

AdsMediationSdk& AdsMediationSdk::Get() { return engine::ClientStatic<AdsMediationSdk>(); }

void AdsMediationSdk::Post(std::function<void()> notification) {
  engine::Current().PostToMainThread(std::move(notification));
}

void AdsMediationSdk::SetSdkInitializedHandler(std::function<void()> handler) {
  calls_.emplace_back("set_sdk_initialized_handler");
  onSdkInitialized_ = std::move(handler);
}

void AdsMediationSdk::SetRewardedHandlers(Handlers handlers) {
  calls_.emplace_back("set_rewarded_handlers");
  handlers_ = std::move(handlers);
}

void AdsMediationSdk::InitializeSdk() {
  calls_.emplace_back("initialize");
  Post([this] {
    // Set before the handler runs, so the handler already sees IsInitialized() as true.
    initialized_ = true;
    if (onSdkInitialized_) onSdkInitialized_();
  });
}

void AdsMediationSdk::LoadRewardedAd(const std::string& unit) {
  calls_.push_back("load:" + unit);
  // Each load uses up one queued result, and an empty queue means success: after {false, true} is
  // queued, the first load fails and the later ones succeed.
  bool succeeded = true;
  if (!loadResults_.empty()) {
    succeeded = loadResults_.front();
    loadResults_.pop_front();
  }
  Post([this, unit, succeeded] {
    if (succeeded) {
      if (std::find(readyUnits_.begin(), readyUnits_.end(), unit) == readyUnits_.end()) readyUnits_.push_back(unit);
      if (handlers_.onRewardedAdLoaded) handlers_.onRewardedAdLoaded();
    } else if (handlers_.onRewardedAdLoadFailed) {
      handlers_.onRewardedAdLoadFailed(ErrorInfo{"NoFill", "No fill", "load failed"});
    }
  });
}

bool AdsMediationSdk::IsRewardedAdReady(const std::string& unit) const {
  return std::find(readyUnits_.begin(), readyUnits_.end(), unit) != readyUnits_.end();
}

void AdsMediationSdk::ShowRewardedAd(const std::string& unit) {
  calls_.push_back("show:" + unit);
  const bool ready = IsRewardedAdReady(unit);
  // Readiness is read first because this spends the ad: a second show without another load fails,
  // whatever outcome is scripted.
  std::erase(readyUnits_, unit);
  const ShowOutcome outcome = ready ? outcome_ : ShowOutcome::Fail;
  // The script values are copied into the task, so changing them later does not alter a show
  // already requested.
  Post([this, unit, outcome, order = order_, hiddenAfterFail = hiddenAfterFail_, revenue = revenue_] {
    const Handlers& h = handlers_;
    if (outcome == ShowOutcome::Fail) {
      if (h.onRewardedAdFailedToDisplay) h.onRewardedAdFailedToDisplay(ErrorInfo{"DisplayFailed", "Ad not ready", "display failed"});
      if (hiddenAfterFail && h.onRewardedAdHidden) h.onRewardedAdHidden();
      return;
    }
    if (h.onRewardedAdDisplayed) h.onRewardedAdDisplayed();
    if (h.onRewardedAdRevenuePaid) h.onRewardedAdRevenuePaid(revenue, "LocalNetwork", unit, "REWARDED");
    // A skipped video has reported its display and revenue by now, like a finished one, but gets
    // no reward.
    if (outcome == ShowOutcome::Skip) {
      if (h.onRewardedAdHidden) h.onRewardedAdHidden();
      return;
    }
    if (order == EndOrder::RewardThenHidden) {
      if (h.onRewardedAdReceivedReward) h.onRewardedAdReceivedReward();
      if (h.onRewardedAdHidden) h.onRewardedAdHidden();
    } else {
      if (h.onRewardedAdHidden) h.onRewardedAdHidden();
      if (h.onRewardedAdReceivedReward) h.onRewardedAdReceivedReward();
    }
  });
}

void AdsMediationSdk::SetHasUserConsent(bool granted) {
  calls_.push_back(granted ? "set_consent:true" : "set_consent:false");
  consentSet_ = true;
  consentGranted_ = granted;
}

void AdsMediationSdk::QueueLoadResults(std::vector<bool> succeeded) {
  loadResults_.insert(loadResults_.end(), succeeded.begin(), succeeded.end());
}

void AdsMediationSdk::SetShowOutcome(ShowOutcome outcome, EndOrder order, bool hiddenAfterFail) {
  outcome_ = outcome;
  order_ = order;
  hiddenAfterFail_ = hiddenAfterFail;
}

// Unlike SetHasUserConsent, this leaves calls_ untouched, so a test can prepare a decision without
// it looking like a recorded call.
void AdsMediationSdk::SetConsent(bool decisionSet, bool granted) {
  consentSet_ = decisionSet;
  consentGranted_ = granted;
}

}  // namespace services
