/*
 * Turns menu clicks, party commands and retries into a joined room and a loaded scene. World runs
 * go through WaitAnimationAndStart or WaitAndTryConnect to ConnectOrGoOffline, then
 * PrepareForGame; the other modes fill a ModeStart and go through StartMode to ModeLoader. Both
 * paths wait for the fader, join the room, and let the only player in it load the scene.
 * isStarting_ holds off repeated starts until the fade is over, connecting_ marks a connection
 * attempt of our own, and preparing_ holds the one routine that may be joining a room.
 */
#include "src/run/GameStartController.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/account/Energy.h"
#include "src/backend/account/EnergyEvents.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/GameStartEvents.h"
#include "src/run/SceneChanger.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/ui/PlayButtonEvents.h"
#include "src/ui/modes/ModeButtonEvents.h"

namespace run {

namespace {

bool InRoom() { return realtime::RealtimeClient::Get().inRoom(); }

std::string CurrentWorldText() { return std::to_string(core::WorldsData::GetCurrentWorldNumber()); }

template <class Event>
void Publish() {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish();
}
}  // namespace

void GameStartController::Awake() {
  engine::Singleton<GameStartController>::Remembered() = this;
  subs_.Add<ui::OnPlayButtonClickEvent>(this, &GameStartController::OnPlayButtonClick);
  subs_.Add<social::OnCommandStartGetEvent>(this, &GameStartController::OnCommandStartGet);
  subs_.Add<OnTryButtonClickEvent>(this, &GameStartController::OnTryButtonClick);
  subs_.Add<ui::OnTournamentButtonClickEvent>(this, &GameStartController::OnTournamentButtonClick);
  subs_.Add<hud::OnRetryStartGameClickedEvent>(this, &GameStartController::OnRetryStartGameClicked);
  subs_.Add<net::OnDisconnectedFromPhoton>(this, &GameStartController::OnDisconnect);
  subs_.Add<net::OnFailedConnectToPhoton>(this, &GameStartController::OnFailedConnect);
}

std::string GameStartController::RunRoomName(const std::string& world) {
  std::string name = "level_" + world;
  const GameModeType mode = GameModeController::GetMode();
  // The percent matters in adventure only: world 3 at 80 percent gives "level_3_passed", at 100
  // percent "level_3", and in hard mode "level_3_hardmode" at either.
  if (mode == GameModeType::adventure && GameModeController::GetRewardPercent() < 100) {
    name += "_passed";
  } else if (mode == GameModeType::hard) {
    name += "_hardmode";
  }
  return name;
}

void GameStartController::OnPlayButtonClick() {
  if (isStarting_) return;
  // Raised before the energy check, so every early exit after this point has to lower it again or
  // the play button stays dead.
  isStarting_ = true;
  if (!backend::Energy::CanPlay()) {
    isStarting_ = false;
    Publish<backend::OpenBuyEnergyPanelEvent>();
    return;
  }
  // Asks for multiplayer anew on each click, since an earlier start may have switched it off;
  // WaitAnimationAndStart can still turn it off for a Tcp connection.
  if (net::PhotonNetworkManager* manager = engine::Singleton<net::PhotonNetworkManager>::Get()) manager->UseMultiplayer(true);
  switch (GameModeController::GetMode()) {
    case GameModeType::survival:
      StartSurvivalMode();
      break;
    case GameModeType::time:
      StartTimeMode();
      break;
    default:
      StartCoroutine(WaitAnimationAndStart());
      break;
  }
}

void GameStartController::OnCommandStartGet() {
  if (isStarting_) return;
  isStarting_ = true;
  StartCoroutine(WaitAnimationAndStart());
}

void GameStartController::OnTryButtonClick() {
  isStarting_ = true;
  StartTrainingMode();
}

void GameStartController::OnRetryStartGameClicked() {
  // Lowered without a test, because a retry follows a start that may have left it raised. The
  // retry goes straight to connecting and does not reduce energy a second time.
  isStarting_ = false;
  Publish<OnStartLevel>();
  Publish<core::SceneChangeEvent>();
  StartCoroutine(WaitAndTryConnect());
}

std::string GameStartController::ExpeditionRoomName() {
  return "Expedition_" + std::to_string(modes::ExpeditionController::GetExpeditionNumber()) + "/" +
         std::to_string(modes::ExpeditionController::GetDungeonNumber());
}

void GameStartController::StartExpedition() {
  if (isStarting_) return;
  isStarting_ = true;
  // Neither spends nor commits energy here, waits one second, and plays offline by the default of
  // the last field. Expedition 2 at dungeon 5 joins "Expedition_2/5".
  StartMode({ExpeditionRoomName(), "Expedition", "", "", false, false, 1.0f});
}

void GameStartController::StartPlayground() { StartMode({"Playground", "Playground", "", "", false, true, 1.0f}); }

void GameStartController::StartTrainingMode() {
  StartMode({"TrainingMode", "TrainingMode", "", "", false, false, 0.0f});
}

void GameStartController::OnTournamentButtonClick() {
  if (isStarting_) return;
  isStarting_ = true;
  StartTournament();
}

void GameStartController::StartTournament() {
  // The final false is the offline field: this is the one start that leaves the connection
  // manager's online state alone.
  StartMode({kTournamentRoom, kTournamentRoom, "", "", false, false, 1.0f, false});
}

void GameStartController::StartTimeMode() {
  StartMode({"TimeMode", "TimeMode", "TimeModeStart", "timemode_start", true, true, 0.0f});
}

void GameStartController::StartSurvivalMode() {
  // Runs before StartMode, so the survival controller has begun its level by the time the loader
  // joins the room.
  if (modes::SurvivalModeController* survival = modes::SurvivalModeController::Get()) survival->BeginSurvivalLevel();
  StartMode({"SurvivalMode", "SurvivalMode", "SurvivalModeStart", "survival_mode_start", true, true, 0.0f});
}

void GameStartController::StartMode(ModeStart mode) {
  // A mode whose scene is not built would spend energy and then wait for a load that never comes.
  if (!engine::SceneManager::Get().IsInBuild(mode.scene)) {
    engine::Log::Error("GameStartController: no scene \"" + mode.scene + "\" for this mode; the menu stays");
    // Callers raise the flag before coming here, so a refused start has to release it for the next
    // click.
    isStarting_ = false;
    return;
  }
  Publish<OnStartLevel>();
  // A mode start is no tournament unless it says so: the flag outlives the scenes.
  if (net::GameSearcher* searcher = engine::Singleton<net::GameSearcher>::Get()) searcher->SetTournament(mode.room == kTournamentRoom);
  // The offline field is read here because the struct is moved into the loader just below.
  if (net::PhotonNetworkManager* manager = engine::Singleton<net::PhotonNetworkManager>::Get(); manager && mode.offline) {
    manager->SetOffline();
  }
  ReplacePreparing(ModeLoader(std::move(mode)));
}

void GameStartController::StartPreparingGame(std::string world) { ReplacePreparing(PrepareForGame(std::move(world))); }

void GameStartController::ReplacePreparing(engine::Routine routine) {
  // A newer start cancels the pending one; otherwise both routines would go on to join a room and
  // load a scene.
  if (preparing_) StopCoroutine(preparing_);
  preparing_ = StartCoroutine(std::move(routine));
}

void GameStartController::OnConnected() {
  connecting_ = false;
  StartPreparingGame(CurrentWorldText());
}

void GameStartController::OnDisconnect() {
  // The connection manager drops a live connection before it connects again: not a loss.
  if (connecting_) return;
  if (backend::Energy* energy = engine::Singleton<backend::Energy>::Get()) energy->SetLastEnergy();
}

void GameStartController::OnFailedConnect() {
  // Only adventure (0) and hard (1) connect through ConnectOrGoOffline; for the other modes a
  // failed connection changes neither the flags nor the energy.
  if (static_cast<int>(GameModeController::GetMode()) > 1) return;
  isStarting_ = false;
  connecting_ = false;
  if (backend::Energy* energy = engine::Singleton<backend::Energy>::Get()) energy->SetLastEnergy();
}

void GameStartController::ConnectOrGoOffline() {
  net::PhotonNetworkManager* manager = engine::Singleton<net::PhotonNetworkManager>::Get();
  if (manager && manager->useMultiplayer()) {
    // Set before TryConnect so that a disconnect raised during the attempt is ignored by
    // OnDisconnect; OnConnected and OnFailedConnect clear it.
    connecting_ = true;
    manager->TryConnect([this] { OnConnected(); });
    return;
  }
  if (manager) manager->SetOffline();
  StartPreparingGame(CurrentWorldText());
}

engine::Routine GameStartController::WaitAnimationAndStart() {
  // Energy is reduced before connecting but confirmed with SetCurrentEnergy only once in the room;
  // a failure in between goes to SetLastEnergy instead. Without an energy component the one-second
  // pause is skipped too.
  if (backend::Energy* energy = engine::Singleton<backend::Energy>::Get()) {
    energy->ReduceEnergy();
    co_await engine::WaitForSeconds{1.0f};
  }
  Publish<OnStartLevel>();
  Publish<core::SceneChangeEvent>();
  net::PhotonNetworkManager* manager = engine::Singleton<net::PhotonNetworkManager>::Get();
  if (manager && manager->protocol() == realtime::ConnectionProtocol::Tcp) manager->UseMultiplayer(false);
  ConnectOrGoOffline();
}

engine::Routine GameStartController::WaitAndTryConnect() {
  co_await engine::WaitForSeconds{0.5f};
  ConnectOrGoOffline();
}

// The world is taken by value because the routine outlives the call that created it; a reference
// would dangle after the first wait.
engine::Routine GameStartController::PrepareForGame(std::string world) {
  // A run of the worlds, whatever the last start was.
  if (net::GameSearcher* searcher = engine::Singleton<net::GameSearcher>::Get()) searcher->SetTournament(false);
  co_await engine::WaitWhile{SceneChanger::IsFading};
  isStarting_ = false;
  // Built before SetAdventureMode below: once the mode is reset, a hard run would lose its
  // "_hardmode" suffix and join another room.
  const std::string room = RunRoomName(world);
  net::PhotonNetworkManager* manager = engine::Singleton<net::PhotonNetworkManager>::Get();
  if (!manager) {
    engine::Log::Error("GameStartController: no connection manager to join " + room);
    co_return;
  }
  manager->JoinRoom(room);
  co_await engine::WaitUntil{InRoom};
  if (backend::Energy* energy = engine::Singleton<backend::Energy>::Get()) energy->SetCurrentEnergy();
  GameModeController::SetAdventureMode();
  if (social::GroupController::isInGroup() && social::GroupController::IsLeader()) Publish<OnLeaderCreateRoomEvent>();
  co_await engine::NextFrame{};
  // A count of 1 means this client is first in the room; later arrivals do not load the scene
  // themselves.
  if (realtime::RealtimeClient::Get().playerCount() == 1) realtime::RealtimeClient::Get().LoadLevel("Generated");
}

engine::Routine GameStartController::ModeLoader(ModeStart mode) {
  // The branches are tried in order, so a positive waitBefore would bypass the energy spending.
  // Time and survival pass 0 and spend, then wait one second; training passes 0 without spending
  // and waits a single frame.
  if (mode.waitBefore > 0.0f) {
    co_await engine::WaitForSeconds{mode.waitBefore};
  } else if (mode.spendsEnergy && engine::Singleton<backend::Energy>::Get()) {
    engine::Singleton<backend::Energy>::Get()->ReduceEnergy();
    co_await engine::WaitForSeconds{1.0f};
  } else if (!mode.spendsEnergy) {
    co_await engine::NextFrame{};
  }
  // Published before the fader is tested, so a fade begun while the event is handled also delays
  // the join.
  Publish<core::SceneChangeEvent>();
  co_await engine::WaitWhile{SceneChanger::IsFading};
  isStarting_ = false;
  if (net::PhotonNetworkManager* manager = engine::Singleton<net::PhotonNetworkManager>::Get()) manager->JoinRoom(mode.room);
  co_await engine::WaitUntil{InRoom};
  // Commits only after the room is entered. The playground commits without spending, while time
  // and survival do both.
  if (mode.commitsEnergy && engine::Singleton<backend::Energy>::Get()) engine::Singleton<backend::Energy>::Get()->SetCurrentEnergy();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.playerCount() == 1) client.LoadLevel(mode.scene);
  // Sent by each client that enters, not just the one loading the scene; modes with an empty event
  // name send nothing.
  if (!mode.analyticsEvent.empty()) backend::GameAnalytics::SendEvent(mode.analyticsEvent, mode.analyticsAltName, true);
}

}  // namespace run
