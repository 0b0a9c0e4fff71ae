/*
 * Runs one rewarded video at a time and reduces the ad events to a single result for the caller.
 * CheckAD answers at once or polls for a loaded video, and ShowAds then resets the run state and
 * starts the display. The success, fail and close handlers, subscribed in Awake, react only while
 * isAdsRun_ is set. They lead to OnADVideoEnd, which delivers result_ and ends the run.
 */
#include "src/backend/services/ADSController.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/CheckADPanel.h"

namespace backend {

void ADSController::Awake() {
  engine::Ref<ADSController>& kept = engine::Singleton<ADSController>::Remembered();
  // Only the first controller subscribes; a second one would handle each ad event twice.
  if (kept) return;
  engine::Log::Info("ADSController subscribe");
  kept = this;
  isInstance_ = true;
  subs_.Add<OnRewardedADVideoShowFailEvent>(this, &ADSController::RewardedVideoAdFail);
  subs_.Add<OnRewardedADVideoCloseEvent>(this, &ADSController::RewardedVideoAdClose);
  subs_.Add<OnRewardedADVideoSuccessEvent>(this, &ADSController::RewardedVideoAdSuccess);
}

void ADSController::OnDestroy() {
  if (!isInstance_) return;
  engine::Log::Info("ADSController unsubscribe");
  onFinish_ = nullptr;
}

void ADSController::CheckAD(std::function<void()> onReady, std::function<void()> onFailure) {
  if (AppLovinManager::IsADReady()) {
    if (onReady) onReady();
    return;
  }
  StartCoroutine(WaitForAd(std::move(onReady), std::move(onFailure)));
}

engine::Routine ADSController::WaitForAd(std::function<void()> onReady, std::function<void()> onFailure) {
  if (shop::CheckADPanel* panel = engine::Singleton<shop::CheckADPanel>::Get()) panel->ShoWaitingPanel();
  float timeLeft = kWaitSeconds;
  bool ready = AppLovinManager::IsADReady();
  while (!ready && timeLeft > 0) {
    co_await engine::NextFrame{};
    timeLeft -= engine::Time::deltaTime();
    ready = AppLovinManager::IsADReady();
  }
  // Looked up again because the panel may have appeared or gone during the frames spent waiting.
  shop::CheckADPanel* panel = engine::Singleton<shop::CheckADPanel>::Get();
  if (ready) {
    if (onReady) onReady();
    if (panel) panel->Hide();
  } else {
    if (onFailure) onFailure();
    if (panel) panel->ShowTryLaterPanel();
  }
}

void ADSController::ShowAds(FinishCallback onFinish) {
  onFinish_ = std::move(onFinish);
  isAdsRun_ = true;
  closing_ = false;
  // A close with no reward reports this starting value, so Skipped needs no handler of its own.
  result_ = ShowResult::Skipped;
  AppLovinManager::ShowRewardedVideo();
}

void ADSController::RewardedVideoAdSuccess() {
  engine::Log::Info("RewardedVideoAdSuccess");
  // Only noted here; the caller is told once the video has closed.
  if (isAdsRun_) result_ = ShowResult::Success;
}

void ADSController::RewardedVideoAdFail() {
  engine::Log::Info("RewardedVideoAdFail");
  if (!isAdsRun_) return;
  result_ = ShowResult::Failed;
  // The SDK need not send a close after a failed display: the caller hears of it now.
  OnADVideoEnd();
}

void ADSController::RewardedVideoAdClose() {
  engine::Log::Info("RewardedVideoAdClose");
  // A repeated close during the grace period must not start a second routine.
  if (!isAdsRun_ || closing_) return;
  if (result_ == ShowResult::Success) {
    OnADVideoEnd();
    return;
  }
  // The SDK may send the reward after the close: give it a moment before calling it skipped.
  closing_ = true;
  StartCoroutine(CloseAfterGrace());
}

engine::Routine ADSController::CloseAfterGrace() {
  float waited = 0;
  // Unscaled time keeps the half second running while game time is paused. A reward arriving
  // meanwhile ends the loop early through result_.
  while (result_ != ShowResult::Success && waited < kRewardGraceSeconds) {
    co_await engine::NextFrame{};
    waited += engine::Time::unscaledDeltaTime();
  }
  // A display failure during the wait may already have ended the run.
  if (isAdsRun_) OnADVideoEnd();
}

void ADSController::OnADVideoEnd() {
  isAdsRun_ = false;
  closing_ = false;
  // The callback is moved out and the member cleared before the call, so a callback that calls
  // ShowAds does not have its new callback wiped afterwards.
  FinishCallback callback = std::move(onFinish_);
  onFinish_ = nullptr;
  if (callback) {
    callback(result_);
  } else {
    engine::Log::Info("RewardedVideoAdClose");
  }
  if (shop::CheckADPanel* panel = engine::Singleton<shop::CheckADPanel>::Get()) panel->Hide();
  if (result_ == ShowResult::Success) core::GlobalEventManager::Get().GetEvent<OnAdsWatchSuccessEvent>().Publish();
}

}  // namespace backend
