/*
 * Logs the client in to the game server and announces it with LoginEvent, which the rest of the
 * start-up waits for. Start makes the network client and picks an id to log in with; a good reply
 * stores the session and publishes the event, while a bad reply or an error schedules another try
 * after a growing count of failures. The session, client and login flag live in LoginState, shared
 * by successive controllers, while timers and retry handles belong to one controller. A controller
 * that finds the login already done only checks the server and then announces again.
 */
#include "src/backend/startup/LoginController.h"

#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/rpc/GameServerAddress.h"
#include "src/backend/rpc/RetryBackoff.h"
#include "src/backend/startup/IdFingerprint.h"
#include "src/backend/startup/LoginEvents.h"
#include "src/backend/startup/ServerConnectionEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/run/SceneChanger.h"

namespace backend {

namespace {

// Outlives a single controller, so one created in a later scene finds the existing client and
// login flag and doesn't have to log in again.
struct LoginState {
  std::string session;
  std::unique_ptr<ClientNetworking> client;
  bool isAuthComplete = false;
  std::string deviceID;
  bool isGoogleAuthComplete = false;
  std::string curUrl;
  float serverDownWait = 15.0f;
};

LoginState& LoginStateOf() { return engine::ClientStatic<LoginState>(); }

bool InMainMenu() {
  return engine::Singleton<run::SceneChanger>::Get() != nullptr && engine::SceneManager::Get().GetActiveScene().name == "MainMenu";
}

constexpr RetryBackoff kLoginBackoff{1.0f, 30.0f};

void PublishLogin() { core::GlobalEventManager::Get().GetEvent<core::LoginEvent>().Publish(); }

}  // namespace

LoginController::~LoginController() = default;

const std::string& LoginController::session() { return LoginStateOf().session; }
void LoginController::SetSession(std::string session) { LoginStateOf().session = std::move(session); }
// Unlike the other accessors this doesn't create the state: it gives null when there is no current
// context, no login state or no client yet. LoginState keeps ownership, so callers must not delete
// the result.
ClientNetworking* LoginController::client() {
  engine::Context* context = engine::TryCurrent();
  if (context == nullptr) return nullptr;
  LoginState* state = context->FindStatic<LoginState>();
  return state ? state->client.get() : nullptr;
}
// Fetches the id on first use, so it can be called before a controller's Awake has run.
const std::string& LoginController::GetDeviceID() {
  LoginState& state = LoginStateOf();
  if (state.deviceID.empty()) state.deviceID = engine::Device::Get().uniqueIdentifier();
  return state.deviceID;
}
bool LoginController::isAuthComplete() { return LoginStateOf().isAuthComplete; }
// Clears the flag only; the session text and the client stay. The next ChooseLogin then sends a
// real login instead of a server check.
void LoginController::SetNotAuth() { LoginStateOf().isAuthComplete = false; }
// Applies to timers started afterwards; one already running keeps the wait it was given.
void LoginController::SetServerDownWait(float seconds) { LoginStateOf().serverDownWait = seconds; }

// Call it before Awake, which fills an empty address from GameServerAddress and chooses the
// current one. A later call doesn't change that choice.
void LoginController::SetUrls(std::string url, std::string urlTest, bool isTest) {
  url_ = std::move(url);
  urlTest_ = std::move(urlTest);
  isTest_ = isTest;
}

void LoginController::Awake() {
  LoginState& state = LoginStateOf();
  if (url_.empty()) url_ = engine::Singleton<GameServerAddress>::Get().url();
  if (urlTest_.empty()) urlTest_ = engine::Singleton<GameServerAddress>::Get().urlTest();
  if (isTest_) url_ = urlTest_;
  state.curUrl = url_;
  state.deviceID = engine::Device::Get().uniqueIdentifier();
  subs_.Add<OnTryDataServerReconnectEvent>(this, &LoginController::OnTryDataServerReconnect);
  subs_.Add<OnChooseOldSaveEvent>(this, &LoginController::OnChooseOldSave);
  sceneLoaded_ = engine::SceneManager::Get().sceneLoaded.Subscribe([this](engine::Scene&, engine::LoadSceneMode) {
    // Acts only on the first scene loaded after OnChooseOldSave. The flag is dropped before the
    // login starts, so further scene loads don't repeat it.
    if (!loginOnSceneLoad_) return;
    loginOnSceneLoad_ = false;
    StartCoroutine(LoginAfterSceneStart());
  });
  // The platform's silent sign-in has no service here; it is marked started so it runs once.
  if (!engine::DeviceSettings::HasKey("GooglePlayID") && !state.isGoogleAuthComplete) {
    state.isGoogleAuthComplete = true;
  }
}

void LoginController::Start() {
  LoginState& state = LoginStateOf();
  // The client is built once and keeps the address it was built with; later controllers reuse it.
  if (!state.client) {
    if (engine::DeviceSettings::HasKey("RealPlayer")) state.curUrl = urlTest_;
    state.client = std::make_unique<ClientNetworking>(state.curUrl);
    state.client->SetUseAlternateSSLDefaultValue(false);
  }
  ChooseLogin();
}

// This subscription lasts only while the component is enabled, unlike those in subs_, so a
// disabled controller doesn't unfade the screen.
void LoginController::OnEnable() {
  whileEnabled_.Add<core::LoginNetPrefsReadyEvent>(this, &LoginController::OnNetPrefsReady);
}

void LoginController::OnDisable() { whileEnabled_.Clear(); }

// A stored Google Play id is preferred, then an Apple id, and the device id is used when both are
// empty. If the login is already done, each path ends in CheckServer instead of a second login.
void LoginController::ChooseLogin() {
  const std::string googlePlayID = engine::DeviceSettings::GetString("GooglePlayID");
  const std::string appleID = engine::DeviceSettings::GetString("AppleID");
  if (!googlePlayID.empty()) {
    AuthByPlatformID(googlePlayID);
  } else if (!appleID.empty()) {
    AuthByPlatformID(appleID);
  } else {
    AuthByDeviveID();
  }
}

void LoginController::AuthByDeviveID() {
  LoginState& state = LoginStateOf();
  engine::Log::Info("Auth by device ID: " + IdFingerprint(state.deviceID));
  if (!state.isAuthComplete) {
    engine::Log::Info("Device ID: " + IdFingerprint(state.deviceID));
    AuthClient("authByDeviceID", {state.deviceID, engine::Json::object()});
    return;
  }
  CheckServer();
}

// The device id is sent along with the platform id, so the server receives both.
void LoginController::AuthByPlatformID(const std::string& ID) {
  LoginState& state = LoginStateOf();
  engine::Log::Info("Auth by platform id: " + IdFingerprint(ID));
  if (!state.isAuthComplete) {
    engine::Log::Info("Platform ID: " + IdFingerprint(ID));
    AuthClient("authByGooglePlayID", {ID, state.deviceID});
    return;
  }
  CheckServer();
}

// Used when already logged in. Success and failure both lead to the announcement, so the start-up
// goes on whatever the server answers, and the menu timer covers the case of no answer.
void LoginController::CheckServer() {
  // The scene may be left before the server answers: the answer then finds no controller.
  const auto announce = [self = engine::Ref<LoginController>(this)] {
    if (LoginController* controller = self.get()) controller->StartCoroutine(controller->ShortAnnouncement());
  };
  NetworkPrefs::ServerCheck([announce](const engine::Json&) { announce(); },
                            [announce](int, const engine::Json&) { announce(); });
  // Replaces the timer of an earlier check, so two fallbacks don't run side by side.
  StopMenuTimer();
  menuTimer_ = StartCoroutine(MenuTimer());
}

void LoginController::AuthClient(const std::string& authMethodName, const std::vector<engine::Json>& parameters) {
  LoginState& state = LoginStateOf();
  engine::Log::Info("Auth client: " + state.curUrl);
  engine::Log::Info("method name: " + authMethodName);
  // Without a client nothing is sent and no timer or retry is started; Start creates the client
  // before it calls ChooseLogin.
  if (!state.client) return;
  // The callbacks hold a reference they can test, so a reply that arrives after the controller is
  // destroyed is dropped.
  engine::Ref<LoginController> self(this);
  state.client->sendRequest(
      authMethodName, parameters,
      [self](const engine::Json& result) {
        if (LoginController* login = self.get()) login->OnLoginReply(result);
      },
      [self](int code, const engine::Json& reply) {
        if (LoginController* login = self.get()) login->OnLoginError(code, reply);
      });
  if (!serverDownTimer_) serverDownTimer_ = StartCoroutine(ServerDownTimer(state.serverDownWait));
}

// Success needs both code 0 and a string in data: code 0 with data "abc" stores abc as the
// session, while code 0 without data is logged as an error and retried. A reply that isn't an
// object leaves both fields null and is retried as an unknown error.
void LoginController::OnLoginReply(const engine::Json& result) {
  StopServerDownTimer();
  const engine::Json code = result.is_object() ? result.value("code", engine::Json()) : engine::Json();
  const engine::Json data = result.is_object() ? result.value("data", engine::Json()) : engine::Json();
  engine::Log::Info("Got auth response: code " + code.dump());
  if (code == 0 && data.is_string()) {
    LoginState& state = LoginStateOf();
    // The session and flag are set before the event is published, so listeners can already use
    // them. Clearing the failure count makes the next outage start again from the first backoff
    // step.
    state.session = data.get<std::string>();
    state.isAuthComplete = true;
    loginFailures_ = 0;
    engine::Log::Info("Login succeeded");
    PublishLogin();
    return;
  }
  if (code == 0) {
    engine::Log::Error("Login reply without a session string; not logged in");
  } else if (code == 1) {
    engine::Log::Info("code 1: communication error");
  } else if (code == 2) {
    engine::Log::Info("code 2: wront response data");
  } else {
    engine::Log::Info("unknown error");
  }
  RetryLogin();
}

void LoginController::OnLoginError(int code, const engine::Json& reply) {
  StopServerDownTimer();
  // Each level is checked to be an object before a field is read from it; a missing level becomes
  // null and is logged as such.
  const engine::Json error = reply.is_object() ? reply.value("error", engine::Json()) : engine::Json();
  const engine::Json message = error.is_object() ? error.value("message", engine::Json()) : engine::Json();
  engine::Log::Info("Error: " + std::to_string(code) + " Message: " + error.dump() + " " + message.dump());
  RetryLogin();
}

void LoginController::RetryLogin() {
  // One retry at a time: a failure that comes while one is pending neither schedules another nor
  // raises the failure count.
  if (loginRetry_) return;
  // The count is raised first, so the first failure asks for the wait of attempt 1, not 0.
  const float wait = kLoginBackoff.Wait(++loginFailures_);
  engine::Log::Warning("Login failed; tried again in " + std::to_string(wait) + " s");
  loginRetry_ = StartCoroutine(LoginRetry(wait));
}

engine::Routine LoginController::LoginRetry(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // Released before the new attempt, because RetryLogin returns early while the handle is held and
  // a second failure would then never be retried.
  loginRetry_ = {};
  // A reconnect may have logged in meanwhile.
  if (!LoginStateOf().isAuthComplete) ChooseLogin();
}

// While the loading scene sees a server error this event comes about once a second. Once the prefs
// are ready it writes a key instead of logging in; before that it goes back to choosing a login.
void LoginController::OnTryDataServerReconnect() {
  engine::Log::Info("Reconnect");
  if (NetworkPrefs::IsReady()) {
    NetworkPrefs::SetInt("CheckConnection", 0);
  } else {
    ChooseLogin();
  }
}

// The new scene's start-up objects hear the login's events only once they have started.
engine::Routine LoginController::LoginAfterSceneStart() {
  co_await engine::NextFrame{};
  if (!LoginStateOf().isAuthComplete) ChooseLogin();
}

// The scene callback captures this object directly, so it must be removed before the controller
// goes away.
void LoginController::OnDestroy() { engine::SceneManager::Get().sceneLoaded.Unsubscribe(sceneLoaded_); }

// Doesn't log in at once: the flag is cleared here and the login waits for the next scene to load.
void LoginController::OnChooseOldSave() {
  LoginStateOf().isAuthComplete = false;
  loginOnSceneLoad_ = true;
}

void LoginController::OnNetPrefsReady() {
  // Also guards the call below, since InMainMenu is true only when a SceneChanger exists.
  if (!InMainMenu()) return;
  engine::Log::Info("Unfade screen");
  engine::Singleton<run::SceneChanger>::Get()->UnfadeScreen();
}

// Sends the platform id paired with this device's id. With no client neither callback is called,
// so a caller can't count on getting an answer.
void LoginController::Link(const char* method, const std::string& platformID, ResponseAction onSuccess,
                           ResponseErrorAction onFailure) {
  if (ClientNetworking* networking = client()) {
    networking->sendRequest(method, {platformID, LoginStateOf().deviceID}, std::move(onSuccess), std::move(onFailure));
  }
}

// This and the three calls after it differ only in the server method they name.
void LoginController::LinkGooglePlayID(const std::string& platformID, ResponseAction onSuccess,
                                       ResponseErrorAction onFailure) {
  Link("linkGooglePlayID", platformID, std::move(onSuccess), std::move(onFailure));
}
void LoginController::RelinkGooglePlayID(const std::string& platformID, ResponseAction onSuccess,
                                         ResponseErrorAction onFailure) {
  Link("relinkGooglePlayID", platformID, std::move(onSuccess), std::move(onFailure));
}
void LoginController::LinkAppleID(const std::string& platformID, ResponseAction onSuccess,
                                  ResponseErrorAction onFailure) {
  Link("linkAppleID", platformID, std::move(onSuccess), std::move(onFailure));
}
void LoginController::RelinkAppleID(const std::string& platformID, ResponseAction onSuccess,
                                    ResponseErrorAction onFailure) {
  Link("relinkAppleID", platformID, std::move(onSuccess), std::move(onFailure));
}

// Uses the same preference as ChooseLogin, Google Play before Apple. With neither key stored it
// does nothing.
void LoginController::OnUserLoginSucceeded() {
  engine::Log::Info("User logged to googleplay in successfully.");
  if (engine::DeviceSettings::HasKey("GooglePlayID")) {
    AuthByPlatformID(engine::DeviceSettings::GetString("GooglePlayID"));
  } else if (engine::DeviceSettings::HasKey("AppleID")) {
    AuthByPlatformID(engine::DeviceSettings::GetString("AppleID"));
  }
}

// The device id needs no platform account, so the login can still go ahead.
void LoginController::OnUserLoginFailed() {
  engine::Log::Info("User login to googleplay failed.");
  AuthByDeviveID();
}

// Emptying the handle is what lets AuthClient start a new timer for its next request.
void LoginController::StopServerDownTimer() {
  if (serverDownTimer_) StopCoroutine(serverDownTimer_);
  serverDownTimer_ = {};
}

void LoginController::StopMenuTimer() {
  if (menuTimer_) StopCoroutine(menuTimer_);
  menuTimer_ = {};
}

// The handle stays held after firing, so no second timer starts until an answer comes.
engine::Routine LoginController::ServerDownTimer(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  core::GlobalEventManager::Get().GetEvent<ServerDownEvent>().Publish();
}

engine::Routine LoginController::MenuTimer() {
  co_await engine::WaitForSeconds{5.0f};
  // Dropped because the routine is about to end by itself, so a later StopMenuTimer has nothing to
  // stop.
  menuTimer_ = {};
  PublishLogin();
}

engine::Routine LoginController::ShortAnnouncement() {
  // The server has answered, so the 5 s fallback is cancelled and the login is announced after 1 s
  // instead.
  StopMenuTimer();
  co_await engine::WaitForSeconds{1.0f};
  PublishLogin();
}

}  // namespace backend
