#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace shop {

// Counts the rewarded advertisements watched to the end toward the big ads chest, in the
// account's store ("BigChestAdsWatched").
class BigAdsChestController final : public engine::Component {
 public:
  static constexpr int adsCount = 10;

  static bool CanOpenChest();
  static int GetAdsWatched();
  static int GetAdsCount() { return adsCount; }
  static float GetProgress();

  // Called once by the start-up bootstrap.
  void Init();

 private:
  void OnNetPrefsReady();
  void OnAdsWatchSuccess();
  void OnBigAdsChestOpen();
  void Store(int adsWatched);

  bool isInited_ = false;
  core::Subscriptions subs_;
};

}  // namespace shop
