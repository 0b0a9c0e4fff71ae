#pragma once
#include <functional>

#include "engine/Component.h"
#include "src/backend/services/ShowResult.h"
#include "src/core/events/Subscriptions.h"

namespace backend {

// What features use to show a rewarded video: CheckAD for availability (waiting up to 5 s), then
// ShowAds, whose callback receives the outcome exactly once.
class ADSController final : public engine::Component {
 public:
  using FinishCallback = std::function<void(ShowResult)>;

  static constexpr float kWaitSeconds = 5.0f;
  // How long a close waits for a reward notice that the SDK sends after it.
  static constexpr float kRewardGraceSeconds = 0.5f;


  void CheckAD(std::function<void()> onReady, std::function<void()> onFailure);
  void ShowAds(FinishCallback onFinish);
  bool IsAdsRun() const { return isAdsRun_; }
  // False where rewarded advertisements are not offered on the device: their buttons hide.
  bool canShowAds() const { return canShowAds_; }
  void set_canShowAds(bool value) { canShowAds_ = value; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void RewardedVideoAdSuccess();
  void RewardedVideoAdFail();
  void RewardedVideoAdClose();
  void OnADVideoEnd();
  engine::Routine WaitForAd(std::function<void()> onReady, std::function<void()> onFailure);
  engine::Routine CloseAfterGrace();

  FinishCallback onFinish_;
  bool isAdsRun_ = false;
  bool canShowAds_ = true;
  bool closing_ = false;
  ShowResult result_ = ShowResult::Skipped;
  bool isInstance_ = false;
  core::Subscriptions subs_;
};

}  // namespace backend
