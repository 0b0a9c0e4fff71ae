/*
 * Connects the ads mediation SDK to the event bus and keeps a rewarded video loading. Awake
 * subscribes, the prefs-ready event starts the SDK, and OnSdkInitialized either sets up the ads or
 * asks for the privacy answer first. In the second case OnPrivacyAccept finishes the setup.
 * InitializeRewardedAds installs the SDK handlers and requests the first video; from then on a
 * hidden video or a failed display requests the next one, and a failed load retries after a
 * growing delay.
 */
#include "src/backend/services/AppLovinManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "services/AdsMediationSdk.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/FirebaseManager.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"

namespace backend {
namespace {
// Kept outside the component because the static methods need the unit without an instance.
struct AppLovinState {
  std::string adUnitId;
};
AppLovinState& AdsState() { return engine::ClientStatic<AppLovinState>(); }
services::AdsMediationSdk& Sdk() { return services::AdsMediationSdk::Get(); }
template <class E>
void PublishAds() {
  core::GlobalEventManager::Get().GetEvent<E>().Publish();
}
std::string ErrorText(const services::AdsMediationSdk::ErrorInfo& error) {
  return error.info + " code: " + error.code + " msg: " + error.message;
}
}  // namespace


const std::string& AppLovinManager::adUnitId() { return AdsState().adUnitId; }

// Logs on every call, so a caller polling each frame writes one line per frame.
bool AppLovinManager::IsADReady() {
  const bool ready = Sdk().IsRewardedAdReady(adUnitId());
  engine::Log::Info(std::string("IsADReady: ") + (ready ? "True" : "False"));
  return ready;
}

void AppLovinManager::ShowRewardedVideo() {
  engine::Log::Info("ShowRewardedVideo");
  Sdk().ShowRewardedAd(adUnitId());
}

void AppLovinManager::Awake() {
  AppLovinState& state = AdsState();
  // A later copy removes its whole game object before subscribing, so the SDK is driven by one
  // manager.
  if (engine::Singleton<AppLovinManager>::Remembered()) {
    engine::Destroy(gameObject());
    return;
  }
  engine::Singleton<AppLovinManager>::Remembered() = this;
  isInstance_ = true;
  subs_.Add<OnPrivacyPolicyAcceptEvent>(this, &AppLovinManager::OnPrivacyAccept);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &AppLovinManager::OnPrefsReady);
  state.adUnitId = androidUnitID;
  engine::DontDestroyOnLoad(gameObject());
}

// The SDK starts only after this event because OnSdkInitialized reads PrivacyDone from the prefs.
// When the SDK already runs, listeners still get the initialized event they wait for.
void AppLovinManager::OnPrefsReady() {
  if (Sdk().IsInitialized()) {
    engine::Log::Info("AppLovin SDK is already initialized");
    PublishAds<OnAppLovinInitializedEvent>();
    return;
  }
  InitializeSdk();
}

void AppLovinManager::InitializeSdk() {
  engine::Log::Info("InitializeSdk");
  // The handler is set before the start so the notice can't be missed. It holds a Ref and checks
  // it, since the manager may be gone when the SDK answers.
  Sdk().SetSdkInitializedHandler([ref = engine::Ref<AppLovinManager>(this)] {
    if (AppLovinManager* self = ref.get()) self->OnSdkInitialized();
  });
  Sdk().InitializeSdk();
}

void AppLovinManager::OnSdkInitialized() {
  // Nonzero means the privacy question is settled, so the ads start now and the SDK's stored
  // consent goes on to FirebaseManager.
  if (NetworkPrefs::GetInt("PrivacyDone") != 0) {
    InitializeRewardedAds();
    services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Record("subscribe_max_impressions");
    PublishAds<OnAppLovinInitializedEvent>();
    FirebaseManager::SetConsented(Sdk().HasUserConsentFlag(), Sdk().HasUserConsent());
    return;
  }
  // Marks that the player's answer is awaited, not that consent was given; OnPrivacyAccept passes
  // the answer on only when this is set.
  hasUserConsent_ = true;
  // The consent is passed on once the player has answered, so a refusal stays a refusal.
  PublishAds<OnCheckPrivacyPolicyEvent>();
}

void AppLovinManager::OnPrivacyAccept(const bool& granted) {
  if (hasUserConsent_) {
    engine::Log::Info(std::string("AppLovin consent is set: ") + (Sdk().HasUserConsentFlag() ? "True" : "False"));
    // Consent is set before InitializeRewardedAds below, so the first ad request already follows
    // the player's answer.
    Sdk().SetHasUserConsent(granted);
    FirebaseManager::SetConsented(true, granted);
  }
  InitializeRewardedAds();
  PublishAds<OnAppLovinInitializedEvent>();
}

void AppLovinManager::InitializeRewardedAds() {
  engine::Log::Info("InitializeRewardedAds");
  const engine::Ref<AppLovinManager> ref(this);
  services::AdsMediationSdk::Handlers handlers;
  handlers.onRewardedAdLoaded = [ref] {
    engine::Log::Info("OnRewardedAdLoadedEvent");
    // A successful load starts the delays over, so the next failure waits 2 seconds again.
    if (AppLovinManager* self = ref.get()) self->retryAttempt_ = 0;
  };
  handlers.onRewardedAdLoadFailed = [ref](const services::AdsMediationSdk::ErrorInfo& error) {
    engine::Log::Info("OnRewardedAdLoadFailedEvent: " + ErrorText(error));
    AppLovinManager* self = ref.get();
    if (!self) return;
    ++self->retryAttempt_;
    // The delay is 2 to the power of the failures in a row, with the exponent capped at 6: 2, 4,
    // 8, 16, 32, then 64 seconds for the sixth and later ones.
    self->StartCoroutine(self->LoadAfter(std::pow(2.0f, static_cast<float>(std::min(6, self->retryAttempt_)))));
  };
  handlers.onRewardedAdDisplayed = [] { engine::Log::Info("OnRewardedAdDisplayedEvent"); };
  handlers.onRewardedAdClicked = [] { engine::Log::Info("OnRewardedAdClickedEvent"); };
  handlers.onRewardedAdFailedToDisplay = [ref](const services::AdsMediationSdk::ErrorInfo& error) {
    engine::Log::Info("OnRewardedAdFailedToDisplayEvent: " + ErrorText(error));
    PublishAds<OnRewardedADVideoShowFailEvent>();
    // A video is requested again after a failed display, as after a hidden one below, so the next
    // show has something to play.
    if (AppLovinManager* self = ref.get()) self->LoadRewardedAd();
  };
  handlers.onRewardedAdHidden = [ref] {
    engine::Log::Info("OnRewardedAdHiddenEvent");
    PublishAds<OnRewardedADVideoCloseEvent>();
    if (AppLovinManager* self = ref.get()) self->LoadRewardedAd();
  };
  // Published apart from the close event, and the two may come in either order; ADSController
  // handles both.
  handlers.onRewardedAdReceivedReward = [] {
    engine::Log::Info("OnRewardedAdReceivedRewardEvent");
    PublishAds<OnRewardedADVideoSuccessEvent>();
  };
  handlers.onRewardedAdRevenuePaid = [](double revenue, const std::string& network, const std::string& unit,
                                        const std::string& format) {
    engine::Log::Info("OnRewardedAdRevenuePaidEvent: " + std::to_string(revenue));
    GameAnalytics::ADImpressionEvent(revenue, network, unit, format);
  };
  // The handlers go in before the first load, whose result they must receive.
  Sdk().SetRewardedHandlers(std::move(handlers));
  LoadRewardedAd();
}

void AppLovinManager::LoadRewardedAd() {
  engine::Log::Info("LoadRewardedAd");
  Sdk().LoadRewardedAd(adUnitId());
}

engine::Routine AppLovinManager::LoadAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  LoadRewardedAd();
}

}  // namespace backend
