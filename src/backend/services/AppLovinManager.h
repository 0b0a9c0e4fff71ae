#pragma once
#include <string>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace backend {

// Drives the rewarded-video mediation SDK: starts it once the store has loaded (after the privacy
// answer when one is owed), keeps one video loaded, and turns its notices into bus events.
class AppLovinManager final : public engine::Component {
 public:
  static constexpr const char* androidUnitID = "c4d17e0a93f2b6d8";
  static constexpr const char* iosUnitID = "e2a9f04b71c6d35e";

  static bool IsADReady();
  static void ShowRewardedVideo();
  static const std::string& adUnitId();

  int retryAttempt() const { return retryAttempt_; }

  void Awake() override;

 private:
  void OnPrefsReady();
  void OnPrivacyAccept(const bool& granted);
  void InitializeSdk();
  void OnSdkInitialized();
  void InitializeRewardedAds();
  void LoadRewardedAd();
  engine::Routine LoadAfter(float seconds);

  int retryAttempt_ = 0;
  bool hasUserConsent_ = false;
  bool isInstance_ = false;
  core::Subscriptions subs_;
};

}  // namespace backend
