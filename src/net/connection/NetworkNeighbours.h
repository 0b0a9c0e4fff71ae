#pragma once
#include <functional>

namespace net {

// Answers of higher subsystems that the realtime layer reads; their owners install them at start-up.
// Unset answers are the quiet ones: no advertisement, no purchase, tutorial passed, no packet loss.
struct NetworkNeighbours {
  std::function<bool()> isAdsRun;           // an advertisement is showing
  std::function<bool()> isBuying;           // a purchase is in progress
  std::function<bool()> isTutorialPassed;
  std::function<bool()> isPacketsLosting;   // resent commands grew during the last half second
  std::function<void()> setAsManualDisconnect;  // the next disconnect is not a failure

  static NetworkNeighbours& Get();
  bool AdsRun() const { return isAdsRun && isAdsRun(); }
  bool Buying() const { return isBuying && isBuying(); }
  bool TutorialPassed() const { return !isTutorialPassed || isTutorialPassed(); }
  bool PacketsLosting() const { return isPacketsLosting && isPacketsLosting(); }
  void SetAsManualDisconnect() const {
    if (setAsManualDisconnect) setAsManualDisconnect();
  }
};

}  // namespace net
