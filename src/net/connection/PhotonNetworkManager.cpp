/*
 * Runs the realtime connection around the isConnected_ flag: TryConnect starts a coroutine that
 * repeats ConnectToPhoton until the service's callbacks set the flag or the tries run out. A
 * request made while connected goes through Reconnect, which disconnects and then asks again.
 * Region and protocol are only stored by their setters and take effect at the next
 * ConnectToPhoton. Pause and resume form a pair sharing startPauseTime_: GoToBackground closes,
 * leaves or hands over the room, and ComeBack reopens it or ends the run, depending on how long
 * the application was away.
 */
#include "src/net/connection/PhotonNetworkManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Application.h"
#include "engine/DeviceSettings.h"
#include "engine/Installed.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/config/GameConfigEvents.h"
#include "src/backend/config/GameConfigManager.h"
#include "src/backend/config/GameVersion.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/DeviceClock.h"
#include "src/net/connection/NetworkNeighbours.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/net/connection/RegionConnectionController.h"
#include "src/net/connection/RunDirector.h"
#include "src/net/master/MasterChanger.h"
#include "src/progression/QuestController.h"
#include "src/ui/panels/PhotonConnectionProblemPanel.h"

namespace net {
namespace {

constexpr int kMaxConnectionTries = 3;
constexpr const char* kDefaultRegion = "eu";
constexpr double kLongAbsenceMinutes = 2.0;

engine::DateTime UtcNow() { return engine::Singleton<core::DeviceClock>::Get().UtcNow(); }

RunDirector* FindRunDirector() { return engine::FindObjectOfType<RunDirector>(); }

bool IsRunScene(const std::string& name) {
  return name == "Generated" || name == "Tutorial" || name == "Expedition" || name == "LastStand";
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void PhotonNetworkManager::Awake() {
  auto& remembered = engine::Singleton<PhotonNetworkManager>::Remembered();
  if (remembered && remembered.get() != this) return;  // a second copy stays inert
  remembered = this;
  // Marks the acting instance. Pause handling, the player-left event and the clean-up in OnDestroy
  // check it, so an inert copy does nothing there.
  registered_ = true;
  subs_.Add<backend::OnGameConfigLoadedEvent>(this, &PhotonNetworkManager::OnGameConfigLoaded);
  startPauseTime_ = UtcNow();
  // The earliest date keeps IsPauseDelay false until the first ComeBack.
  pauseDelayTime_ = engine::DateTime::MinValue;

  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // leaving players' objects stay: run rooms are created with cleanupCacheOnLeave off
  client.sendRate = 12;
  client.serializationRate = 10;

  engine::SceneManager& scenes = engine::SceneManager::Get();
  unloadConnection_ = scenes.sceneUnloaded.Subscribe([this](engine::Scene& s) { OnSceneUnloaded(s); });
  loadConnection_ = scenes.sceneLoaded.Subscribe([](engine::Scene&, engine::LoadSceneMode) {});

  if (!useMultiplayer_) SetOffline();
}

void PhotonNetworkManager::OnDestroy() {
  // An inert copy never subscribed, so it has no handler ids to give back.
  if (!registered_) return;
  engine::SceneManager& scenes = engine::SceneManager::Get();
  scenes.sceneUnloaded.Unsubscribe(unloadConnection_);
  scenes.sceneLoaded.Unsubscribe(loadConnection_);
  registered_ = false;
}

void PhotonNetworkManager::OnGameConfigLoaded(const std::any&) { engine::Log::Info("Set net protocol on ios"); }

void PhotonNetworkManager::SetPhotonProtocol() {
  if (backend::GameConfigManager::GetTCPOnVersion() == backend::GameVersion::GetFake()) {
    protocol_ = realtime::ConnectionProtocol::Tcp;
  }
}

void PhotonNetworkManager::UseRegion(const std::string& code) {
  const std::vector<std::string>& codes = RegionConnectionController::RegionCodes();
  // The code "none" is refused even if the list holds it. A refused code still switches the
  // best-region choice off and connects to "eu".
  const bool known = code != "none" && std::find(codes.begin(), codes.end(), code) != codes.end();
  useBestRegion_ = false;
  region_ = known ? code : kDefaultRegion;
}

// The realtime layer measures no regions: the best region is the one the client holds.
std::string PhotonNetworkManager::BestRegion() const { return realtime::RealtimeClient::Get().region(); }

void PhotonNetworkManager::OnPhotonPlayerDisconnected(const realtime::RoomPlayer& player) {
  if (!registered_) return;
  core::GlobalEventManager::Get().GetEvent<PlayerDisconnectEvent>().Publish(&player);
}

void PhotonNetworkManager::DeleteBestRegionCache() { engine::DeviceSettings::DeleteKey(BEST_REGION_CACHE); }

void PhotonNetworkManager::ConnectToPhoton() {
  engine::Log::Info("Connect to photon");
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  client.automaticallySyncScene = true;
  client.lobbyName = "Lobby";
  client.autoJoinLobby = true;
  // Works on a copy of the client's settings; without an override the copy keeps the region the
  // client already holds.
  realtime::ConnectSettings settings = client.settings();
  settings.protocol = protocol_;
  // the realtime layer has no region measurement: the best region is the one the client holds
  if (!useBestRegion_) settings.region = region_;
  client.ConnectUsingSettings(settings);
}

void PhotonNetworkManager::TryConnect(ConnectedCallback onConnectedToPhoton) {
  engine::Log::Info("Try connect to photon");
  engine::Log::Info(std::string("is connected: ") + TrueFalse(isConnected_));
  if (isConnected_) {
    StartCoroutine(Reconnect(std::move(onConnectedToPhoton)));
    return;
  }
  DeleteBestRegionCache();
  // A new request replaces the attempt under way, and the replaced attempt's callback is not run.
  if (connection_) StopCoroutine(connection_);
  connection_ = StartCoroutine(Connecting(std::move(onConnectedToPhoton)));
}

engine::Routine PhotonNetworkManager::Reconnect(ConnectedCallback callback) {
  if (isConnected_) {
    // Set ahead of Disconnect, so the mark is in place before the disconnect is reported.
    ui::PhotonConnectionProblemPanel::SetAsManualDisconnect();
    realtime::RealtimeClient::Get().Disconnect();
    isConnected_ = false;
  }
  co_await engine::WaitForSeconds{1.0f};
  TryConnect(std::move(callback));
}

// A try gets 5 s, plus 3 s more if the client is still connecting, before it is dropped and
// repeated. After the third try the routine waits its 5 s and ends with or without a connection.
// The callback runs only when the client is connected; a caller learns nothing here about a
// failure.
engine::Routine PhotonNetworkManager::Connecting(ConnectedCallback callback) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  connectionTryNumber_ = 0;
  while (true) {
    if (connectionTryNumber_ >= kMaxConnectionTries || isConnected_) {
      // Cleared before the callback, so that a TryConnect made from it does not stop the routine
      // it is running in.
      connection_ = {};
      if (client.connected() && callback) callback();
      co_return;
    }
    if (client.connectionState() == realtime::ConnectionState::Connecting) {
      co_await engine::WaitForSeconds{3.0f};
      // Connected during the extra wait: the top of the loop then ends the routine and runs the
      // callback.
      if (isConnected_) continue;
      client.Disconnect();
    }
    ConnectToPhoton();
    ++connectionTryNumber_;
    co_await engine::WaitForSeconds{5.0f};
  }
}

void PhotonNetworkManager::SetOffline() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (isConnected_) client.Disconnect();
  engine::Log::Info("Offline mode");
  client.set_offlineMode(true);
}

void PhotonNetworkManager::ShowPing() { core::GlobalEventManager::Get().GetEvent<ToggleFPSPingEvent>().Publish(); }

// Does not finish by itself: it logs once a second while connected and idles through
// disconnections until its coroutine is stopped.
engine::Routine PhotonNetworkManager::PhotonPing() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  while (true) {
    if (client.connected()) {
      engine::Log::Info("Server: " + client.region() + " Ping: " + std::to_string(client.roundTripTime()));
    }
    co_await engine::WaitForSeconds{1.0f};
  }
}

void PhotonNetworkManager::LeaveRoom() { realtime::RealtimeClient::Get().LeaveRoom(false); }

bool PhotonNetworkManager::IsPauseDelay() const { return UtcNow() < pauseDelayTime_; }

// Stores fiftieths, cut toward zero: 1.25 gives 62.5, packed as 62 and read back as 1.24. The
// packable range is -655.36 to 655.34, so 1000 is packed as 32767. NaN is taken out first because
// it would pass both range checks and has no defined integer conversion.
std::int16_t PhotonNetworkManager::ConvertFloatToShort(float value) {
  const float product = value * 50.0f;
  if (std::isnan(product)) return 0;
  // clamped: a wrapped position would land on the far side of the level
  const float truncated = std::trunc(product);
  if (truncated >= static_cast<float>(std::numeric_limits<std::int16_t>::max())) {
    return std::numeric_limits<std::int16_t>::max();
  }
  if (truncated <= static_cast<float>(std::numeric_limits<std::int16_t>::min())) {
    return std::numeric_limits<std::int16_t>::min();
  }
  return static_cast<std::int16_t>(truncated);
}

float PhotonNetworkManager::ConvertShortToFloat(std::int16_t value) { return static_cast<float>(value) / 50.0f; }

// Connecting polls this flag, so its callback runs at the routine's next wake-up, up to 5 s later,
// and not from here.
void PhotonNetworkManager::OnConnectedToPhoton() {
  core::GlobalEventManager::Get().GetEvent<net::OnConnectedToPhoton>().Publish();
  isConnected_ = true;
}

void PhotonNetworkManager::OnDisconnectedFromPhoton() {
  engine::Log::Info("OnDisconnectedFromPhoton");
  // Dropped before the event goes out, so a subscriber that calls TryConnect starts a plain
  // attempt and not a Reconnect.
  isConnected_ = false;
  core::GlobalEventManager::Get().GetEvent<net::OnDisconnectedFromPhoton>().Publish();
}

void PhotonNetworkManager::OnFailedToConnectToPhoton(const std::string& cause) {
  // The counter rises right after each ConnectToPhoton, so a failure reported during the first
  // wait sees 1 and is only logged; from the second try on the event is published.
  if (connectionTryNumber_ > 1) {
    DeleteBestRegionCache();
    core::GlobalEventManager::Get().GetEvent<OnFailedConnectToPhoton>().Publish();
  }
  engine::Log::Info("OnFailedToConnectToPhoton: " + cause);
  isConnected_ = false;
}

void PhotonNetworkManager::OnSceneUnloaded(engine::Scene& scene) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // A run scene can also unload while the client stays in its room, and the connection must
  // survive that. Only a client already out of the room is disconnected.
  if (!IsRunScene(scene.name) || client.inRoom()) return;
  if (client.connectionState() == realtime::ConnectionState::Disconnected) return;
  ui::PhotonConnectionProblemPanel::SetAsManualDisconnect();
  client.Disconnect();
}

void PhotonNetworkManager::OnApplicationPause(bool paused) {
  if (!registered_) return;
  RunDirector* director = FindRunDirector();
  // Without a run director there is no run to protect, so a pause is ignored.
  if (!director) return;
  director->SetPlayerInPause(paused);
  if (paused) {
    GoToBackground();
  } else {
    ComeBack();
  }
}

void PhotonNetworkManager::GoToBackground() {
  // Taken before the early returns, because ComeBack measures the absence for every client, not
  // just the master.
  startPauseTime_ = UtcNow();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.connected() || !client.inRoom() || !client.isMasterClient() || client.offlineMode()) return;
  // The master is alone: the room is hidden and closed so that nobody joins while the application
  // sleeps. The commands are flushed at once, before the queue is stopped or the room left.
  if (client.playerCount() < 2) {
    client.SetRoomVisible(false);
    client.SetRoomOpen(false);
    client.SendOutgoingCommands();
    const NetworkNeighbours& outside = engine::Installed<NetworkNeighbours>::Get();
    // In these cases the client keeps its room and only halts its messages; ComeBack restarts the
    // queue and reopens the room.
    if (outside.IsAdsRun() || outside.IsBuying() || !outside.IsTutorialPassed()) {
      client.set_isMessageQueueRunning(false);
      return;
    }
    engine::Log::Info("Leave room");
    client.LeaveRoom(false);
    LoadMainMenu();
    return;
  }
  engine::Log::Info("Change master before pause: " + std::to_string(engine::Time::time()));
  // Others are still playing, so the master role is passed on before this client stops responding.
  if (MasterChanger* changer = engine::Singleton<MasterChanger>::Get()) changer->SetNextMaster();
  progression::QuestController::SaveUpdatedQuestsData();
  progression::QuestController::SaveUpdatedSeasonQuestsData();
}

void PhotonNetworkManager::ComeBack() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Undoes the halt made in GoToBackground and is done on every return, whichever path the pause
  // took.
  client.set_isMessageQueueRunning(true);
  const engine::DateTime now = UtcNow();
  const engine::TimeSpan away = now - startPauseTime_;
  pauseDelayTime_ = now.AddMilliseconds(500);
  engine::Log::Info("Pause time: " + std::to_string(away.TotalSeconds()) + " connected: " + TrueFalse(client.connected()));
  // Reverses the closing in GoToBackground; a client that left its room or lost the master role
  // skips it.
  if (client.connected() && client.inRoom() && client.isMasterClient() && !client.offlineMode()) {
    client.SetRoomVisible(true);
    client.SetRoomOpen(true);
  }
  // The limit itself counts as long: away 1:59 the run goes on, away 2:00 it ends. During the
  // tutorial the application quits instead of going to the menu.
  if (!client.offlineMode() && away >= engine::TimeSpan::FromMinutes(kLongAbsenceMinutes)) {
    if (engine::Installed<NetworkNeighbours>::Get().IsTutorialPassed()) {
      if (RunDirector* director = FindRunDirector()) director->SetEndGame();
      client.LeaveRoom(false);
      LoadMainMenu();
    } else {
      engine::Application::Quit();
    }
    // The run is already over, so the director is not told of a lost connection as well.
    return;
  }
  if (!client.connected()) {
    if (RunDirector* director = FindRunDirector()) director->OnDisconnectedFromPhoton();
  }
}

// Loads nothing itself: the run director takes the player out, and without one the call has no
// effect.
void PhotonNetworkManager::LoadMainMenu() {
  if (engine::SceneManager::Get().GetActiveScene().name == "MainMenu") return;
  if (RunDirector* director = FindRunDirector()) director->KickToLobby();
}

}  // namespace net
