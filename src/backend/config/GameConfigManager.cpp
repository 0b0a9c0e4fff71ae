/*
 * Fetches the expeditions document, the main configuration and the server time after a login, and
 * publishes OnGameConfigLoadedEvent once they are all there. OnLogin starts a round and Send
 * issues its calls; replies return through OnCallReply or OnCallError, which drop those of an old
 * round. OnCallData stores an answer in memory and on the device and sends the calls that depend
 * on it. FixedUpdate repeats failed and unanswered calls when the countdown runs out, while a
 * login or a renewed session repeats the failed ones at once. The shared ConfigChainState outlives
 * the round, and the getters read from it.
 */
#include "src/backend/config/GameConfigManager.h"

#include <array>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "src/backend/config/GameConfigEvents.h"
#include "src/backend/config/GameConfigExpeditions.h"
#include "src/backend/config/GameConfigMain.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/startup/LoginEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"

namespace backend {

namespace {

using engine::DeviceSettings;
using engine::Json;

// One document of the main configuration.
struct DocumentStep {
  const char* logLine;
  const char* method;
  const char* successLine;
  const char* errorLine;
  const char* key;
  // Says which member receives the text, so one code path can handle every row.
  std::string GameConfigMain::*field;
};

// A row's place gives its call number: the events row, at index 1, is call kFirstDocument + 1 = 6.
// A new row extends kConfigCalls by itself.
const DocumentStep kDocumentSteps[] = {
    {"GET BATTLE PASS CONFIG", "getBattlePassConfig", "GET BATTLE PASS CONFIG SUCCESS: ",
     "GET BATTLE PASS CONFIG ERROR: ", GameConfigMain::BATTLE_PASS_CONFIG, &GameConfigMain::battlePassJson},
    {"GET EVENTS CONFIG", "getEventsConfig", "GET EVENTS CONFIG SUCCESS: ", "GET EVENTS CONFIG ERROR: ",
     GameConfigMain::EVENTS_CONFIG, &GameConfigMain::eventsJson},
    {"GET AB TESTS CONFIG", "getABTestsConfig", "GET AB TESTS CONFIG SUCCESS: ", "GET AB TESTS CONFIG ERROR: ",
     GameConfigMain::AB_TESTS, &GameConfigMain::abTestsJson},
    {"GET PROHIBITED DEVICES", "getProhibitedDevicesConfig", "GET PROHIBITED DEVICES SUCCESS: ",
     "GET PROHIBITED DEVICES ERROR: ", GameConfigMain::PROHIBITED_DEVICES, &GameConfigMain::prohibitedDevices},
    {"GET OFFERS CONFIGS", "getOffersConfig", "GET OFFERS CONFIGS SUCCESS: ", "GET OFFERS CONFIGS ERROR: ",
     GameConfigMain::OFFERS_CONFIG, &GameConfigMain::offersConfig},
};

// The calls of a login's round. Only an answer's content orders them: the expeditions document
// follows its version, the main configuration and its documents follow a version the device has
// not cached; everything else goes out at once.
enum ConfigCall : int { kExpeditionsVersion, kExpeditions, kServerTime, kConfigVersion, kMainConfig, kFirstDocument };
// Five fixed calls and five documents make 10, the size of the calls array.
constexpr int kConfigCalls = kFirstDocument + static_cast<int>(std::size(kDocumentSteps));

struct CallText {
  const char* logLine;
  const char* method;
  const char* errorLine;
  // Whether the session goes along as the call's single parameter.
  bool withSession;
};

// Indexed directly by ConfigCall, so the rows must keep the order of that enum.
const CallText kCallTexts[kFirstDocument] = {
    {"GET EXPEDITIONS VERSION", "getExpeditionConfigVersion", "GET EXPEDITIONS CONFIG VERSION ERROR: ", true},
    {"GET EXPEDITIONS", "getExpeditionConfig", "GET EXPEDITIONS ERROR: ", true},
    {"GET SERVER TIME", "getServerTime", "GET SERVER TIME ERROR: ", false},
    {"GET CONFIG VERSSION", "getConfigVersion", "GET CONFIG VERSION ERROR: ", true},
    {"GET CONFIG", "getMainConfig", "GET MAIN CONFIG ERROR: ", true},
};

CallText TextOfCall(int call) {
  if (call < kFirstDocument) return kCallTexts[call];
  const DocumentStep& doc = kDocumentSteps[call - kFirstDocument];
  return {doc.logLine, doc.method, doc.errorLine, true};
}

// InFlight means sent without a usable answer so far. Done also covers calls that the round does
// not have to make, and Idle is only the value before the first round.
enum class CallState { Idle, InFlight, Failed, Done };

struct ConfigChainState {
  // Both sets stay after the round ends; a loaded one is not fetched again on a later login.
  std::optional<GameConfigExpeditions> expeditionsConfig;
  std::optional<GameConfigMain> mainConfig;
  bool running = false;
  std::array<CallState, kConfigCalls> calls{};
  float countdown = 0.0f;
  std::uint64_t round = 0;  // changes with every round, so late replies of an old one are ignored
};

ConfigChainState& ChainState() { return engine::ClientStatic<ConfigChainState>(); }

void PublishLoaded() { core::GlobalEventManager::Get().GetEvent<OnGameConfigLoadedEvent>().Publish(); }

bool Loaded(const auto& config) { return config && config->isConfigLoaded; }

// Ends the round when both sets are loaded and the server time has been answered. It is called
// after each answer that could be the last, and does nothing when no round is running.
void TryFinish() {
  ConfigChainState& state = ChainState();
  if (!state.running || !Loaded(state.expeditionsConfig) || !Loaded(state.mainConfig) ||
      state.calls[kServerTime] != CallState::Done) {
    return;
  }
  // The round is closed before the event goes out, so a subscriber that causes another login finds
  // no round running and both sets loaded.
  state.running = false;
  ++state.round;
  PublishLoaded();
}

// For calls whose answer may complete the round. Calls that only lead to others are marked Done
// directly, and the parts of a downloaded main configuration go through OnMainPart.
void Answered(int call) {
  ChainState().calls[call] = CallState::Done;
  TryFinish();
}

// A document must be JSON; a malformed one keeps the cached text (or an empty object).
std::string CheckedDocument(const Json& text, const char* key) {
  if (text.is_string()) {
    // With exceptions turned off, malformed text yields a discarded value instead of throwing. The
    // parsed value serves only this check; the text itself is what gets stored.
    const Json parsed = Json::parse(text.get<std::string>(), nullptr, false);
    if (!parsed.is_discarded()) return text.get<std::string>();
  }
  engine::Log::Error(std::string("Malformed configuration document ") + key + "; the cached one is kept");
  return DeviceSettings::GetString(key, "{}");
}

// Strings lose their quotes and other values become JSON text, so "12" and 12 both give 12 and a
// version compares equal in either form.
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Valid only when the cached version equals the server's, which the caller has checked;
// main.version is already set and stays untouched.
void LoadCachedMain(GameConfigMain& main) {
  main.minGameVersion = DeviceSettings::GetString(GameConfigMain::MIN_GAME_VERSION);
  main.tcpOnVersion = DeviceSettings::GetString(GameConfigMain::TCP_ON_VERSION);
  for (const DocumentStep& doc : kDocumentSteps) main.*doc.field = DeviceSettings::GetString(doc.key);
  main.isConfigLoaded = true;
}

void OnCallReply(std::uint64_t round, int call, const Json& result);
void OnCallError(std::uint64_t round, int call, int code, const Json& reply);

void Send(int call) {
  ConfigChainState& state = ChainState();
  state.calls[call] = CallState::InFlight;
  const CallText text = TextOfCall(call);
  engine::Log::Info(text.logLine);
  if (call == kExpeditions) {
    GameConfigExpeditions& exp = *state.expeditionsConfig;
    // A cached document of the same version replaces the request, and Answered may finish the
    // round right here.
    if (DeviceSettings::HasKey(GameConfigExpeditions::EXPEDITIONS_VERSION) &&
        DeviceSettings::GetString(GameConfigExpeditions::EXPEDITIONS_VERSION) == exp.version) {
      exp.expeditions = DeviceSettings::GetString(GameConfigExpeditions::EXPEDITIONS);
      exp.isConfigLoaded = true;
      Answered(call);
      return;
    }
  }
  ClientNetworking* client = LoginController::client();
  // Without a client the call stays InFlight, and the countdown tries it again later.
  if (client == nullptr) return;
  const std::uint64_t round = state.round;
  std::vector<Json> params;
  if (text.withSession) params.push_back(LoginController::session());
  // The handlers carry the round and call numbers instead of references into the state, so a late
  // reply can be recognised and dropped.
  client->sendRequest(
      text.method, params, [round, call](const Json& result) { OnCallReply(round, call, result); },
      [round, call](int code, const Json& reply) { OnCallError(round, call, code, reply); });
}

// Failed counts as outstanding too: a resend keeps the round number, so a late answer to the first
// send is still welcome. Once the call is Done, further replies to it are ignored.
bool Outstanding(std::uint64_t round, int call) {
  const ConfigChainState& state = ChainState();
  return state.running && round == state.round &&
         (state.calls[call] == CallState::InFlight || state.calls[call] == CallState::Failed);
}

void Fail(int call) {
  ConfigChainState& state = ChainState();
  state.calls[call] = CallState::Failed;
  // The countdown is shared by the whole round, so each failure also puts off the timed repeat of
  // the other calls.
  state.countdown = GameConfigManager::kResendSeconds;
}

// The main configuration is whole once it and each of its documents answered; the version is
// cached last, so a round broken off halfway downloads everything again.
void OnMainPart() {
  ConfigChainState& state = ChainState();
  // Relies on kMainConfig and the documents being numbered consecutively: the loop checks calls 4
  // to 9.
  for (int call = kMainConfig; call < kConfigCalls; ++call) {
    if (state.calls[call] != CallState::Done) return;
  }
  GameConfigMain& main = *state.mainConfig;
  DeviceSettings::SetString(GameConfigMain::CONFIG_VERSION, main.version);
  main.isConfigLoaded = true;
  TryFinish();
}

// Handles a call's success; data is its non-empty "data" array.
void OnCallData(int call, const Json& data, const Json& reply) {
  ConfigChainState& state = ChainState();
  const std::string replyText = reply.dump();
  switch (call) {
    case kExpeditionsVersion: {
      GameConfigExpeditions& exp = *state.expeditionsConfig;
      engine::Log::Info("GET EXPEDITIONS CONFIG VERSION SUCCESS: " + replyText);
      exp.version = TextOf(data[0]);
      engine::Log::Info("expeditions version: " + exp.version);
      // No TryFinish here, since the expeditions set is not loaded until its document is settled.
      state.calls[call] = CallState::Done;
      Send(kExpeditions);
      return;
    }
    case kExpeditions: {
      GameConfigExpeditions& exp = *state.expeditionsConfig;
      engine::Log::Info("GET EXPEDITIONS SUCCESS: " + replyText);
      exp.expeditions = CheckedDocument(data[0], GameConfigExpeditions::EXPEDITIONS);
      // The text is stored before its version. Broken off in between, the device still has the old
      // version and downloads again, rather than taking an old text for the new version.
      DeviceSettings::SetString(GameConfigExpeditions::EXPEDITIONS, exp.expeditions);
      DeviceSettings::SetString(GameConfigExpeditions::EXPEDITIONS_VERSION, exp.version);
      exp.isConfigLoaded = true;
      Answered(call);
      return;
    }
    case kConfigVersion: {
      GameConfigMain& main = *state.mainConfig;
      engine::Log::Info("GET CONFIG VERSION SUCCESS: " + replyText);
      main.version = TextOf(data[0]);
      if (DeviceSettings::HasKey(GameConfigMain::CONFIG_VERSION) &&
          main.version == DeviceSettings::GetString(GameConfigMain::CONFIG_VERSION)) {
        engine::Log::Info("SET SAVED CONFIGS");
        LoadCachedMain(main);
        // These calls were never sent; marking them Done keeps SendAgain from sending them.
        for (int part = kMainConfig; part < kConfigCalls; ++part) state.calls[part] = CallState::Done;
        Answered(call);
        return;
      }
      state.calls[call] = CallState::Done;
      // All six go out together and may answer in any order; OnMainPart acts on the last one.
      for (int part = kMainConfig; part < kConfigCalls; ++part) Send(part);
      return;
    }
    case kMainConfig: {
      GameConfigMain& main = *state.mainConfig;
      engine::Log::Info("GET MAIN CONFIG SUCCESS: " + replyText);
      main.minGameVersion = TextOf(data[0]);
      // The second element is optional: an array with only the minimum version leaves this text
      // empty.
      main.tcpOnVersion = data.size() > 1 ? TextOf(data[1]) : std::string();
      DeviceSettings::SetString(GameConfigMain::MIN_GAME_VERSION, main.minGameVersion);
      DeviceSettings::SetString(GameConfigMain::TCP_ON_VERSION, main.tcpOnVersion);
      state.calls[call] = CallState::Done;
      OnMainPart();
      return;
    }
    default: {
      // Every call from kFirstDocument up lands here: call 7 takes row 2, the AB tests.
      const DocumentStep& doc = kDocumentSteps[call - kFirstDocument];
      GameConfigMain& main = *state.mainConfig;
      engine::Log::Info(doc.successLine + replyText);
      main.*doc.field = CheckedDocument(data[0], doc.key);
      DeviceSettings::SetString(doc.key, main.*doc.field);
      state.calls[call] = CallState::Done;
      OnMainPart();
    }
  }
}

// Sorts replies before their data is used. The server time comes first because its data is a bare
// integer and its code is not looked at; the other calls need code 0 and a non-empty array.
void OnCallReply(std::uint64_t round, int call, const Json& result) {
  if (!Outstanding(round, call)) return;
  // A reply that is not an object, or has no data, becomes null here and fails the type checks
  // below without throwing.
  const Json data = result.is_object() ? result.value("data", Json()) : Json();
  if (call == kServerTime) {
    if (!data.is_number_integer()) return;  // sent again by the timer
    engine::Log::Info("GET SERVER TIME SUCCESS: " + result.dump());
    core::TimeManager::SetServerTime(data.get<std::int64_t>());
    Answered(call);
    return;
  }
  const Json code = result.is_object() ? result.value("code", Json()) : Json();
  // A missing code is null, which does not equal 0, so such a reply counts as failed.
  if (code != 0) {
    engine::Log::Info("Something went wrong in get prefs, code: " + code.dump());
    // A refused session is renewed; its success sends the failed calls again at once.
    if (code == 1) NetworkPrefs::TryToReauth();
    Fail(call);
    return;
  }
  // The call stays InFlight, so only the countdown repeats it, not a renewed session.
  if (!data.is_array() || data.empty()) return;
  OnCallData(call, data, result);
}

void OnCallError(std::uint64_t round, int call, int code, const Json& reply) {
  if (!Outstanding(round, call)) return;
  engine::Log::Info(TextOfCall(call).errorLine + std::to_string(code) + " Message: " + reply.dump());
  Fail(call);
}

// Sends again the calls of the round that failed, or with everyOutstanding those not answered yet.
void SendAgain(bool everyOutstanding) {
  ConfigChainState& state = ChainState();
  state.countdown = GameConfigManager::kResendSeconds;
  // Checks running on every pass because Send can finish the round from the cache, after which
  // nothing more may go out.
  for (int call = 0; call < kConfigCalls && state.running; ++call) {
    const CallState at = state.calls[call];
    if (at == CallState::Failed || (everyOutstanding && at == CallState::InFlight)) Send(call);
  }
}

void StartRound() {
  ConfigChainState& state = ChainState();
  state.running = true;
  ++state.round;
  state.countdown = GameConfigManager::kResendSeconds;
  // Both questions are settled before emplace replaces the sets below.
  const bool needsExpeditions = !Loaded(state.expeditionsConfig);
  const bool needsMain = !Loaded(state.mainConfig);
  // Everything counts as answered until Send marks it InFlight. The calls of a set that is already
  // loaded thus stay Done and do not hold up TryFinish.
  state.calls.fill(CallState::Done);
  if (needsExpeditions) state.expeditionsConfig.emplace();
  if (needsMain) state.mainConfig.emplace();
  if (needsExpeditions) Send(kExpeditionsVersion);
  if (needsMain) {
    Send(kServerTime);
    Send(kConfigVersion);
  }
}

// Tells two cases apart: no value while the set has not been created, and an empty string when it
// exists but its text has not arrived.
template <class Set>
std::optional<std::string> Field(const std::optional<Set>& set, std::string Set::*field) {
  if (!set) return std::nullopt;
  return (*set).*field;
}

}  // namespace

void GameConfigManager::OnReauthSuccess() {
  // Calls in flight are left alone, as their answers may still come.
  if (ChainState().running) SendAgain(false);
}

std::optional<std::string> GameConfigManager::GetExpeditionsJson() {
  return Field(ChainState().expeditionsConfig, &GameConfigExpeditions::expeditions);
}
std::optional<std::string> GameConfigManager::GetEventsJson() { return Field(ChainState().mainConfig, &GameConfigMain::eventsJson); }
std::optional<std::string> GameConfigManager::GetABTestsJson() {
  return Field(ChainState().mainConfig, &GameConfigMain::abTestsJson);
}
std::optional<std::string> GameConfigManager::GetProhibitedDevicesJson() {
  return Field(ChainState().mainConfig, &GameConfigMain::prohibitedDevices);
}
std::optional<std::string> GameConfigManager::GetOffersJson() {
  return Field(ChainState().mainConfig, &GameConfigMain::offersConfig);
}
std::optional<std::string> GameConfigManager::GetBattlePassJson() {
  return Field(ChainState().mainConfig, &GameConfigMain::battlePassJson);
}
std::optional<std::string> GameConfigManager::GetTCPOnVersion() {
  return Field(ChainState().mainConfig, &GameConfigMain::tcpOnVersion);
}
std::optional<std::string> GameConfigManager::GetMinGameVersion() {
  return Field(ChainState().mainConfig, &GameConfigMain::minGameVersion);
}

void GameConfigManager::Awake() {
  subs_.Add<core::LoginEvent>(this, &GameConfigManager::OnLogin);
  subs_.Add<OnReauthSuccessEvent>(this, &GameConfigManager::OnReauthSuccess);
}

void GameConfigManager::FixedUpdate() {
  ConfigChainState& state = ChainState();
  if (!state.running) return;
  state.countdown -= engine::Time::fixedDeltaTime();
  // While above zero the round just waits. SendAgain resets the countdown, so a silent server is
  // asked again every kResendSeconds.
  if (state.countdown > 0.0f) return;
  SendAgain(true);
}

void GameConfigManager::OnLogin() {
  ConfigChainState& state = ChainState();
  // A login during a round renews the session only: the round goes on, its failed calls sent again.
  if (state.running) {
    SendAgain(false);
    return;
  }
  // Later logins end here: the event is published again from the sets in memory, with no request
  // and no new server time.
  if (Loaded(state.expeditionsConfig) && Loaded(state.mainConfig)) {
    PublishLoaded();
    return;
  }
  StartRound();
}

}  // namespace backend
