/*
 * Serves the player's progress from a local cache and carries changes to the game server. Ordinary
 * writes change the cache and then enter a queue that saves them on the device, while the Manual
 * setters and the other requests go straight out through SendDirect. LoadPrefs fetches the whole
 * store with getProps; its reply fills the cache and marks the store ready, and failures are
 * retried after a growing wait. A refused session leads to TryToReauth, whose successful reply
 * sets the new session and restarts the queue and any load that was waiting for it. All this state
 * lives in the client's statics, so replies never depend on a particular component object.
 */
#include "src/backend/store/NetworkPrefs.h"

#include <algorithm>
#include <limits>

#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "src/backend/account/LinkPlatformController.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/rpc/RetryBackoff.h"
#include "src/backend/startup/LoginEvents.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/NetworkPrefsEvents.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/backend/config/GameConfigEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"

namespace backend {

namespace {

NetworkPrefsState& PrefsState() { return engine::ClientStatic<NetworkPrefsState>(); }

// Created on first use, so a write made before the component's Start still finds a queue.
NetworkPrefsQueue& Queue() {
  NetworkPrefsState& state = PrefsState();
  if (!state.networkPrefsQueue) state.networkPrefsQueue = std::make_unique<NetworkPrefsQueue>();
  return *state.networkPrefsQueue;
}

// Only logs; the caller goes on and reads whatever the cache holds.
void WarnNotReady() {
  if (!PrefsState().isReady) engine::Log::Error("prefs isn't ready");
}

// Anything but an integer reads as 0, including text and numbers with a fraction. For example,
// 3000000000 reads as 2147483647.
int IntOf(const engine::Json& value) {
  if (!value.is_number_integer()) return 0;
  const auto wide = value.get<std::int64_t>();
  // A value outside the 32-bit range reads as the nearest bound rather than wrapping.
  if (wide > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (wide < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(wide);
}

// The pointer leads into the cache itself, so it must not be kept across a load or ReloadPrefs,
// which replace the cache.
const engine::Json* FindPref(const std::string& key) {
  const engine::Json& prefs = PrefsState().prefs;
  const auto it = prefs.find(key);
  return it == prefs.end() ? nullptr : &*it;
}

void Queued(const std::string& key, const engine::Json& value) {
  // The cache changes first, so the next read sees the value at once, even when saving it on the
  // device fails.
  PrefsState().prefs[key] = value;
  if (!Queue().AddToQueue(key, value)) {
    engine::Log::Error("NetworkPrefs: the write of " + key + " could not be saved on the device");
  }
}

// Reads a missing key as its default. Before the store has loaded, nothing is written (the
// loaded progress may hold the key); after, the default goes through the queue like any write,
// so it can neither be lost nor land over a later write of the key.
template <class T>
T DefaultFor(const std::string& key, const T& defaultValue) {
  if (PrefsState().isReady) Queued(key, defaultValue);
  return defaultValue;
}

// The object check comes first because value() throws on other JSON types. A reply without a code
// yields null, which differs from 0 and so counts as a failure.
void LogCode(const engine::Json& result) {
  if (!result.is_object() || result.value("code", engine::Json()) != 0) engine::Log::Info("Something went wrong");
}

}  // namespace

NetworkPrefs::~NetworkPrefs() = default;

bool NetworkPrefs::IsReady() { return PrefsState().isReady; }
const std::string& NetworkPrefs::accountID() { return PrefsState().accountID; }
bool NetworkPrefs::isHeathBeatActive() { return PrefsState().isHeathBeatActive; }
void NetworkPrefs::SetHeathBeatActive(bool active) { PrefsState().isHeathBeatActive = active; }
const NetworkPrefsTimings& NetworkPrefs::timings() { return PrefsState().timings; }
void NetworkPrefs::SetTimings(const NetworkPrefsTimings& timings) { PrefsState().timings = timings; }
int NetworkPrefs::pendingWrites() { return Queue().pendingCount(); }

bool NetworkPrefs::HasKey(std::string_view key) { return PrefsState().prefs.contains(key); }

// A missing key gives 0 and writes nothing, unlike the overload with a default.
int NetworkPrefs::GetInt(const std::string& key) {
  WarnNotReady();
  const engine::Json* value = FindPref(key);
  return value ? IntOf(*value) : 0;
}

// Once the store is ready, reading a missing key with default 5 returns 5 and also stores it, so
// the next read finds 5 in the cache and queues nothing. A key that holds text reads as 0, not as
// the default.
int NetworkPrefs::GetInt(const std::string& key, int defaultValue) {
  WarnNotReady();
  const engine::Json* value = FindPref(key);
  return value ? IntOf(*value) : DefaultFor(key, defaultValue);
}

std::int64_t NetworkPrefs::GetLong(const std::string& key) {
  WarnNotReady();
  const engine::Json* value = FindPref(key);
  return value && value->is_number_integer() ? value->get<std::int64_t>() : 0;
}

// Empty text can mean a missing key or a value of another type; use HasKey to tell them apart.
std::string NetworkPrefs::GetString(const std::string& key) {
  const engine::Json* value = FindPref(key);
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

std::string NetworkPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  WarnNotReady();
  const engine::Json* value = FindPref(key);
  if (!value) return DefaultFor(key, defaultValue);
  return value->is_string() ? value->get<std::string>() : std::string();
}

// Returns a copy. Null stands for a missing key as well as for a stored null.
engine::Json NetworkPrefs::GetValue(const std::string& key) {
  const engine::Json* value = FindPref(key);
  return value ? *value : engine::Json();
}

void NetworkPrefs::SetInt(const std::string& key, int value) { Queued(key, value); }
void NetworkPrefs::SetLong(const std::string& key, std::int64_t value) { Queued(key, value); }
void NetworkPrefs::SetString(const std::string& key, const std::string& value) { Queued(key, value); }

// The callbacks run before this returns. Success means that the queue has saved the writes on the
// device, not that the server has confirmed them; after a failure the cache still holds the new
// values.
void NetworkPrefs::SetPrefs(const std::vector<std::string>& keys, const std::vector<engine::Json>& values,
                            SuccessCallback onSuccess, FailureCallback onFailure) {
  // Checked before anything is touched, since UpdateLocalPrefs would otherwise pair up as many
  // entries as it can and drop the rest.
  if (keys.size() != values.size()) {
    engine::Log::Error("SetPrefs: " + std::to_string(keys.size()) + " keys for " + std::to_string(values.size()) +
                       " values; nothing written");
    if (onFailure) onFailure();
    return;
  }
  UpdateLocalPrefs(keys, values);
  const bool durable = Queue().AddToQueue(keys, values);
  if (durable) {
    if (onSuccess) onSuccess();
  } else {
    engine::Log::Error("SetPrefs: the writes could not be saved on the device");
    if (onFailure) onFailure();
  }
}

namespace {

// Sends one request outside the queue, so it is not among the writes kept on the device. Before
// login neither callback runs; callers must not wait for one.
void SendDirect(const std::string& method, std::vector<engine::Json> params, ResponseAction onSuccess,
                ResponseErrorAction onFailure) {
  ClientNetworking* client = LoginController::client();
  if (client == nullptr) {
    engine::Log::Error(method + " before login; not sent");
    return;
  }
  // The session goes in front of the method's own parameters: key and value become session, key,
  // value. It is read at this moment, so a request made after a re-authentication carries the new
  // one.
  params.insert(params.begin(), LoginController::session());
  client->sendRequest(method, params, onSuccess ? onSuccess : [](const engine::Json&) {},
                      onFailure ? onFailure : [](int, const engine::Json&) {});
}

}  // namespace

void NetworkPrefs::SetStringManual(const std::string& key, const std::string& value, ResponseAction onSetSuccess,
                                   ResponseErrorAction onSetFailure) {
  SendDirect("setProp", {key, value}, std::move(onSetSuccess), std::move(onSetFailure));
  // The cache takes the value without waiting for the answer, and a failed request does not take
  // it back.
  UpdateLocalPrefs(key, value);
}

void NetworkPrefs::SetIntManual(const std::string& key, int value, ResponseAction onSetSuccess,
                                ResponseErrorAction onSetFailure) {
  SendDirect("setProp", {key, value}, std::move(onSetSuccess), std::move(onSetFailure));
  UpdateLocalPrefs(key, value);
}

void NetworkPrefs::SetLongManual(const std::string& key, std::int64_t value, ResponseAction onSetSuccess,
                                 ResponseErrorAction onSetFailure) {
  SendDirect("setProp", {key, value}, std::move(onSetSuccess), std::move(onSetFailure));
  UpdateLocalPrefs(key, value);
}

void NetworkPrefs::SetPrefsManual(const std::vector<std::string>& keys, const std::vector<engine::Json>& values,
                                  ResponseAction onSuccess, ResponseErrorAction onFailure) {
  // Each list is wrapped as a single JSON array, so the server gets three parameters: session,
  // keys and values. The cache is not changed here.
  SendDirect("setProps", {engine::Json(keys), engine::Json(values)}, std::move(onSuccess), std::move(onFailure));
}

void NetworkPrefs::UpdateLocalPrefs(const std::string& key, const engine::Json& value) { PrefsState().prefs[key] = value; }

void NetworkPrefs::UpdateLocalPrefs(const std::vector<std::string>& keys, const std::vector<engine::Json>& values) {
  // Stops at the end of the shorter list, so uneven lists cannot read out of range.
  for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) PrefsState().prefs[keys[i]] = values[i];
}

void NetworkPrefs::SetLocalPrefValue(const std::string& key, const engine::Json& value) {
  engine::Json& prefs = PrefsState().prefs;
  // Changes only a key that the cache already has; an unknown key is ignored and nothing is
  // queued.
  if (prefs.contains(key)) prefs[key] = value;
}

void NetworkPrefs::DeleteProp(const std::string& key) {
  engine::Log::Info("delete prop: " + key);
  SendDirect(
      "removeProp", {key}, [](const engine::Json&) { engine::Log::Info("OnDeletePropComplete"); },
      [](int, const engine::Json&) { engine::Log::Error("Delete prop failure"); });
}

void NetworkPrefs::SetGlobalString(const std::string& key, const std::string& value) {
  SendDirect("setRank", {key, value}, LogCode, {});
}

void NetworkPrefs::GetGlobalString(
    const std::string& /*defaultValue*/,
    std::function<void(const std::vector<std::pair<std::string, engine::Json>>&)> callback) {
  // The callback runs only for a reply with code 0. Data such as [["a", 5], ["b", 3]] becomes two
  // pairs, an empty array becomes an empty list, and one malformed entry empties the whole list.
  SendDirect(
      "getRanks", {},
      [callback](const engine::Json& result) {
        if (!result.is_object() || result.value("code", engine::Json()) != 0) {
          engine::Log::Info("Something went wrong");
          return;
        }
        std::vector<std::pair<std::string, engine::Json>> ranks;
        const engine::Json data = result.value("data", engine::Json());
        const bool pairs = data.is_array() && std::all_of(data.begin(), data.end(), [](const engine::Json& entry) {
          return entry.is_array() && entry.size() == 2 && entry[0].is_string();
        });
        if (pairs) {
          for (const engine::Json& entry : data) ranks.emplace_back(entry[0].get<std::string>(), entry[1]);
        } else {
          // A list we cannot read is no list: the board stands empty rather than half-read.
          engine::Log::Error("getRanks: \"data\" is not a list of [name, score] pairs: " + data.dump());
        }
        if (callback) callback(ranks);
      },
      {});
}

void NetworkPrefs::GetOnline(const std::vector<std::string>& accountIDs,
                             std::function<void(const std::vector<std::string>&)> resultCallback) {
  SendDirect(
      "getOnline", {engine::Json(accountIDs)},
      [resultCallback](const engine::Json& result) {
        if (!result.is_object() || result.value("code", engine::Json()) != 0) {
          engine::Log::Info("Something went wrong");
          return;
        }
        std::vector<std::string> online;
        const engine::Json data = result.value("data", engine::Json());
        // Entries that are not text are skipped one by one, and data that is no array gives an
        // empty list. With a code other than 0 the callback is not called.
        if (data.is_array()) {
          for (const engine::Json& id : data) {
            if (id.is_string()) online.push_back(id.get<std::string>());
          }
        }
        if (resultCallback) resultCallback(online);
      },
      [](int code, const engine::Json& reply) {
        engine::Log::Info("Error: " + std::to_string(code));
        engine::Log::Info("Message: " + reply.dump());
      });
}

void NetworkPrefs::ServerCheck(ResponseAction onComplete, ResponseErrorAction onError) {
  engine::Log::Info("Check server connection");
  SendDirect("heartBeat", {}, std::move(onComplete), std::move(onError));
}

void NetworkPrefs::Logout(ResponseAction onLogoutSuccess) {
  if (!onLogoutSuccess) {
    onLogoutSuccess = [](const engine::Json& reply) { engine::Log::Info("Got Logout Responce: " + reply.dump()); };
  }
  SendDirect("logout", {}, std::move(onLogoutSuccess), {});
}

namespace {

// Declared ahead because OnReauthReply and LoadRetry call it, while its own reply handler leads
// back to both through OnPropsFailed.
void SendGetProps();

void OnReauthReply(const std::string& requestId, const engine::Json& result) {
  NetworkPrefsState& state = PrefsState();
  const engine::Json code = result.is_object() ? result.value("code", engine::Json()) : engine::Json();
  auto& events = core::GlobalEventManager::Get();
  if (code == 0) {
    const auto& ids = state.reauthActionsIDs;
    // A new round clears the id list, so a late success from an earlier round finds no id here and
    // cannot replace the session.
    if (std::find(ids.begin(), ids.end(), requestId) == ids.end()) return;
    const engine::Json data = result.value("data", engine::Json());
    if (!data.is_string()) {
      engine::Log::Error("Re-authentication reply without a session; ignored");
      return;
    }
    events.GetEvent<OnPropsResendEndEvent>().Publish();
    // The new session must be in place before the queue sends below, and clearing the ids makes
    // any second success of this round count as stale.
    LoginController::SetSession(data.get<std::string>());
    state.reauthActionsIDs.clear();
    // Ends the waiting window early. The handle also has to be emptied, since TryToReauth takes a
    // set handle as a round in progress.
    if (NetworkPrefs* prefs = engine::Singleton<NetworkPrefs>::Remembered().get(); prefs && state.reauthCoroutine) {
      prefs->StopCoroutine(state.reauthCoroutine);
    }
    state.reauthCoroutine = {};
    // The write that met the invalid session goes again with the new one.
    Queue().Send();
    Queue().SendNext();
    // Set by OnPropsFailed when getProps was refused for its session. Clearing it first keeps a
    // later re-authentication from loading again.
    if (state.loadAfterReauth) {
      state.loadAfterReauth = false;
      if (!state.isReady) SendGetProps();
    }
    events.GetEvent<OnReauthSuccessEvent>().Publish();
  } else if (code == 1) {
    engine::Log::Info("code 1: communication error");
    // Does nothing while the current round's window is open; a reply that arrives after it starts
    // a new round.
    NetworkPrefs::TryToReauth();
    events.GetEvent<OnReauthFailureEvent>().Publish();
  } else if (code == 2) {
    engine::Log::Info("code 2: wront response data");
    NetworkPrefs::TryToReauth();
  } else {
    engine::Log::Info("unknown error");
    events.GetEvent<OnReauthFailureEvent>().Publish();
  }
}

void OnReauthError(int code, const engine::Json& reply) {
  const engine::Json error = reply.is_object() ? reply.value("error", engine::Json()) : engine::Json();
  const engine::Json message = error.is_object() ? error.value("message", engine::Json()) : engine::Json();
  engine::Log::Info("Error: " + std::to_string(code) + " Message: " + error.dump() + " " + message.dump());
  core::GlobalEventManager::Get().GetEvent<OnReauthFailureEvent>().Publish();
}

// A stored Google Play ID is used before an Apple ID, and either before the device's own identity.
// So manual makes a difference only when neither is stored.
void SendReauth(bool manual) {
  ClientNetworking* client = LoginController::client();
  if (client == nullptr) return;
  std::string method = "authByDeviceID";
  std::string identity = manual ? engine::Device::Get().uniqueIdentifier() : LoginController::GetDeviceID();
  if (engine::DeviceSettings::HasKey("GooglePlayID")) {
    method = "authByGooglePlayID";
    identity = engine::DeviceSettings::GetString("GooglePlayID");
  } else if (engine::DeviceSettings::HasKey("AppleID")) {
    method = "authByAppleID";
    identity = engine::DeviceSettings::GetString("AppleID");
  }
  // The id exists only once sendRequest has returned, but the reply handler needs it. Both share
  // this string, which is filled in afterwards; a success handled inside sendRequest would find it
  // empty and be dropped.
  auto id = std::make_shared<std::string>();
  *id = client->sendRequest(
      method, {identity, engine::Json::object()},
      [id](const engine::Json& result) { OnReauthReply(*id, result); }, OnReauthError);
  PrefsState().reauthActionsIDs.push_back(*id);
}

}  // namespace

// Sends at once, without the single-round check, the waiting window or the resend event of
// TryToReauth.
void NetworkPrefs::ManualReauth() { SendReauth(true); }

void NetworkPrefs::TryToReauth() {
  NetworkPrefsState& state = PrefsState();
  NetworkPrefs* prefs = engine::Singleton<NetworkPrefs>::Remembered().get();
  // One round at a time, however many requests report a refused session. The coroutine needs the
  // registered store component to run on.
  if (state.reauthCoroutine || prefs == nullptr) return;
  state.reauthCoroutine = prefs->StartCoroutine(prefs->ReauthRoutine());
}

engine::Routine NetworkPrefs::ReauthRoutine() {
  core::GlobalEventManager::Get().GetEvent<OnPropsResendStartEvent>().Publish();
  PrefsState().reauthActionsIDs.clear();
  SendReauth(false);
  // Until this wait ends or a success stops it, TryToReauth starts no further round. Its end sends
  // nothing; the next refusal does. The ids stay listed, so a slow success is still accepted until
  // another round begins.
  co_await engine::WaitForSeconds{PrefsState().timings.reauthWindow};
  PrefsState().reauthCoroutine = {};
}

engine::Routine NetworkPrefs::HeartbeatLoop() {
  for (;;) {
    co_await engine::WaitForSeconds{PrefsState().timings.heartbeatInterval};
    // Switching the heartbeat off only skips beats. The loop stays alive, so switching it on again
    // needs no restart.
    if (!PrefsState().isHeathBeatActive) continue;
    SendDirect(
        "heartBeat", {},
        [](const engine::Json& result) {
          const engine::Json code = result.is_object() ? result.value("code", engine::Json()) : engine::Json();
          if (code == 0) return;
          if (code == 1) {
            // Code 1 is treated as a refused session, as in OnPropsReply.
            TryToReauth();
            return;
          }
          engine::Log::Info("Wrong HerthBeat code: " + code.dump());
          core::GlobalEventManager::Get().GetEvent<OnPropsResendStartEvent>().Publish();
        },
        {});
  }
}

namespace {

// Runs on the store's object, whose state it reads only through the client's statics.
engine::Routine LoadRetry(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // Must come before SendGetProps, which stops whatever loadRetry names and would otherwise stop
  // the coroutine it is running in.
  PrefsState().loadRetry = {};
  SendGetProps();
}

void OnPropsFailed(bool sessionRefused) {
  NetworkPrefsState& state = PrefsState();
  // A failed refresh of a store that is already loaded counts for nothing: no panel, no retry.
  if (state.isReady) return;
  ++state.loadFailures;
  // Equality rather than at-least, so the event goes out once per run of failures. With a limit of
  // 3, the third failure publishes it and the fourth does not.
  if (state.loadFailures == state.timings.loadFailuresBeforePanel) {
    core::GlobalEventManager::Get().GetEvent<ServerDownEvent>().Publish();
  }
  if (sessionRefused) {
    state.loadAfterReauth = true;
    NetworkPrefs::TryToReauth();
  }
  NetworkPrefs* prefs = engine::Singleton<NetworkPrefs>::Remembered().get();
  // A retry that is already waiting stays as it is, so failures close together do not pile up
  // loads.
  if (prefs == nullptr || state.loadRetry) return;
  // Also after a re-authentication request, in case its answer never comes.
  const float wait = RetryBackoff{state.timings.retryBackoff, state.timings.retryBackoffMax}.Wait(state.loadFailures);
  engine::Log::Warning("getProps failed " + std::to_string(state.loadFailures) + " times; tried again in " +
                       std::to_string(wait) + " s");
  state.loadRetry = prefs->StartCoroutine(LoadRetry(wait));
}

void OnPropsReply(const engine::Json& result) {
  NetworkPrefsState& state = PrefsState();
  const engine::Json code = result.is_object() ? result.value("code", engine::Json()) : engine::Json();
  if (code != 0) {
    engine::Log::Info("Something went wrong in get prefs, code: " + code.dump());
    OnPropsFailed(code == 1);
    return;
  }
  engine::Log::Info("get successful");
  const engine::Json data = result.value("data", engine::Json());
  if (data.is_object()) {
    // Completes the BeginLoad made in SendGetProps. The cache becomes what the queue returns, not
    // the raw server data.
    state.prefs = Queue().EndLoad(data);
  } else {
    engine::Log::Error("getProps data is not an object; the cache is kept");
  }
  // The steps below belong to the first successful load; a later reply only refreshes the cache.
  // ReloadPrefs clears isReady so that they run again for another account.
  if (state.isReady) return;
  state.isReady = true;
  state.loadFailures = 0;
  state.accountID = NetworkPrefs::GetString("AccountId");
  engine::Log::Info("AccountID: " + state.accountID);
  // An unlinked device tries the platform link first, which announces the readiness itself.
  LinkPlatformController* link = engine::Singleton<LinkPlatformController>::Get();
  if (LinkPlatformController::IsLinked() || link == nullptr) {
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  } else {
    link->TryLinkWithPlatform();
  }
  // Meaningful only after a load, because an empty cache lacks every key. The mark is an ordinary
  // queued write.
  if (!NetworkPrefs::HasKey("FirstLaunchTime")) NetworkPrefs::SetInt("IsNewPlayer", 1);
}

void SendGetProps() {
  NetworkPrefsState& state = PrefsState();
  // A load asked for from elsewhere replaces the waiting retry, so the two do not both send.
  if (NetworkPrefs* prefs = engine::Singleton<NetworkPrefs>::Remembered().get(); prefs && state.loadRetry) prefs->StopCoroutine(state.loadRetry);
  state.loadRetry = {};
  engine::Log::Info("GetPrefs");
  // Has to precede the request, so that the queue knows of the load before its reply can reach
  // EndLoad.
  Queue().BeginLoad();
  SendDirect("getProps", {}, OnPropsReply, [](int code, const engine::Json& reply) {
    engine::Log::Info("GetPropsResponceError: " + std::to_string(code) + " Message: " + reply.dump());
    // A transport error says nothing about the session, so it leads to a timed retry without
    // re-authentication.
    OnPropsFailed(false);
  });
}

}  // namespace

void NetworkPrefs::LoadPrefs() {
  NetworkPrefsState& state = PrefsState();
  state.isHeathBeatActive = true;
  // LoadPrefs may run many times, for instance after each version check, but the flag lets only
  // one heartbeat loop start.
  if (NetworkPrefs* prefs = engine::Singleton<NetworkPrefs>::Remembered().get(); prefs && !state.heartbeatRunning) {
    state.heartbeatRunning = true;
    prefs->StartCoroutine(prefs->HeartbeatLoop());
  }
  SendGetProps();
}

// Only empties the store; it requests nothing itself. The next LoadPrefs fetches the new account's
// data, and accountID keeps its old value until then.
void NetworkPrefs::ReloadPrefs() {
  NetworkPrefsState& state = PrefsState();
  state.isReady = false;
  state.prefs = engine::Json::object();
  // The old account's unsent writes must not reach the account switched to.
  Queue().Clear();
}

void NetworkPrefs::Start() {
  // A second store component stops here with registered_ still false, which also keeps it out of
  // Update, OnDestroy and OnApplicationQuit.
  if (!engine::Singleton<NetworkPrefs>::KeepFirst(*this)) return;
  registered_ = true;
  Queue();
  subs_.Add<OnGameVersionCheckedEvent>(this, &NetworkPrefs::OnGameVersionChecked);
  subs_.Add<OnGameConfigLoadedEvent>(this, &NetworkPrefs::OnGameConfigLoaded);
  subs_.Add<OnChooseOldSaveEvent>(this, &NetworkPrefs::OnChooseOldSave);
  // The device id stands in until the first load puts the stored AccountId in its place.
  PrefsState().accountID = LoginController::GetDeviceID();
}

void NetworkPrefs::Update() {
  if (registered_) Queue().CheckStuck();
}

void NetworkPrefs::OnDestroy() {
  if (!registered_) return;
  // The coroutines ran on this object, but their handles and flag live in the client's statics.
  // Left set, they would keep a later store component from starting its heartbeat,
  // re-authentication or load retry.
  NetworkPrefsState& state = PrefsState();
  state.heartbeatRunning = false;
  state.reauthCoroutine = {};
  state.loadRetry = {};
}

void NetworkPrefs::OnApplicationQuit() {
  if (registered_) Logout();
}

void NetworkPrefs::OnGameVersionChecked() { LoadPrefs(); }

void NetworkPrefs::OnGameConfigLoaded() {
  // When the config arrives before the store, nothing is published here and the load announces
  // readiness itself. When it arrives afterwards, the event goes out from here, so listeners may
  // get it more than once.
  if (PrefsState().isReady) core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
}

void NetworkPrefs::OnChooseOldSave() { ReloadPrefs(); }

}  // namespace backend
