#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace services {

// The rewarded-advertisement mediation SDK, as a stand-in: it records every call, and a test scripts
// how a load ends and how a shown video ends (finished, skipped or failed), including the orders in
// which the real SDK may send its notifications. Notifications arrive on the main thread at the
// start of the next frame, as the SDK's would.
class AdsMediationSdk {
 public:
  enum class ShowOutcome { Finish, Skip, Fail };
  // Orders of the notifications that end a video.
  enum class EndOrder {
    RewardThenHidden,  // a finished video: reward, then hidden
    HiddenThenReward,  // a finished video whose hidden notice overtakes the reward
  };
  struct ErrorInfo {
    std::string code;  // the error code's name
    std::string message;
    std::string info;  // the SDK's failure information text
  };
  struct Handlers {
    std::function<void()> onSdkInitialized;
    std::function<void()> onRewardedAdLoaded;
    std::function<void(const ErrorInfo&)> onRewardedAdLoadFailed;
    std::function<void()> onRewardedAdDisplayed;
    std::function<void()> onRewardedAdClicked;
    std::function<void(const ErrorInfo&)> onRewardedAdFailedToDisplay;
    std::function<void()> onRewardedAdHidden;
    std::function<void()> onRewardedAdReceivedReward;
    std::function<void(double revenue, const std::string& network, const std::string& unit,
                       const std::string& format)> onRewardedAdRevenuePaid;
  };

  static AdsMediationSdk& Get();

  void SetSdkInitializedHandler(std::function<void()> handler);
  void SetRewardedHandlers(Handlers handlers);
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }
  void LoadRewardedAd(const std::string& unit);
  bool IsRewardedAdReady(const std::string& unit) const;
  void ShowRewardedAd(const std::string& unit);

  // The consent the SDK holds: whether a decision was made, and the decision.
  bool HasUserConsentFlag() const { return consentSet_; }
  bool HasUserConsent() const { return consentGranted_; }
  void SetHasUserConsent(bool granted);

  // Stand-in controls.
  void QueueLoadResults(std::vector<bool> succeeded);  // later loads succeed
  void SetShowOutcome(ShowOutcome outcome, EndOrder order = EndOrder::RewardThenHidden, bool hiddenAfterFail = true);
  void SetConsent(bool decisionSet, bool granted);
  void set_revenue(double revenue) { revenue_ = revenue; }
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void Post(std::function<void()> notification);

  Handlers handlers_;
  std::function<void()> onSdkInitialized_;
  bool initialized_ = false;
  std::deque<bool> loadResults_;
  std::vector<std::string> readyUnits_;
  ShowOutcome outcome_ = ShowOutcome::Finish;
  EndOrder order_ = EndOrder::RewardThenHidden;
  bool hiddenAfterFail_ = true;
  bool consentSet_ = false;
  bool consentGranted_ = false;
  double revenue_ = 0.01;
  std::vector<std::string> calls_;
};

}  // namespace services
