/*
 * Tracks whether the first-purchase bonus can be claimed and whether it was, and answers the
 * window, button, purchase and claim events with events of its own. State is read from
 * NetworkPrefs once, on the first window appearance or purchase, whichever comes first. A purchase
 * sets canClaim_, a successful claim sets isClaimed_, and each change is saved before it is
 * announced. canClaim_ stays true after the claim, so both flags are needed to tell an open bonus.
 */
#include "src/offers/FirstPurchaseBonusController.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/FirstPurchaseBonusEvents.h"
#include "src/shop/FirstPurchaseBonusTransaction.h"
#include "src/shop/PurchaseEvents.h"

namespace offers {
namespace {
using backend::NetworkPrefs;

items::Reward BonusReward(core::RewardType type, int count) {
  items::Reward reward;
  reward.rewardType = type;
  reward.count = count;
  return reward;
}
}  // namespace

void FirstPurchaseBonusController::Awake() {
  // A duplicate leaves before subscribing, so each event is handled by the kept instance alone.
  if (!engine::Singleton<FirstPurchaseBonusController>::KeepFirst(*this)) return;
  rewards_ = {BonusReward(core::RewardType::gold, 3000), BonusReward(core::RewardType::crystals, 50),
              BonusReward(core::RewardType::ingots, 1000)};
  core::Subscriptions& s = subs_;
  s.Add<OnFirstPurchaseBonusWindowAppearEvent>(this, &FirstPurchaseBonusController::OnWindowAppear);
  s.Add<OnFirstPurchaseBonusButtonClickEvent>(this, &FirstPurchaseBonusController::OnButtonClick);
  s.Add<shop::OnInAppPurchaseSuccessEvent>(this, &FirstPurchaseBonusController::OnPurchased);
  s.Add<shop::OnInAppPurchaseAnimationEndEvent>(this, &FirstPurchaseBonusController::OnPurchaseAnimationEnd);
  s.Add<OnFirstPurchaseBonusClaimClickEvent>(this, &FirstPurchaseBonusController::OnClaimClick);
}

void FirstPurchaseBonusController::OnWindowAppear() {
  // The window can appear many times, but later appearances use the state in memory.
  if (!isSetted_) Load();
  if (isClaimed_) return;
  core::GlobalEventManager::Get().GetEvent<OnFirstPurchaseBonusReadyEvent>().Publish(
      FirstPurchaseBonusAnnouncement{rewards_, canClaim_, buttonIcon_});
}

void FirstPurchaseBonusController::Load() {
  isSetted_ = true;
  if (NetworkPrefs::HasKey(kKey)) {
    // With exceptions turned off, bad text parses to a discarded value that is not an object, so
    // it falls into the error branch below.
    const engine::Json record = engine::Json::parse(NetworkPrefs::GetString(kKey), nullptr, false);
    // Only the integer 1 counts as set; a missing member, a string or a JSON true reads as false.
    const auto flag = [&](const char* key) {
      return record.is_object() && record.contains(key) && record[key].is_number_integer() &&
             record[key].get<int>() == 1;
    };
    if (!record.is_object() || !record.contains("canClaim") || !record.contains("isClaimed")) {
      engine::Log::Error("FirstPurchaseBonus: the stored record is unreadable; the bonus is not claimed");
    }
    canClaim_ = flag("canClaim");
    isClaimed_ = flag("isClaimed");
  }
  // An account that paid before the bonus existed may claim it at once.
  if (NetworkPrefs::HasKey("TotalRevenew")) canClaim_ = true;
}

void FirstPurchaseBonusController::OnButtonClick() {
  core::GlobalEventManager::Get().GetEvent<OnFirstPurchaseBonusOpenEvent>().Publish(canClaim_);
}

void FirstPurchaseBonusController::OnPurchased() {
  // A purchase before the first main-menu entry must not write over a stored claim.
  if (!isSetted_) Load();
  // Later purchases stop here, so the claimable state is saved and announced once.
  if (canClaim_) return;
  canClaim_ = true;
  Save();
  core::GlobalEventManager::Get().GetEvent<OnFirstPurchaseBonusStateChangeEvent>().Publish();
}

void FirstPurchaseBonusController::OnPurchaseAnimationEnd() {
  if (backend::TutorialManager::IsPassed()) StartCoroutine(OpenNextFrame());
}

engine::Routine FirstPurchaseBonusController::OpenNextFrame() {
  // The state is tested after the wait, so a change made during that frame still counts.
  co_await engine::NextFrame{};
  if (canClaim_ && !isClaimed_) {
    core::GlobalEventManager::Get().GetEvent<OnFirstPurchaseBonusOpenAfterAnimationEvent>().Publish();
  }
}

void FirstPurchaseBonusController::OnClaimClick() {
  // claiming_ blocks a second click while a grant is under way; both callbacks release it, so a
  // failed claim can be tried again.
  if (isClaimed_ || claiming_ || !canClaim_) return;
  claiming_ = true;
  shop::FirstPurchaseBonusTransaction transaction(
      rewards_,
      [this] {
        claiming_ = false;
        core::GlobalEventManager::Get().GetEvent<OnFirstPurchaseBonusRewardsApplyFailEvent>().Publish();
      },
      [this](const std::vector<shop::RewardData>& granted) {
        claiming_ = false;
        isClaimed_ = true;
        // The claim is stored before the success event, so handlers run with the record already
        // written.
        Save();
        core::GlobalEventManager::Get().GetEvent<OnFirstPurchaseBonusRewardsApplySuccessEvent>().Publish(granted);
      });
  transaction.StartTransaction();
}

void FirstPurchaseBonusController::Save() const {
  // Both members are written each time, because Load reports a record lacking either one as
  // unreadable.
  const engine::Json record = {{"canClaim", canClaim_ ? 1 : 0}, {"isClaimed", isClaimed_ ? 1 : 0}};
  NetworkPrefs::SetString(kKey, record.dump());
}

}  // namespace offers
