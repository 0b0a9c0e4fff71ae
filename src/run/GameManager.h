#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/loc/ParameterProvider.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"
#include "src/net/connection/RunDirector.h"
#include "src/run/SpawnHeroData.h"

namespace core {
struct NetworkPlayerDestroyedEventArgs;
struct OnRequestFinishedEventArgs;
class WorldsData;
}
namespace dungeon {
struct FightStatusEventArgs;
}
namespace net {
class CitadelManager;
}
namespace realtime {
class NetworkView;
}

namespace run {

// The director that every game scene holds once: hero spawn, the registry of player heroes, the
// shared run flags and the "LEVEL" text parameter; it keeps the player in the run across a dropped
// connection and sends the player out of it. It lives as long as its scene.
class GameManager final : public engine::Component,
                          public engine::ParameterProvider,
                          public realtime::RealtimeCallbacks,
                          public net::RunDirector {
 public:
  // The director's own scene view on every client.
  static constexpr std::int32_t kSceneViewId = 999;
  // The room property holding the chunk level's seed, drawn once by the master.
  static constexpr const char* kChunkSeedKey = "chunkSeed";

  static void BindMethods(engine::MethodTable& t);
  // The "Disconnect" analytics figures; disconnect_time is the time since the director started.
  static engine::Json DisconnectReport(const engine::TimeSpan& sinceStart);
  // The scene's director. Heroes register before it awakes and outside run scenes, so a scene
  // without one gets a stand-in on first use (logged), which hands its heroes to the scene's own.
  static GameManager& Get();
  // The hero kept across scene loads: the local player's networked hero, or none.
  static engine::GameObject* FindKeptHero();
  // Adventure runs started in this process with the in-run save on.
  static int levelRuns();
  // The room is being rejoined after a dropped connection.
  static bool isRejoin();
  // Tests stand in for a dropped connection with it.
  static void SetRejoin(bool isRejoin);

  const std::string& cursorTextureArrow() const { return cursorTextureArrow_; }
  const std::string& cursorTexture() const { return cursorTexture_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  // A pause may be the end of play: the current hero's play time gets an end reading.
  void OnApplicationPause(bool paused) override;
  std::optional<std::string> GetParameterValue(std::string_view name) override;

  // Creates the local hero over the network with creation data [model, health, damage, name].
  engine::GameObject* CreatePlayer(const std::string& templateName, const std::string& modelName, float health,
                                   float damage, const std::string& heroName,
                                   engine::Vector3 position = engine::Vector3(0.0f));
  // The full creation: run counters, player properties, save restore, stats and immunity.
  void CreatePlayer();

  // Adopts the kept hero as the current player into this scene's registry and tells the others.
  void SetPlayer(engine::GameObject& hero);
  // After a level build: the hub's hero selection draws new hero and perk choices and rerolls.
  static void ResetGeneratedHeroesAndStartPerks();
  // The hub with a hero already picked: the kept hero goes back to the teleport return point.
  void SpawnCurrentHero();
  // Joining a hub party: the registry is emptied and the local hero stripped and forgotten.
  void ResetCurHero();

  // Registry. Only objects tagged "Player" are taken; a known object gets its view replaced.
  void TryAddPlayerToList(engine::GameObject& hero);
  void AddHero(engine::GameObject& hero) { TryAddPlayerToList(hero); }
  void RemoveHero(engine::GameObject& hero);
  void AddCurPlayerRPC(std::int32_t viewId);
  std::vector<engine::GameObject*> GetAllPlayersCloneList() const;
  std::vector<engine::GameObject*> GetAllPlayersAndPets() const { return GetAllPlayersCloneList(); }
  // The same list into a caller's buffer, for searches that run every tick.
  void FillAllPlayers(std::vector<engine::GameObject*>& out) const;
  int GetPlayersCount() const { return static_cast<int>(allPlayers_.size()); }
  int playerCount() const { return playerCount_; }
  engine::GameObject* GetNearestPlayerInDistance(float minDistance) const;
  engine::GameObject* GetCurrentPlayer() const { return player_.get(); }
  // The local hero's run level; 1 without a hero.
  int GetCurrentPlayerLevel() const;
  // Told by the own hero a frame after its creation, and of a room player who left; nothing
  // more is done with either here.
  void SetCurPlayer(engine::GameObject*) {}
  void OnPlayerDisconnect(const std::string&) {}
  realtime::NetworkView* GetCurrentPlayerView() const { return playerView_.get(); }
  // What mobs attack when a mode sets it (GetMainTarget); none otherwise.
  engine::GameObject* mobsMainTarget() const { return mobsMainTarget_.get(); }
  void SetMobsMainTarget(engine::GameObject* target) { mobsMainTarget_ = target; }
  realtime::NetworkView* GetView() const { return ownView_.get(); }
  std::int32_t thisPlayerViewId() const { return thisPlayerViewId_; }
  // The key of the next start perk in the hero's perk-name table; the counter moves on past it.
  int TakePerkKey() { return perkCounter_++; }

  // Flags.
  bool IsEndGame() const { return isEndGame_; }
  void SetEndGame() override { isEndGame_ = true; }
  bool IsWin() const { return isWin_; }
  bool IsInBattle() const { return isInBattle_; }
  bool IsCutSceneActive() const { return isCutsceneActive_; }
  void OnCatscene(const bool& active) { isCutsceneActive_ = active; }
  void ChangeBattleStateRPC(bool inBattle);
  const engine::DateTime& startLevelTime() const { return startLevelTime_; }
  const std::optional<std::vector<std::int32_t>>& LoadedPlayers() const { return loadedPlayers_; }
  void OnPlayerDie() {}
  // The master at creation relays the room fights to everyone.
  void OnFightStart(dungeon::FightStatusEventArgs* const& args);
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);
  void RelayBattleState(bool inBattle);

  // Hotspot (16, 16) for cursorTexture, (0, 0) for any other. The engine has no hardware cursor:
  // the window layer reads cursor() and cursorHotspot().
  void SetCursor(const std::string& texture);
  const std::string& cursor() const { return cursor_; }
  engine::Vector2 cursorHotspot() const { return cursorHotspot_; }

  // End of run. Each client ends once; the caller's end reaches the others (a win only from the
  // master, a defeat only from a player whose hero has fallen), and a second end logs "Second call
  // win" or "Second call defeat". A player who leaves the run loses it alone: the others play on.
  void Win();
  void GameOver(bool isLeave = false);
  void WinRPC();
  void GameOverRPC();
  // Level start from a hub portal: the final portal's term wins at once.
  static constexpr const char* kFinalBossLevelName = "tkFinalBossLevelName";
  void StartLevel(const std::string& levelName, bool isAdvanced);
  void StartLevelRPC(const std::string& levelName, bool isAdvanced);
  // The exit portal's trigger, on the master: the party goes back to the hub.
  void ReturnToCitadel(std::int32_t ignored);
  void ReturnToCitadelRPC();
  void StartPlayerTeleportEffect();
  void StartPlayerTeleportEffectRPC();
  // Another client's hero took a start perk: its copy here takes it too, once per perk id. The own
  // hero and perk names the perks map does not hold are left alone.
  void GetPerkRPC(std::int32_t heroViewId, std::int32_t perkId, const std::string& perkName);
  // Sends "GetPerkRPC" to every client: their copies of that hero take the perk.
  void SendPerkToOtherPlayers(std::int32_t heroViewId, std::int32_t perkId, const std::string& perkName);
  // Master: an ally finished holding the revive spot of that hero.
  void FinishResurectRPC(std::int32_t heroViewId);
  // The trials and expedition modes: the shared chunk seed, none before the master wrote it.
  static std::optional<std::int32_t> ChunkSeed();
  // Builds the chunk level of the mode from that seed with the scene's generator.
  void BuildChunkLevel(std::int32_t seed);
  bool isChunkLevelBuilt() const { return chunkLevelBuilt_; }
  // Raises the branch progress named by the run room's "levelProgressKey" past "levelIndex".
  static void UpdateLevelProgress();

  // Hub and players leaving.
  // Once per scene: loads "Сitadel" once the client is in a room and the fader is idle.
  void LoadCitadel();
  void SendLeaveGameToOthers();
  // The player walks out of the run, once: the others are told and the hub loads. False, logged,
  // when the run has already ended or is being left.
  bool OnLeaveGame();
  void PlayerLeaveGameRPC(const std::string& playerName);
  void IgnorePlayerDisconnect(const std::string& playerName);
  void IgnorePlayerDisconnectRPC(const std::string& playerName);
  const std::string& ignorePlayerName() const { return ignorePlayerName_; }
  // A hub player switches rooms: marked for 3 s.
  void WaitForPlayerLeaveRoom();
  bool isPlayerChangesRoom() const { return isPlayerChangesRoom_; }

  // The hub's exit: the others are told, the room is left and the application quits 1 s later.
  void ExitGame();
  void PlayerExitGameRPC();
  // Loads the hub once the client is inside the lobby or a room: in the room it is in, else in a new own
  // hub room.
  void GoToCitadel();
  // A lost connection the run does not come back from: the run is lost (when a hero was picked) and
  // the player moves to the own hub room.
  void GameOverOnDeisconnectPlayer();

  // Leaving and reconnection.
  // Marks the run ended and loads the main menu, leaving the room.
  void LoadMainMenu();
  // Publishes OnKickedFromRun and goes back to the menu (the loading scene before the tutorial).
  void KickToLobby() override;
  void SetPlayerInPause(bool paused) override;
  void SetPlayerInPauseRPC(std::int32_t actorNumber, bool paused);
  // Also the realtime service's callback; reconnects and rejoins for 14 s unless the run ended.
  void OnDisconnectedFromPhoton() override;
  void OnJoinedRoom() override;
  void OnLeftRoom() override;
  void OnJoinedLobby() override { playerInLobby_ = true; }
  void OnConnectedToMaster() override { playerInLobby_ = true; }
  bool playerInLobby() const { return playerInLobby_; }
  // Server watchdogs: a re-authentication not answered by a success within 5 s, or game-server
  // requests failing for 10 s, kick to the menu.
  void OnReathFailure();
  void OnReauthSuccess();
  void OnServerRequest(core::OnRequestFinishedEventArgs* const& args);

 private:
  struct RegisteredHero {
    engine::Ref<engine::GameObject> hero;
    engine::Ref<realtime::NetworkView> view;
  };
  engine::Routine WaitAndSpawnHero();
  // The master draws the chunk seed into the room once; every client builds when it is there.
  engine::Routine ShareSeedAndBuildChunkLevel();
  engine::Routine Reconnecting();
  engine::Routine WaitAndSendRejoinEvent();
  engine::Routine FetchingTime();
  engine::Routine GoToLobbyWithDelay();
  engine::Routine LoadingLoadingScene();
  engine::Routine LoadingCitadel();
  engine::Routine LoadCitadelWithDelay(float delay);
  engine::Routine LeaveRoomWithDelayAndEnterOwnRoom();
  engine::Routine WaitAndEnterOwnRoom();
  engine::Routine WaitAndQuit();
  engine::Routine WaitAndGoToCitadel();
  engine::Routine WaitAndLoadCitadel();
  engine::Routine ClearPlayerChangesRoom();
  engine::Routine WaitServerAuth();
  engine::Routine WaitForRequest();
  engine::Routine SendReturnToCitadelEvent();
  // The hero stats window's rows and unspent level-ups go with the hero to the next scene.
  static void SaveStatsSlots();
  engine::Routine WaitAndLoadLevel();
  engine::Routine WaitAndReturnToCitadel();
  // The local end of a win or a defeat; false when the run had already ended.
  bool EndRun(bool win);
  void StopGame();
  // The pool set of the game mode (the tutorial's before it is passed).
  void PreparePools();
  void WritePlayerProperties();
  // The roster's current hero into currentHero_.
  void TakeCurrentHero();
  // Every start perk of the own hero to the other clients: once it took them, and again whenever
  // another player's hero appears here (that player's scene is ready for them by then).
  void SendOwnPerksToOthers();
  void OnNetworkPlayerDestroyed(core::NetworkPlayerDestroyedEventArgs* const& args);
  RegisteredHero* Find(const engine::GameObject& hero);

  const core::WorldsData* worldsData_ = nullptr;  // none: the loaded worlds asset
  std::string heroDefinition_ = "Hero";           // template of the networked hero
  int perkCounter_ = 0;                           // start perks the hero took this run
  SpawnHeroData currentHero_;                     // the roster's current hero
  float teleportDelay_ = 2.0f;
  engine::Ref<engine::GameObject> player_;
  engine::Ref<engine::GameObject> mobsMainTarget_;
  bool isEndGame_ = false;
  std::vector<RegisteredHero> allPlayers_;
  int playerCount_ = 0;
  engine::Ref<realtime::NetworkView> ownView_;
  engine::Ref<realtime::NetworkView> playerView_;
  std::int32_t thisPlayerViewId_ = 0;
  bool isInBattle_ = false;
  bool isCutsceneActive_ = false;
  bool isWin_ = false;
  engine::DateTime startLevelTime_;
  std::optional<std::vector<std::int32_t>> loadedPlayers_;
  engine::Coroutine reconnecting_;
  engine::Coroutine fetchingTime_;
  engine::Coroutine waitServerAuth_;
  engine::Coroutine waitForOurServerRequest_;
  bool isRequestError_ = false;
  bool isRun_ = false;  // the request watchdog runs
  bool playerInLobby_ = false;
  bool kickedToLobby_ = false;
  bool isExiting_ = false;  // the application quits; its own leave is no connection loss
  bool madeOnDemand_ = false;  // stands in until the scene's own director awakes; spawns nothing
  bool isLoadingCitadel_ = false;
  bool chunkLevelBuilt_ = false;
  bool isPlayerChangesRoom_ = false;
  std::string ignorePlayerName_;
  std::string cursor_;
  engine::Vector2 cursorHotspot_{0.0f};
  std::string cursorTextureArrow_ = "CursorArrow";
  std::string cursorTexture_ = "Cursor";
  // The hub manager; in a hub scene that leaves it unset, the scene's own one.
  engine::Ref<net::CitadelManager> citadelManager_;
  core::Subscriptions subs_;
};

}  // namespace run
