/*
 * Takes the player from the loading scene to the main menu or the tutorial room. Awake subscribes
 * to the readiness events, and the heroes-ready event is the one that moves the scene on: the
 * first time it also runs the account set-up in FirstRoad, later times it goes straight to
 * choosing a scene. Beside that path, a server error starts a loop that asks for a reconnect every
 * second until a request completes.
 */
#include "src/backend/startup/LoadingGameManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/config/CheckVersionPanel.h"
#include "src/backend/config/GameVersion.h"
#include "src/backend/rpc/ServerRequestEvents.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/startup/IdFingerprint.h"
#include "src/backend/startup/ServerConnectionEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/progression/BattlePassPanel.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/LevelProgressSave.h"
#include "src/run/SceneChanger.h"
#include "src/settings/DontDestroyAudioController.h"
#include "src/shop/Tokens.h"

namespace backend {
namespace {
// Kept outside the component, so a manager created when the loading scene is entered again still
// sees that the first pass is done.
struct LoadingProcessState {
  bool isAlreadyLoaded = false;
};
constexpr const char* kFirstLaunchFormat = "yyyy-MM-dd HH:mm:ss";
bool InRealtimeRoom() { return realtime::RealtimeClient::Get().inRoom(); }
}  // namespace

// A stored choice wins over the system language. A stored but unknown one gives English without
// trying the system language, and a system language outside the list gives English too.
std::string LoadingGameManager::ChooseLanguage() {
  const auto known = [](const std::string& language) {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
  };
  const std::string stored = engine::DeviceSettings::GetString("Language");
  if (!stored.empty()) {
    if (known(stored)) return stored;
    engine::Log::Error("Stored \"Language\" \"" + stored + "\" is no known language; English is used");
    return "English";
  }
  const std::string& system = engine::Device::Get().systemLanguage();
  return known(system) ? system : "English";
}

bool LoadingGameManager::IsNewAccount() { return NetworkPrefs::GetInt("IsNewPlayer") == 1; }

// Writes the current UTC time only when nothing is stored, so later calls return the same text.
std::string LoadingGameManager::CheckAndGetFirstLaunchTime() {
  std::string stored = NetworkPrefs::GetString("FirstLaunchTime");
  if (!stored.empty()) return stored;
  stored = core::TimeManager::GetUtcNow().ToString(kFirstLaunchFormat);
  NetworkPrefs::SetString("FirstLaunchTime", stored);
  return stored;
}

// Reads without storing anything: when the value is missing or can't be parsed the result is the
// current time, and so differs from call to call.
engine::DateTime LoadingGameManager::GetFirstLaunchTime() {
  const std::string stored = NetworkPrefs::GetString("FirstLaunchTime");
  if (stored.empty()) return core::TimeManager::GetUtcNow();
  engine::DateTime parsed;
  if (!engine::DateTime::TryParseExact(stored, kFirstLaunchFormat, parsed)) {
    engine::Log::Error("FirstLaunchTime \"" + stored + "\" is not " + kFirstLaunchFormat);
    return core::TimeManager::GetUtcNow();
  }
  return parsed;
}

void LoadingGameManager::Awake() {
  engine::Localization::SetCurrentLanguage(ChooseLanguage());
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &LoadingGameManager::OnNetPrefsReady);
  subs_.Add<heroes::OnHeroesControllerReadyEvent>(this, &LoadingGameManager::OnHeroesReady);
  subs_.Add<OnServerRequestErrorEvent>(this, &LoadingGameManager::OnServerRequestError);
  subs_.Add<OnServerRequestCompleteEvent>(this, &LoadingGameManager::OnServerRequestComplete);
  // Applied last, so an error from ChooseLanguage above is still logged under the setting that
  // held before.
  engine::Log::SetEnabled(isLoggingOn_);
}

void LoadingGameManager::Start() {
  settings::DontDestroyAudioController::DestroyLastManager();
  if (engine::GameObject* audio = dontDestroyAudioController_.get()) audio->SetActive(true);
}

void LoadingGameManager::OnNetPrefsReady() {
  // The flag is set in OnHeroesReady, so the session start is recorded only if the prefs become
  // ready before the heroes on the first pass.
  if (!engine::ClientStatic<LoadingProcessState>().isAlreadyLoaded) GameAnalytics::SetStartSessionTime();
}

void LoadingGameManager::OnHeroesReady() {
  LoadingProcessState& process = engine::ClientStatic<LoadingProcessState>();
  // A later pass neither counts a launch nor writes defaults. Accounts past the tutorial load the
  // menu at once, without the frame waits and version check of SceneChoice.
  if (process.isAlreadyLoaded) {
    if (!TutorialManager::IsPassed()) {
      StartCoroutine(SceneChoice());
    } else {
      run::GameModeController::SetGameMode();
      engine::SceneManager::Get().LoadSceneAsync("MainMenu");
    }
    return;
  }
  // Set before the work below, so a repeated heroes-ready event takes the branch above and can't
  // count the launch twice.
  process.isAlreadyLoaded = true;
  FirstRoad();
  run::GameModeController::SetGameMode();
  StartCoroutine(SceneChoice());
}

void LoadingGameManager::FirstRoad() {
  if (heroes::HeroesController* heroes = engine::Singleton<heroes::HeroesController>::Get()) {
    const bool finished = NetworkPrefs::GetInt("ExplorerPassFinished") == 1;
    // Settles accounts with no explorer progress. One that already has the hero is only marked
    // finished; one with BPNextTir at 3, say, is marked and given the hero; one with BPNextTir at
    // 0 and no hero is left as it is.
    if (!finished && NetworkPrefs::GetInt("BPExplorerNextTir") == 0) {
      if (heroes->IsHeroOpened("tkAlchemist")) {
        NetworkPrefs::SetInt("ExplorerPassFinished", 1);
      } else if (NetworkPrefs::GetInt("BPNextTir") > 0) {
        NetworkPrefs::SetInt("ExplorerPassFinished", 1);
        heroes->CheckHeroControllerAndOpenHero("tkAlchemist");
      }
    } else if (finished && !heroes->IsHeroOpened("tkAlchemist")) {
      // Earlier versions kept the explorer-pass hero in memory only: accounts that lost it get it back.
      heroes->CheckHeroControllerAndOpenHero("tkAlchemist");
    }
  }
  if (NetworkPrefs::GetString("version") != GameVersion::Get()) NetworkPrefs::SetString("version", GameVersion::Get());
  for (const char* key : {"BadConnections", "Reconnects", "Disconnects"}) {
    if (engine::DeviceSettings::GetInt(key) > 0) engine::DeviceSettings::SetInt(key, 0);
  }
  NetworkPrefs::SetInt("GameLaunchCount", NetworkPrefs::GetInt("GameLaunchCount") + 1);
  progression::BattlePassPanel::UpdateBattlePassShowBuyPanelCounter();
  // An account with a recorded run count is treated as past the tutorial. This has to happen
  // before SceneChoice starts, since that reads IsPassed to pick the scene.
  if (NetworkPrefs::HasKey("GameRunsCount")) TutorialManager::SetAsPassed();

  engine::Log::Info("Set start prefs");
  const std::vector<std::pair<std::string, engine::Json>> defaults{
      {"AccountLevel", 0}, {"PlayerName", "Guest"}, {"AccountProgressValue", "0.00"},
      {"IconID", 1},       {"FriendsList", ""},     {"Energy", 40}};
  std::vector<std::string> keys;
  std::vector<engine::Json> values;
  for (const auto& [key, value] : defaults) {
    // Tests presence, not value: an account whose Energy has dropped to 0 keeps 0 and isn't reset
    // to 40.
    if (NetworkPrefs::HasKey(key)) continue;
    keys.push_back(key);
    values.push_back(value);
  }
  // The missing keys go out together in one SetPrefs call, and an account that has them all makes
  // no call.
  if (!keys.empty()) {
    if (NetworkPrefs* prefs = engine::Singleton<NetworkPrefs>::Get()) {
      prefs->SetPrefs(keys, values, [] { engine::Log::Info("Set start prefs success"); },
                      [] { engine::Log::Error("Set start prefs error"); });
    }
  }
}

engine::Routine LoadingGameManager::SceneChoice() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // On a version mismatch the routine ends without loading a scene, so the player stays on the
  // loading scene.
  if (CheckVersionPanel::IsDifferentVersions()) co_return;
  if (TutorialManager::IsPassed() || TutorialManager::IsLevelPassed()) {
    engine::Log::Info("Load MainMenu");
    engine::SceneManager::Get().LoadSceneAsync("MainMenu");
    co_return;
  }
  GameAnalytics::SendEvent("TutorStart", "tutor_start", false);
  GameAnalytics::SendStartTutorialToDevToDev();
  StartCoroutine(TutorialLoading());
}

// Clears what an earlier run left behind, then enters an offline room and loads the tutorial level
// through the realtime client. The level load has to come after the room is joined.
engine::Routine LoadingGameManager::TutorialLoading() {
  if (shop::Tokens::GetSimpleTokensGetted() > 0) shop::Tokens::SaveSimpleTokensGetted(0);
  engine::Log::Info("ResetSaves: LoadingTutorial");
  run::LevelProgressSave::ResetSaves();
  if (engine::DeviceSettings::HasKey("ModelName")) engine::DeviceSettings::DeleteKey("ModelName");
  net::PhotonNetworkManager* photon = engine::Singleton<net::PhotonNetworkManager>::Get();
  if (!photon) {
    engine::Log::Error("no realtime connection manager in the loading scene: the tutorial can't start");
    co_return;
  }
  photon->SetOffline();
  // The room key is logged and kept in the room's properties: it names the device by fingerprint.
  photon->JoinRoom("Tutorial" + IdFingerprint(engine::Device::Get().uniqueIdentifier()));
  // There is no time limit: the routine stays here until the client reports being in a room.
  co_await engine::WaitUntil{&InRealtimeRoom};
  if (run::SceneChanger* fader = engine::Singleton<run::SceneChanger>::Get()) fader->FadeIn(0.5f);
  // Matches the 0.5 s fade, so the screen has time to be covered before the level loads; the wait
  // is the same when there is no fader.
  co_await engine::WaitForSeconds{0.5f};
  realtime::RealtimeClient::Get().LoadLevel("Tutorial");
}

void LoadingGameManager::OnServerRequestError(const int& /*code*/) {
  isServerError_ = true;
  // One loop serves any number of errors: while it runs, a further error only keeps isServerError_
  // true.
  if (!reconnecting_) {
    reconnecting_ = true;
    StartCoroutine(Reconnecting());
  }
}

void LoadingGameManager::OnServerRequestComplete() { isServerError_ = false; }

// The flag is checked once a second, so the loop ends up to a second after a request completes. If
// a new error arrives within that second, the same loop simply carries on.
engine::Routine LoadingGameManager::Reconnecting() {
  while (isServerError_) {
    core::GlobalEventManager::Get().GetEvent<OnTryDataServerReconnectEvent>().Publish();
    co_await engine::WaitForSeconds{1.0f};
  }
  reconnecting_ = false;
}

}  // namespace backend
