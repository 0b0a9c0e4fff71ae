/*
 * Carries the main menu from login to the loading of a run. A name event leads to the room service
 * connection; ActivateStartMenu then waits for the lobby and turns on the play controls, which a
 * 0.1 s poll keeps in line with the lobby and the party. A start travels as a room event, and the
 * handler acts on it only on the master, where StartLevel waits out the scene change, waits for a
 * room and loads the level. That handler is registered by a cards load, so a start event that
 * comes earlier finds no handler of this menu.
 */
#include "src/heroes/AtlasEvents.h"
#include "src/run/GameManagerEvents.h"
#include "src/ui/MainMenuControler.h"

#include <cstdio>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "engine/DeviceSettings.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/net/connection/RegionConnectionController.h"
#include "src/social/NameEntryEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/run/LevelCreateController.h"
#include "src/run/SceneChanger.h"
#include "src/ui/SceneMenuForHub.h"
#include "src/ui/panels/SteamAuthPanelController.h"
#include "engine/DateTime.h"
#include "engine/audio/AudioManager.h"
#include "services/DesktopStore.h"
#include "src/core/time/TimeManager.h"
#include "engine/SceneManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesMap.h"
#include "src/net/rooms/CitadelManager.h"
#include "src/perks/GenetatedHero.h"
#include "src/perks/HeroStartPerk.h"
#include "src/player/roster/HeroManager.h"

namespace ui {
namespace {

// Kept in client-wide storage and not in the controller, so that a menu built anew goes on
// counting where the last one stopped.
struct MainMenuStartCount {
  int count = 0;
};

// Sets all three together because alpha alone would leave an invisible group that still catches
// clicks. An unbound group is skipped.
void SetGroup(const engine::Ref<engine::CanvasGroup>& group, float alpha, bool interactable, bool blocks) {
  if (!group) return;
  group->set_alpha(alpha);
  group->set_interactable(interactable);
  group->set_blocksRaycasts(blocks);
}

void HideObjectOf(engine::Component* component) {
  if (component) component->gameObject().SetActive(false);
}

// A plain function, so that StartLevelRoutine can both call it and hand it to WaitUntil as the
// condition.
bool InRealtimeRoom() { return realtime::RealtimeClient::Get().inRoom(); }

}  // namespace

void MainMenuControler::BindWidgets(engine::WidgetTable& t) {
  t.Widget("playButtonCanvas", &MainMenuControler::playButtonCanvas_);
  t.Widget("connectingToLobbyCanvas", &MainMenuControler::connectingToLobbyCanvas_);
  // The same path is bound twice on purpose: once for the button and once for the canvas group of
  // that one object.
  t.Widget("readyToPlayButton", &MainMenuControler::readyToPlayButton_);
  t.Widget("readyToPlayButton", &MainMenuControler::readyToPlayButtonCnvsGrp_);
  t.Widget("cancelReadyToPlayButton", &MainMenuControler::cancelReadyToPlayButton_);
  t.Widget("readyCount/readyCountText", &MainMenuControler::readyCountText_);
}

std::string MainMenuControler::GetHeroIcon(const std::string& heroName) {
  const core::HeroDefinition* hero = core::HeroesMap::Get().FindByHeroName(heroName);
  return hero ? hero->icon : std::string();
}

perks::GenetatedHero MainMenuControler::RunHero() {
  if (const player::HeroManager* manager = player::HeroManager::Get(); manager && manager->IsHeroPicked()) {
    return manager->heroPicked();
  }
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  const player::HeroData* current = roster ? roster->GetCurrentHeroData() : nullptr;
  // The definition is null when there is no roster, no current hero or no catalogue entry for its
  // name, so callers must check it, as SendStartLevelEvent does.
  return {current ? core::HeroesMap::Get().FindByHeroName(current->heroName()) : nullptr, {}};
}

bool MainMenuControler::IsRoomExists(const std::string& roomName) { return net::CitadelManager::IsRoomExists(roomName); }

void MainMenuControler::CreateRoom() { net::CitadelManager::CreatePhotonRoom(); }

void MainMenuControler::OpenSkeletonPack() {
  engine::SceneManager& scenes = engine::SceneManager::Get();
  if (!scenes.IsInBuild(skeletonPackScene)) {
    engine::Log::Error(std::string("The scene \"") + skeletonPackScene + "\" is not in this build; the menu stays");
    return;
  }
  scenes.LoadScene(skeletonPackScene);
}

int MainMenuControler::startCount() { return engine::ClientStatic<MainMenuStartCount>().count; }

void MainMenuControler::Awake() {
  engine::Installed<net::HubMenu>::Install(engine::Singleton<SceneMenuForHub>::Get());
  subs_.Add<core::CardsEndLoadEvent>(this, &MainMenuControler::OnCardsLoad);
  subs_.Add<core::LoginNameEnteredEvent>(this, &MainMenuControler::OnLoginNameEntered);
  subs_.Add<core::NameEnterEvent>(this, &MainMenuControler::OnNameEnter);
  // Can start before the menu is loaded: CheckPlayButton returns early until isMenuLoad_ is set.
  StartCoroutine(EnterLobbyWait());
}

engine::Routine MainMenuControler::EnterLobbyWait() {
  for (;;) {
    CheckPlayButton();
    co_await engine::WaitForSeconds{0.1f};
  }
}

void MainMenuControler::OnNameEnter(core::NameEnterEventArgs* const&) { SetMainSettings(); }

void MainMenuControler::OnLoginNameEntered() {
  backend::GameAnalytics::SendEvent("Loggined", "Loggined",
                                    engine::Json{{"name", services::DesktopStore::Get().PersonaName()}}, true);
  SetMainSettings();
}

std::string MainMenuControler::LaunchTimeText(const engine::DateTime& t) {
  // With a four-digit year the text needs at most 19 characters and the terminator; snprintf would
  // cut a longer one instead of writing past the end.
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %d:%02d:%02d", t.Day(), t.Month(), t.Year(), t.Hour(), t.Minute(),
                t.Second());
  return text;
}

void MainMenuControler::SetMainSettings() {
  // Without a stored name nothing is connected; the next name event tries again.
  if (backend::NetworkPrefs::HasKey("PlayerName")) ConnectToPhoton();
}

void MainMenuControler::ConnectToPhoton() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // both name events come in one frame: a connection under way counts as made
  if (client.connectionState() == realtime::ConnectionState::Disconnected) {
    // The lobby settings go in before ConnectToRegion, so that they are in place when the
    // connection comes up.
    client.lobbyName = "Lobby";
    client.autoJoinLobby = true;
    const char* key = net::RegionConnectionController::SERVER_REGION;
    const std::vector<std::string>& codes = net::RegionConnectionController::RegionCodes();
    if (!engine::DeviceSettings::HasKey(key)) engine::DeviceSettings::SetInt(key, 0);
    const int region = engine::DeviceSettings::GetInt(key, 0);
    // The stored number is an index into the codes. With three codes, 0 to 2 are used as they are,
    // while -1 or 3 is logged and replaced by the first code. The stored value is left alone, so
    // the next connect logs it again.
    if (region < 0 || region >= static_cast<int>(codes.size())) {
      engine::Log::Error("Stored server region " + std::to_string(region) + " is unknown; connecting to eu");
      client.ConnectToRegion(codes.front(), client.settings().appVersion);
    } else {
      client.ConnectToRegion(codes[static_cast<std::size_t>(region)], client.settings().appVersion);
    }
  }
  // Set on both paths, so that a name entered while already connected also reaches the client.
  client.SetNickName(backend::NetworkPrefs::GetString("PlayerName"));
  // The watch loops without end and the flag is never reset, so repeated name events do not start
  // a second one.
  if (!watchingConnection_) {
    watchingConnection_ = true;
    StartCoroutine(WatchConnection());
  }
}

// Every frame once the first cards load since the launch is done, every 2 s before it.
engine::Routine MainMenuControler::WatchConnection() {
  for (;;) {
    if (startCount() == 0) co_await engine::WaitForSeconds{2};
    SteamAuthPanelController* panel = engine::Singleton<SteamAuthPanelController>::Get();
    // Only a full disconnect counts; a connection still being made does not bring up the panel.
    if (panel && realtime::RealtimeClient::Get().connectionState() == realtime::ConnectionState::Disconnected) {
      panel->ShowConnectionProblemPanel();
      // Without this pause the panel would be shown anew each frame for as long as the connection
      // is down.
      co_await engine::WaitForSeconds{SteamAuthPanelController::connectWaitTime};
    }
    co_await engine::NextFrame{};
  }
}

void MainMenuControler::ActivateStartMenu() {
  // The handle doubles as a guard: further calls while the lobby is still awaited start nothing.
  if (!startMenuActivation_) startMenuActivation_ = StartCoroutine(ActivateStartMenuInLobby());
}

engine::Routine MainMenuControler::ActivateStartMenuInLobby() {
  while (!realtime::RealtimeClient::Get().insideLobby()) co_await engine::NextFrame{};
  // Emptied once the wait is over, so a later ActivateStartMenu can run again;
  // ShowHeroSelectScreen then returns at its own flag.
  startMenuActivation_ = {};
  // The start screen stands on the map screen with the play controls: showing it opens hero pick.
  ShowHeroSelectScreen();
}

void MainMenuControler::ShowHeroSelectScreen() {
  if (isSelectHeroScreen_) return;
  isSelectHeroScreen_ = true;
  // Must be set before CheckPlayButton, which would otherwise return without touching the
  // controls. The direct call spares the wait for the next poll.
  isMenuLoad_ = true;
  CheckPlayButton();
}

void MainMenuControler::OnDestroy() {
  // The handler is registered with the client, which does not belong to this component, so it has
  // to be taken back here.
  RemoveStartLevelHandler();
}

void MainMenuControler::OnCardsLoad(core::CardsEndLoadEventArgs* const&) {
  // the cards load again on a later login in the same menu: one handler is enough
  RemoveStartLevelHandler();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Any member asks for the start (the level map does); only the room's master acts on it.
  client.DeclareEvent(START_LEVEL_EVENT, engine::Sender::Anyone());
  startLevelHandler_ = client.AddEventHandler(
      [self = engine::Ref<MainMenuControler>(this)](std::uint8_t code, const engine::Value& content, std::int32_t sender) {
        // The Ref is asked again at each event, and when it gives null the event is dropped.
        if (MainMenuControler* menu = self.get()) menu->OnGetStartLevelEvent(code, content, sender);
      });
  // The sound is remembered so that a second cards load does not start the music on top of itself.
  if (!music_ && engine::AudioManager::Exists()) music_ = engine::AudioManager::Get().Play(menuMusic);
  // The launch itself is counted by the loading scene.
  if (startCount() == 0) {
    backend::NetworkPrefs::SetString("GameLastLaunchTime", LaunchTimeText(core::TimeManager::GetLocalTime()));
  }
  // Leaving 0 also ends the 2 s waits in WatchConnection.
  ++engine::ClientStatic<MainMenuStartCount>().count;
}

void MainMenuControler::RemoveStartLevelHandler() {
  // 0 stands for no handler, which makes repeated calls harmless.
  if (startLevelHandler_ == 0) return;
  realtime::RealtimeClient::Get().RemoveEventHandler(startLevelHandler_);
  startLevelHandler_ = 0;
}

void MainMenuControler::CheckPlayButton() {
  const net::PlayersGroupController* party = engine::Singleton<net::PlayersGroupController>::Get();
  // A player alone counts as leader, whatever the party controller started with.
  const bool leader = !party || party->isLeader() || !party->isPlayerInGroup();
  // Members who do not lead leave here with their controls untouched, whatever the lobby state is.
  if (!leader || !isMenuLoad_) return;
  if (!realtime::RealtimeClient::Get().insideLobby()) {
    if (connectingToLobbyCanvas_) connectingToLobbyCanvas_->set_alpha(1);
    SetGroup(playButtonCanvas_, 0, false, false);
    return;
  }
  if (connectingToLobbyCanvas_) connectingToLobbyCanvas_->set_alpha(0);
  const bool noInvitation = !party || !party->IsWaitingForPlayer();
  // With an invitation pending the button stays visible and keeps catching clicks, but does not
  // react to them.
  SetGroup(playButtonCanvas_, 1, noInvitation, true);
  if (party && party->isPlayerInGroup()) SetGroup(readyToPlayButtonCnvsGrp_, 1, noInvitation, true);
}

// Works on the room the client is already in and uses neither argument; outside a room it does
// nothing.
void MainMenuControler::JoinOrCreateRoom(const std::string& /*roomName*/, bool /*test*/) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.inRoom()) return;
  // The properties are sent ahead of the start event, because the event is what sets the level
  // load going.
  client.SetRoomProperties({{std::string("levelMap"), std::int32_t{0}},
                            {std::string("levelProgressKey"), std::string(run::LevelCreateController::kDefaultProgressKey)},
                            {std::string("levelIndex"), std::int32_t{1}}});
  SendStartLevelEvent();
}

void MainMenuControler::SendStartLevelEvent() {
  const net::PlayersGroupController* party = engine::Singleton<net::PlayersGroupController>::Get();
  // Without a party controller the player counts as a party of one.
  const int playersCount = party ? party->GetAllPlayerCount() : 1;
  engine::Json runStartedParams = engine::Json::object();
  const perks::GenetatedHero hero = RunHero();
  if (hero.heroDefinition) {
    runStartedParams["character"] = hero.heroDefinition->GetHeroName();
  } else {
    engine::Log::Error("RunStarted: no hero is picked or current");
  }
  // Gives an empty name for a missing or null perk. A hero with one perk thus reports its name
  // under the first key and an empty text under the second; a hero with none reports neither key.
  const auto perkName = [&hero](std::size_t i) {
    return i < hero.startPerks.size() && hero.startPerks[i] ? hero.startPerks[i]->name : std::string();
  };
  if (!hero.startPerks.empty()) {
    runStartedParams["1stPerk"] = perkName(0);
    runStartedParams["2ndPrek"] = perkName(1);
  }
  runStartedParams["playersCount"] = playersCount;
  backend::GameAnalytics::SendEvent("RunStarted", "RunStarted", runStartedParams, true);
  engine::Log::Info("Send start game event");
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The group includes the sender, so a master who raises the event starts through the same
  // handler as for anyone else's. The room name it carries is not read there.
  client.RaiseEvent(START_LEVEL_EVENT, engine::Value(client.roomName()), true, realtime::ReceiverGroup::All);
}

void MainMenuControler::OnGetStartLevelEvent(std::uint8_t code, const engine::Value&, std::int32_t sender) {
  // The handler is given the event code and has to pick out its own.
  if (code != START_LEVEL_EVENT) return;
  if (!realtime::RealtimeClient::Get().isMasterClient()) {
    engine::Log::Info("Start game event from player " + std::to_string(sender) + " left to the master");
    return;
  }
  engine::Log::Info("Master get start game event");
  HideObjectOf(cancelReadyToPlayButton_.get());
  HideObjectOf(readyToPlayButton_.get());
  StartLevel();
}

void MainMenuControler::HideReadyControls() {
  HideObjectOf(readyToPlayButton_.get());
  HideObjectOf(cancelReadyToPlayButton_.get());
  if (engine::Text* text = readyCountText_.get()) {
    // The label sits inside a container, and switching off the parent hides the whole counter and
    // not just its text.
    if (engine::Transform* parent = text->transform().parent()) parent->gameObject().SetActive(false);
  }
}

void MainMenuControler::StartLevel() {
  if (runStartLevel_) return;
  // Set before the coroutine starts and never cleared, so further start events cannot begin a
  // second load.
  runStartLevel_ = true;
  StartCoroutine(StartLevelRoutine());
}

engine::Routine MainMenuControler::StartLevelRoutine() {
  // A search's players already stand in the room of their run; a join would wait for the lobby
  // and take them into another room once the run is over.
  if (!InRealtimeRoom()) {
    if (net::PhotonNetworkManager* manager = engine::Singleton<net::PhotonNetworkManager>::Get()) manager->JoinRoom("");
  }
  // Published before the wait on IsFading; the other way round, a fade that it sets off would be
  // missed.
  core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Publish();
  co_await engine::WaitWhile{run::SceneChanger::IsFading};
  // JoinRoom only asks for a room and is not awaited, so the level load has to hold until the
  // client is really in one.
  co_await engine::WaitUntil{InRealtimeRoom};
  realtime::RealtimeClient::Get().LoadLevel("Generated");
}

}  // namespace ui
