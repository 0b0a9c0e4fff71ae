/*
 * Holds the count of watched ads in memory and mirrors its changes to NetworkPrefs. Once Init has
 * subscribed, the login event loads the stored count, a finished ad adds one, and an opened chest
 * subtracts the cost. The last two go through Store, which also announces the change. The static
 * queries read the same count, so callers need no controller instance.
 */
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/shop/BigAdsChestController.h"

#include "engine/Context.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/BigAdsChestEvents.h"

namespace shop {
namespace {
constexpr const char* kBigChestAdsWatchedKey = "BigChestAdsWatched";
struct BigAdsChestCount {
  int adsWatched = 0;
};
int& AdsWatched() { return engine::ClientStatic<BigAdsChestCount>().adsWatched; }
}  // namespace

// With adsCount at 10, a count of 9 is refused and 10 is enough.
bool BigAdsChestController::CanOpenChest() { return AdsWatched() > adsCount - 1; }
int BigAdsChestController::GetAdsWatched() { return AdsWatched(); }
float BigAdsChestController::GetProgress() { return static_cast<float>(AdsWatched()) / static_cast<float>(adsCount); }

void BigAdsChestController::Init() {
  // A second round of subscriptions would make one finished ad count twice.
  if (isInited_) return;
  isInited_ = true;
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &BigAdsChestController::OnNetPrefsReady);
  subs_.Add<backend::OnAdsWatchSuccessEvent>(this, &BigAdsChestController::OnAdsWatchSuccess);
  subs_.Add<OnBigAdsChestOpenEvent>(this, &BigAdsChestController::OnBigAdsChestOpen);
}

void BigAdsChestController::OnNetPrefsReady() { AdsWatched() = backend::NetworkPrefs::GetInt(kBigChestAdsWatchedKey); }

void BigAdsChestController::OnAdsWatchSuccess() { Store(AdsWatched() + 1); }

// Ads beyond the cost carry over: 12 becomes 2.
void BigAdsChestController::OnBigAdsChestOpen() { Store(AdsWatched() - adsCount); }

void BigAdsChestController::Store(int adsWatched) {
  // The count is set before the event goes out, because listeners redraw from the static queries.
  AdsWatched() = adsWatched;
  backend::NetworkPrefs::SetInt(kBigChestAdsWatchedKey, adsWatched);
  core::GlobalEventManager::Get().GetEvent<OnBigAdsChestUpdatedEvent>().Publish();
}

}  // namespace shop
