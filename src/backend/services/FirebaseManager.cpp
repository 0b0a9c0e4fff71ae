/*
 * Starts Firebase analytics once and then reports the player's consent to it. Init posts the real
 * work to the main thread, and two flags keep repeated calls from starting it again. SetConsented
 * may come before that work is done, so it starts a coroutine on the registered instance that
 * waits for firebaseInitialized. A device setting remembers that consent was sent.
 */
#include "src/backend/services/FirebaseManager.h"

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "services/AnalyticsSdk.h"

namespace backend {
namespace {
struct FirebaseState {
  engine::Ref<FirebaseManager> instance;
  bool firebaseInitialized = false;
  bool inProgress = false;
};
FirebaseState& Firebase() { return engine::ClientStatic<FirebaseState>(); }
services::AnalyticsSdk& FirebaseSdk() { return services::AnalyticsSdk::Get(services::AnalyticsSdkId::Firebase); }
constexpr const char* kUserConsentKey = "UserConsent";
}  // namespace

bool FirebaseManager::firebaseInitialized() { return Firebase().firebaseInitialized; }

void FirebaseManager::Awake() { Firebase().instance = this; }

void FirebaseManager::Start() { Init(); }

void FirebaseManager::Init() {
  FirebaseState& state = Firebase();
  if (state.firebaseInitialized || state.inProgress) {
    engine::Log::Info("[Firebase] Inited");
    return;
  }
  // Covers the gap until the posted work runs, when firebaseInitialized is still false and another
  // Init would start twice.
  state.inProgress = true;
  engine::Log::Info("[Firebase] Check dependencies");
  FirebaseSdk().Record("check_dependencies");
  // The stand-in's dependencies are always available; the answer comes on the main thread.
  engine::Current().PostToMainThread([] {
    engine::Log::Info("[Firebase] Init");
    InitializeFirebase();
    // Cleared after InitializeFirebase has set firebaseInitialized, so one of the two flags blocks
    // a repeat throughout.
    Firebase().inProgress = false;
  });
}

void FirebaseManager::InitializeFirebase() {
  engine::Log::Info("[Firebase] Set user properties.");
  FirebaseSdk().Record("init", "", {{"analyticsCollection", true}, {"userId", engine::Device::Get().uniqueIdentifier()},
                             {"sessionTimeoutMinutes", 30}});
  Firebase().firebaseInitialized = true;
  FirebaseSdk().Record("event", "login");
}

void FirebaseManager::SetConsented(bool isCMPShowed, bool isGranted) {
  // The key exists once consent was recorded on this device, so later answers are not passed on.
  if (engine::DeviceSettings::HasKey(kUserConsentKey)) return;
  engine::Log::Info(std::string("[Firebase] is CMP showed") + (isCMPShowed ? "True" : "False"));
  // Without a consent dialog isGranted is ignored and the status sent is "granted".
  bool granted = true;
  if (isCMPShowed) {
    engine::Log::Info(std::string("[Firebase] user has consented: ") + (isGranted ? "True" : "False"));
    granted = isGranted;
  }
  // Coroutines need a component; with no instance nothing is sent and the key stays unset, so a
  // later call can try again.
  if (FirebaseManager* instance = Firebase().instance.get()) instance->StartCoroutine(instance->ConsentRoutine(granted));
}

engine::Routine FirebaseManager::ConsentRoutine(bool granted) {
  while (!Firebase().firebaseInitialized) co_await engine::NextFrame{};
  const char* status = granted ? "granted" : "denied";
  FirebaseSdk().Record("consent", "", {{"analytics_storage", status}, {"ad_storage", status}, {"ad_user_data", status},
                                {"ad_personalization", status}});
  // Written last, so a routine cut short while waiting leaves the key unset and consent can still
  // be sent.
  engine::DeviceSettings::SetInt(kUserConsentKey, 1);
}

}  // namespace backend
