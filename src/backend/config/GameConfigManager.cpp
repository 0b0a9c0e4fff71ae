#include "src/backend/config/GameConfigManager.h"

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

enum class Chain { None, Expeditions, Main };

struct ConfigChainState {
  std::optional<GameConfigExpeditions> expeditionsConfig;
  std::optional<GameConfigMain> mainConfig;
  Chain chain = Chain::None;
  int step = 0;
  bool timerRunning = false;
  float countdown = 0.0f;
  std::uint64_t token = 0;  // changes with every step, so late replies of an old step are ignored
};

ConfigChainState& ChainState() { return engine::ClientStatic<ConfigChainState>(); }

// One document step of the main chain.
struct DocumentStep {
  const char* logLine;
  const char* method;
  const char* successLine;
  const char* errorLine;
  const char* key;
  std::string GameConfigMain::*field;
};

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
constexpr int kFirstDocumentStep = 3;
constexpr int kMainSteps = kFirstDocumentStep + static_cast<int>(std::size(kDocumentSteps));

void SendStep();

void StartTimer() {
  ConfigChainState& state = ChainState();
  state.timerRunning = true;
  state.countdown = GameConfigManager::kResendSeconds;
}

void GoTo(Chain chain, int step) {
  ConfigChainState& state = ChainState();
  state.chain = chain;
  state.step = step;
  ++state.token;
  StartTimer();
  SendStep();
}

void PublishLoaded() { core::GlobalEventManager::Get().GetEvent<OnGameConfigLoadedEvent>().Publish(); }

void StartMainChain() {
  ChainState().mainConfig.emplace();
  GoTo(Chain::Main, 0);
}

void Finish() {
  ConfigChainState& state = ChainState();
  state.timerRunning = false;
  state.chain = Chain::None;
  ++state.token;
  if (!state.expeditionsConfig || !state.expeditionsConfig->isConfigLoaded) return;
  if (state.mainConfig && state.mainConfig->isConfigLoaded) {
    PublishLoaded();
  } else {
    StartMainChain();
  }
}

void Failed() { StartTimer(); }

void ResendStep() {
  StartTimer();
  SendStep();
}

// A document must be JSON; a malformed one keeps the cached text (or an empty object).
std::string CheckedDocument(const Json& text, const char* key) {
  if (text.is_string()) {
    const Json parsed = Json::parse(text.get<std::string>(), nullptr, false);
    if (!parsed.is_discarded()) return text.get<std::string>();
  }
  engine::Log::Error(std::string("Malformed configuration document ") + key + "; the cached one is kept");
  return DeviceSettings::GetString(key, "{}");
}

std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

void LoadCachedMain(GameConfigMain& main) {
  main.minGameVersion = DeviceSettings::GetString(GameConfigMain::MIN_GAME_VERSION);
  main.tcpOnVersion = DeviceSettings::GetString(GameConfigMain::TCP_ON_VERSION);
  for (const DocumentStep& doc : kDocumentSteps) main.*doc.field = DeviceSettings::GetString(doc.key);
  main.isConfigLoaded = true;
}

// Handles a step's success; data is its non-empty "data" array.
void OnStepData(const Json& data, const Json& reply) {
  ConfigChainState& state = ChainState();
  const std::string replyText = reply.dump();
  if (state.chain == Chain::Expeditions) {
    GameConfigExpeditions& exp = *state.expeditionsConfig;
    if (state.step == 0) {
      engine::Log::Info("GET EXPEDITIONS CONFIG VERSION SUCCESS: " + replyText);
      exp.version = TextOf(data[0]);
      engine::Log::Info("expeditions version: " + exp.version);
      GoTo(Chain::Expeditions, 1);
      return;
    }
    engine::Log::Info("GET EXPEDITIONS SUCCESS: " + replyText);
    exp.expeditions = CheckedDocument(data[0], GameConfigExpeditions::EXPEDITIONS);
    DeviceSettings::SetString(GameConfigExpeditions::EXPEDITIONS, exp.expeditions);
    DeviceSettings::SetString(GameConfigExpeditions::EXPEDITIONS_VERSION, exp.version);
    exp.isConfigLoaded = true;
    Finish();
    return;
  }
  GameConfigMain& main = *state.mainConfig;
  if (state.step == 1) {
    engine::Log::Info("GET CONFIG VERSION SUCCESS: " + replyText);
    main.version = TextOf(data[0]);
    if (DeviceSettings::HasKey(GameConfigMain::CONFIG_VERSION) &&
        main.version == DeviceSettings::GetString(GameConfigMain::CONFIG_VERSION)) {
      engine::Log::Info("SET SAVED CONFIGS");
      LoadCachedMain(main);
      Finish();
      return;
    }
    GoTo(Chain::Main, 2);
    return;
  }
  if (state.step == 2) {
    engine::Log::Info("GET MAIN CONFIG SUCCESS: " + replyText);
    main.minGameVersion = TextOf(data[0]);
    main.tcpOnVersion = data.size() > 1 ? TextOf(data[1]) : std::string();
    DeviceSettings::SetString(GameConfigMain::MIN_GAME_VERSION, main.minGameVersion);
    DeviceSettings::SetString(GameConfigMain::TCP_ON_VERSION, main.tcpOnVersion);
    GoTo(Chain::Main, 3);
    return;
  }
  const DocumentStep& doc = kDocumentSteps[state.step - kFirstDocumentStep];
  engine::Log::Info(doc.successLine + replyText);
  main.*doc.field = CheckedDocument(data[0], doc.key);
  DeviceSettings::SetString(doc.key, main.*doc.field);
  if (state.step + 1 < kMainSteps) {
    GoTo(Chain::Main, state.step + 1);
    return;
  }
  // The version goes last, so a chain broken off halfway downloads everything again.
  DeviceSettings::SetString(GameConfigMain::CONFIG_VERSION, main.version);
  main.isConfigLoaded = true;
  Finish();
}

void OnStepReply(std::uint64_t token, const Json& result) {
  ConfigChainState& state = ChainState();
  if (token != state.token) return;
  const Json data = result.is_object() ? result.value("data", Json()) : Json();
  if (state.chain == Chain::Main && state.step == 0) {
    if (!data.is_number_integer()) return;  // sent again by the timer
    engine::Log::Info("GET SERVER TIME SUCCESS: " + result.dump());
    core::TimeManager::SetServerTime(data.get<std::int64_t>());
    GoTo(Chain::Main, 1);
    return;
  }
  const Json code = result.is_object() ? result.value("code", Json()) : Json();
  if (code != 0) {
    engine::Log::Info("Something went wrong in get prefs, code: " + code.dump());
    // A refused session is renewed; its success sends the step again at once.
    if (code == 1) NetworkPrefs::TryToReauth();
    Failed();
    return;
  }
  if (!data.is_array() || data.empty()) return;
  OnStepData(data, result);
}

const char* StepErrorLine() {
  const ConfigChainState& state = ChainState();
  if (state.chain == Chain::Expeditions) {
    return state.step == 0 ? "GET EXPEDITIONS CONFIG VERSION ERROR: " : "GET EXPEDITIONS ERROR: ";
  }
  switch (state.step) {
    case 0: return "GET SERVER TIME ERROR: ";
    case 1: return "GET CONFIG VERSION ERROR: ";
    case 2: return "GET MAIN CONFIG ERROR: ";
    default: return kDocumentSteps[state.step - kFirstDocumentStep].errorLine;
  }
}

void OnStepError(std::uint64_t token, int code, const Json& reply) {
  if (token != ChainState().token) return;
  engine::Log::Info(StepErrorLine() + std::to_string(code) + " Message: " + reply.dump());
  Failed();
}

void Request(const char* method, bool withSession) {
  ClientNetworking* client = LoginController::client();
  if (client == nullptr) return;
  const std::uint64_t token = ChainState().token;
  std::vector<Json> params;
  if (withSession) params.push_back(LoginController::session());
  client->sendRequest(
      method, params, [token](const Json& result) { OnStepReply(token, result); },
      [token](int code, const Json& reply) { OnStepError(token, code, reply); });
}

void SendStep() {
  ConfigChainState& state = ChainState();
  if (state.chain == Chain::Expeditions) {
    if (state.step == 0) {
      engine::Log::Info("GET EXPEDITIONS VERSION");
      Request("getExpeditionConfigVersion", true);
      return;
    }
    engine::Log::Info("GET EXPEDITIONS");
    GameConfigExpeditions& exp = *state.expeditionsConfig;
    if (DeviceSettings::HasKey(GameConfigExpeditions::EXPEDITIONS_VERSION) &&
        DeviceSettings::GetString(GameConfigExpeditions::EXPEDITIONS_VERSION) == exp.version) {
      exp.expeditions = DeviceSettings::GetString(GameConfigExpeditions::EXPEDITIONS);
      exp.isConfigLoaded = true;
      Finish();
      return;
    }
    Request("getExpeditionConfig", true);
    return;
  }
  if (state.chain != Chain::Main) return;
  switch (state.step) {
    case 0:
      engine::Log::Info("GET SERVER TIME");
      Request("getServerTime", false);
      return;
    case 1:
      engine::Log::Info("GET CONFIG VERSSION");
      Request("getConfigVersion", true);
      return;
    case 2:
      engine::Log::Info("GET CONFIG");
      Request("getMainConfig", true);
      return;
    default: {
      const DocumentStep& doc = kDocumentSteps[state.step - kFirstDocumentStep];
      engine::Log::Info(doc.logLine);
      Request(doc.method, true);
    }
  }
}

template <class Set>
std::optional<std::string> Field(const std::optional<Set>& set, std::string Set::*field) {
  if (!set) return std::nullopt;
  return (*set).*field;
}

}  // namespace

void GameConfigManager::OnReauthSuccess() {
  if (ChainState().chain != Chain::None) ResendStep();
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
  if (!state.timerRunning) return;
  state.countdown -= engine::Time::fixedDeltaTime();
  if (state.countdown > 0.0f) return;
  state.countdown = kResendSeconds;
  SendStep();
}

void GameConfigManager::OnLogin() {
  ConfigChainState& state = ChainState();
  // A login during the chain renews the session only: the chain goes on from its step.
  if (state.chain != Chain::None) {
    ResendStep();
    return;
  }
  if (!state.expeditionsConfig || !state.expeditionsConfig->isConfigLoaded) {
    state.expeditionsConfig.emplace();
    GoTo(Chain::Expeditions, 0);
  } else if (state.mainConfig && state.mainConfig->isConfigLoaded) {
    PublishLoaded();
  } else {
    StartMainChain();
  }
}

}  // namespace backend
