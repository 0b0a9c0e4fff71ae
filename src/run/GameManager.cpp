/*
 * Directs one scene of a run, from readying the pools and placing the local hero to ending,
 * changing or leaving the level. Shared steps go out as RPCs through the director's own view and
 * are carried out by each client's director, so flags such as isEndGame_ are kept per client.
 * Awake therefore registers that view before Start begins the spawn. Delays, fades and reconnects
 * are coroutines, and most scene changes publish SceneChangeEvent and wait for the fade before
 * loading. Lost connections and lasting server errors end in KickToLobby.
 */
#include "src/dungeon/hostages/HostageEvents.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "src/run/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <regex>

#include "engine/Application.h"
#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/MethodTable.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "realtime/Properties.h"
#include "engine/Time.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/orbitals/OrbitalsController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/startup/ServerDownPanel.h"
#include "src/backend/store/NetworkPrefsEvents.h"
#include "src/run/OnRequestFinishedEvent.h"
#include "src/backend/services/UpdateSteamAchievementsEvent.h"
#include "src/core/data/DifficultData.h"
#include "src/core/data/LevelDefinition.h"
#include "src/dungeon/build/DungeonGenerator.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/trials/TrialsModeController.h"
#include "realtime/Properties.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/hud/HUDManager.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/GroupController.h"
#include "src/social/friends/FriendsController.h"
#include "src/core/pools/PoolsManager.h"
#include "src/core/time/TimeManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/heroes/HeroesControl.h"
#include "src/heroes/HeroesController.h"
#include "src/items/InventoryController.h"
#include "src/items/SelectHeroController.h"
#include "src/hud/BadConnectionPanel.h"
#include "src/hud/CameraController.h"
#include "src/hud/HeroStatsWindowController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/connection/GameTimeTracker.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/net/connection/PlayerProperty.h"
#include "src/net/master/MasterChanger.h"
#include "src/net/rooms/CitadelManager.h"
#include "src/player/roster/HeroManager.h"
#include "src/net/rooms/HubDirector.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/perks/RunStartPerks.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/NetworkPlayer.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/PlayerPortalStone.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/progression/WorldsData.h"
#include "src/progression/endofrun/StatisticController.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/LevelProgressSave.h"
#include "src/run/PlayerResurectController.h"
#include "src/run/PlayerTeleportController.h"
#include "src/run/SceneChanger.h"
#include "src/settings/LevelMusicController.h"
#include "src/shop/ChestRewardGenerator.h"
#include "src/shop/GoldController.h"
#include "src/shop/Tokens.h"
#include "src/skills/core/SkillController.h"
#include "src/ui/panels/PhotonConnectionProblemPanel.h"

namespace run {

namespace {
// Both values outlast a director, since a scene load brings a new one. levelRuns only grows;
// isRejoin is raised when the connection drops and tells OnJoinedRoom that the next join is a
// return.
struct DirectorStatics {
  int levelRuns = 0;
  bool isRejoin = false;
};
DirectorStatics& Statics() { return engine::ClientStatic<DirectorStatics>(); }

// Whether actor plays a hero here that has fallen (fallen) or stands (!fallen).
bool HasHero(std::int32_t actor, bool fallen) {
  // The actor is matched through the view's controller. A hero without a view or health counts
  // neither as fallen nor as standing, so for a player with no hero here both questions get false.
  for (engine::GameObject* hero : engine::GameObject::FindGameObjectsWithTag("Player")) {
    const auto* view = hero->GetComponent<realtime::NetworkView>();
    const auto* health = hero->GetComponent<player::PlayerHealth>();
    if (view && health && view->controllerActorNr() == actor && health->isDead() == fallen) return true;
  }
  return false;
}

// Read from the message being handled, so the checks call it directly in the RPC body and not from
// a coroutine started there.
std::int32_t SenderActor() { return realtime::RealtimeClient::Get().messageInfo().senderActor; }

// The sixteen health coefficients in property order, adventure then hard mode.
using CoefGetter = float (*)(int mapNumber);
// The order is a contract with PlayerProperty: WritePlayerProperties stores entry i under
// MobHpCoef + i. Moving a line here without moving the property would publish a coefficient under
// another one's key.
constexpr CoefGetter kAdventureCoefs[] = {
    &core::DifficultData::GetMobHpCoef,      &core::DifficultData::GetMobAddHpCoef,
    &core::DifficultData::GetEliteMobHpCoef, &core::DifficultData::GetEliteMobAddHpCoef,
    &core::DifficultData::GetMinibossHpCoef, &core::DifficultData::GetMinibossAddHpCoef,
    &core::DifficultData::GetBossHpCoef,     &core::DifficultData::GetBossAddHpCoef,
};
// The same eight places for hard mode, counted from HM_MobHpCoef. The loop that reads either table
// runs to 8, so both need exactly that many entries.
constexpr CoefGetter kHardModeCoefs[] = {
    &core::DifficultData::GetHardModeMobHpCoef,      &core::DifficultData::GetHardModeMobAddHpCoef,
    &core::DifficultData::GetHardModeEliteMobHpCoef, &core::DifficultData::GetHardModeEliteMobAddHpCoef,
    &core::DifficultData::GetHardModeMinibossHpCoef, &core::DifficultData::GetHardModeMinibossAddHpCoef,
    &core::DifficultData::GetHardModeBossHpCoef,     &core::DifficultData::GetHardModeBossAddHpCoef,
};

bool SpawnPointExists() { return engine::GameObject::FindWithTag("SpawnPoint") != nullptr; }
bool PoolsReady() { return core::PoolsManager::Get().isPoolsInitializeEnd(); }

// Reconnect attempts, one a second, before the player is sent to the menu.
constexpr int kReconnectAttempts = 14;

void AddToDeviceCounter(const std::string& key) {
  engine::DeviceSettings::SetInt(key, engine::DeviceSettings::GetInt(key) + 1);
}

// The modes that have a coefficient table above and that keep the saved game time when a run is
// continued.
bool IsDungeonMode(GameModeType mode) { return mode == GameModeType::adventure || mode == GameModeType::hard; }

// The first letter is written as two escaped bytes and is not the Latin C. Compare and load
// through this constant, because the name typed in plain letters would not match.
constexpr const char* kCitadelScene = "\xD0\xA1itadel";

// The hero's solid body on every client.
void SendActiveState(engine::GameObject& hero, bool active) {
  if (auto* network = hero.GetComponent<player::NetworkPlayer>()) network->SetActiveState(active);
}

// The hub's calls go to whichever director the current scene holds.
class SceneDirectorForHub final : public net::HubDirector {
 public:
  // The director is looked up at each call, so the one installed hub object goes on working after
  // a scene load has replaced the director.
  void LoadCitadel() override { GameManager::Get().LoadCitadel(); }
  void ResetCurHero() override { GameManager::Get().ResetCurHero(); }
  void IgnorePlayerDisconnect(const std::string& playerName) override { GameManager::Get().IgnorePlayerDisconnect(playerName); }
  void SendLeaveGameToOthers() override { GameManager::Get().SendLeaveGameToOthers(); }
  void WaitForPlayerLeaveRoom() override { GameManager::Get().WaitForPlayerLeaveRoom(); }
  void SpawnCurrentHero() override { GameManager::Get().SpawnCurrentHero(); }
  void SetCursor(bool arrow) override {
    GameManager& director = GameManager::Get();
    director.SetCursor(arrow ? director.cursorTextureArrow() : director.cursorTexture());
  }
  bool IsHeroPicked() const override {
    const player::HeroManager* manager = player::HeroManager::Get();
    return manager && manager->IsHeroPicked();
  }
};

}  // namespace

// The director is a room object: its owner is the master. The calls of any player check that
// the hero they name or stand for is the sender's.
void GameManager::BindMethods(engine::MethodTable& t) {
  using engine::Sender;
  t.Rpc("AddCurPlayerRPC", &GameManager::AddCurPlayerRPC, Sender::Anyone());
  t.Rpc("ChangeBattleStateRPC", &GameManager::ChangeBattleStateRPC, Sender::Owner());
  t.Rpc("SetPlayerInPauseRPC", &GameManager::SetPlayerInPauseRPC, Sender::Actor(0));
  // Both only note a name.
  t.Rpc("PlayerLeaveGameRPC", &GameManager::PlayerLeaveGameRPC, Sender::Anyone());
  t.Rpc("IgnorePlayerDisconnectRPC", &GameManager::IgnorePlayerDisconnectRPC, Sender::Anyone());
  t.Rpc("WinRPC", &GameManager::WinRPC, Sender::Owner());
  t.Rpc("GameOverRPC", &GameManager::GameOverRPC, Sender::Anyone());
  t.Rpc("StartLevelRPC", &GameManager::StartLevelRPC, Sender::Owner());
  t.Rpc("ReturnToCitadelRPC", &GameManager::ReturnToCitadelRPC, Sender::Owner());
  t.Rpc("StartPlayerTeleportEffectRPC", &GameManager::StartPlayerTeleportEffectRPC, Sender::Owner());
  t.Rpc("FinishResurectRPC", &GameManager::FinishResurectRPC, Sender::Anyone());
  t.Method("PlayerExitGameRPC", &GameManager::PlayerExitGameRPC);
  t.Rpc("GetPerkRPC", &GameManager::GetPerkRPC, Sender::Anyone());
}

GameManager& GameManager::Get() {
  if (GameManager* director = engine::Singleton<GameManager>::Get()) return *director;
  engine::Log::Warning("GameManager: the scene has no director; one is made");
  GameManager& made = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
  made.madeOnDemand_ = true;
  engine::Singleton<GameManager>::Remembered() = &made;
  return made;
}

engine::GameObject* GameManager::FindKeptHero() {
  // Searches by tag and ownership instead of using player_, because the director of a freshly
  // loaded scene has no player_ yet while the hero from the scene before is already there.
  for (engine::GameObject* hero : engine::GameObject::FindGameObjectsWithTag("Player")) {
    const auto* view = hero->GetComponent<realtime::NetworkView>();
    // The master's bot heroes are the room's objects, and its own too.
    if (view && view->isMine() && !view->isSceneView()) return hero;
  }
  return nullptr;
}

int GameManager::levelRuns() { return Statics().levelRuns; }
bool GameManager::isRejoin() { return Statics().isRejoin; }
void GameManager::SetRejoin(bool isRejoin) { Statics().isRejoin = isRejoin; }

void GameManager::Awake() {
  if (GameManager* standIn = engine::Singleton<GameManager>::Remembered().get(); standIn && standIn != this && standIn->madeOnDemand_) {
    for (const RegisteredHero& entry : standIn->allPlayers_) {
      if (entry.hero) allPlayers_.push_back(entry);
    }
    playerCount_ = standIn->playerCount_;
    engine::Destroy(standIn->gameObject());
  }
  // Heroes are kept across loads: one whose owner came into this scene first was announced to the
  // scene before, and is not announced again.
  for (engine::GameObject* hero : engine::GameObject::FindGameObjectsWithTag("Player")) {
    const auto* view = hero->GetComponent<realtime::NetworkView>();
    // A view id of 0 is what a hero has once the network has let go of it; DontDestroyHero waits
    // for the same value before destroying the object. Such a hero is not listed.
    if (view && view->viewID() != 0) TryAddPlayerToList(*hero);
  }
  engine::Singleton<GameManager>::Remembered() = this;
  // A flag left over from the scene before would make the next ordinary room join count as a
  // reconnect.
  SetRejoin(false);
  loadedPlayers_.reset();
  subs_.Add<core::NetworkPlayerDestroyedEvent>(this, &GameManager::OnNetworkPlayerDestroyed);
  subs_.Add<core::CutsceneEvent>(this, &GameManager::OnCatscene);
  subs_.Add<backend::OnReauthFailureEvent>(this, &GameManager::OnReathFailure);
  subs_.Add<backend::OnReauthSuccessEvent>(this, &GameManager::OnReauthSuccess);
  subs_.Add<core::OnRequestFinishedEvent>(this, &GameManager::OnServerRequest);
  // Heard on every client: whoever is master when a fight starts or ends relays it.
  subs_.Add<dungeon::FightStartEvent>(this, &GameManager::OnFightStart);
  subs_.Add<dungeon::FightEndEvent>(this, &GameManager::OnFightEnd);
  engine::Installed<net::HubDirector>::Install(engine::Singleton<SceneDirectorForHub>::Get());
  // The view is registered under kSceneViewId, the same number on each client, which is how an RPC
  // sent by one director finds its counterpart on another. ownView_ is set last; the senders test
  // it and skip the call while it is empty.
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view->set_synchronizePosition(false);
  ownView_ = view;
}

void GameManager::OnEnable() { engine::Localization::AddParameterProvider(*this); }
void GameManager::OnDisable() { engine::Localization::RemoveParameterProvider(*this); }

void GameManager::Start() {
  startLevelTime_ = core::TimeManager::GetUtcNow();
  if (madeOnDemand_) return;
  // No presence polling during a run.
  social::FriendsController::SetCanGetOnline(false);
  if (!citadelManager_) citadelManager_ = engine::FindObjectOfType<net::CitadelManager>();
  // Entering the hub: the kept hero when one is picked, else the hero choice.
  if (citadelManager_ && engine::SceneManager::Get().GetActiveScene().name == kCitadelScene) citadelManager_->UseCitadel();
  // At Start rather than Awake: the scene registers the level's templates after the director.
  PreparePools();
  const GameModeType mode = GameModeController::GetMode();
  // Before the tutorial is passed the chosen mode has no say here, just as PreparePools then takes
  // the tutorial pool whatever the mode is.
  if (backend::TutorialManager::IsPassed() && (mode == GameModeType::expedition || mode == GameModeType::trials)) {
    StartCoroutine(ShareSeedAndBuildChunkLevel());
  }
  // Runs beside the chunk build started above. The spawn does not wait for the seed but for an
  // object tagged SpawnPoint, so that object is what puts the two in order.
  StartCoroutine(WaitAndSpawnHero());
}

void GameManager::OnApplicationPause(bool paused) {
  // An app in the background can be ended by the platform without a further callback, so the
  // hero's play time is closed at the pause itself.
  if (!paused) return;
  if (heroes::HeroesController* roster = heroes::HeroesController::Get()) roster->SetEndPlayTime();
}

void GameManager::PreparePools() {
  // The tutorial state is asked before the mode. In time and survival modes the reference stays
  // empty and nothing is created here, yet WaitAndSpawnHero still holds the load screen until
  // PoolsManager reports that the pools are ready.
  const core::WorldsData& worlds = worldsData_ ? *worldsData_ : core::WorldsData::Get();
  engine::TemplateRef pool;
  if (!backend::TutorialManager::IsPassed()) {
    pool = worlds.tutorAndroidPool;
    // A saved run belongs to the modes after the tutorial, so nothing played in the tutorial level
    // is written to it.
    LevelProgressSave::StopSaving();
  } else {
    switch (GameModeController::GetMode()) {
      case GameModeType::adventure:
      case GameModeType::hard:
        pool = worlds.GetPool();
        break;
      case GameModeType::expedition:
      case GameModeType::gameEvents:
      case GameModeType::trials:
        pool = worlds.GetEmptyPool();
        break;
      case GameModeType::time:
      case GameModeType::survival:
        // Their mode controllers hold their pool sets; none is authored yet.
        break;
    }
  }
  if (pool) engine::Instantiate(*pool);
}

std::optional<std::int32_t> GameManager::ChunkSeed() {
  // Gives nothing both for an absent property and for one that is not a 32-bit int. The waiting
  // loop goes on in either case; only the wrong type is logged.
  const engine::Value* value =
      realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), engine::Value(std::string(kChunkSeedKey)));
  const auto* seed = value ? value->as<std::int32_t>() : nullptr;
  if (value && !seed) engine::Log::Error(std::string("GameManager: room property ") + kChunkSeedKey + " is not an int");
  return seed ? std::optional<std::int32_t>(*seed) : std::nullopt;
}

engine::Routine GameManager::ShareSeedAndBuildChunkLevel() {
  // Each client waits until a seed stands in the room properties and builds from that one number.
  // Mastership is asked again every frame, so if the master leaves before drawing, its successor
  // draws. A client that joins a room already holding a seed skips the loop.
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  bool requested = false;
  while (!ChunkSeed()) {
    // The master draws once; the expected empty value refuses a second master's draw.
    if (!requested && client.isMasterClient()) {
      // The property comes back only some frames after the request. Without this flag the master
      // would send another draw on each frame of the wait.
      requested = true;
      const engine::Value key{std::string(kChunkSeedKey)};
      client.SetRoomProperties({{key, engine::Value(std::int32_t{engine::Random::Range(1, 0x7FFFFFFF)})}}, {{key, engine::Value()}});
    }
    co_await engine::NextFrame{};
  }
  BuildChunkLevel(*ChunkSeed());
}

void GameManager::BuildChunkLevel(std::int32_t seed) {
  if (chunkLevelBuilt_) return;
  dungeon::DungeonGenerator* generator = engine::Singleton<dungeon::DungeonGenerator>::Get();
  if (!generator) {
    engine::Log::Error("GameManager: the scene has no chunk generator; no level is built");
    return;
  }
  // Set once a generator is found, so a call that came before the generator can be repeated, while
  // two calls after it cannot build the level twice.
  chunkLevelBuilt_ = true;
  const dungeon::DungeonChunks* chunks = nullptr;
  const dungeon::DungeonGeneratorData* data = nullptr;
  if (GameModeController::GetMode() == GameModeType::trials) {
    if (const modes::TrialsMapData* map = modes::TrialsModeController::GetCurrentMapConfig()) {
      chunks = modes::TrialsModeController::GetChunksData(map->mapNumber);
      data = &map->dungeonGeneratorData;
    }
  } else {
    chunks = modes::ExpeditionController::GetDungeonChunks();
    data = modes::ExpeditionController::GetCurrentDungeonData();
  }
  // In trials mode a missing map config leaves data null and the build ends here. Expedition takes
  // both pointers straight from its controller.
  if (!data) {
    engine::Log::Error("GameManager: no dungeon data for the chunk level; no level is built");
    return;
  }
  // The conversion wraps the same way on each client, so even a negative number in the room gives
  // them one generator seed: -1 becomes 4294967295.
  generator->Generate(chunks, *data, static_cast<std::uint32_t>(seed));
}

void GameManager::OnFightStart(dungeon::FightStatusEventArgs* const&) { RelayBattleState(true); }

void GameManager::OnFightEnd(dungeon::FightStatusEventArgs* const&) { RelayBattleState(false); }

void GameManager::RelayBattleState(bool inBattle) {
  // Each client hears the fight events, but the RPC goes to all of them. Letting only the master
  // send gives one message per start or end; in a room of four there would otherwise be four. A
  // view that has no id yet cannot be addressed, hence the test for 1 or more.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (ownView_ && ownView_->viewID() >= 1) ownView_->RPC<&GameManager::ChangeBattleStateRPC>(realtime::RpcTarget::All, inBattle);
}

void GameManager::SetCursor(const std::string& texture) {
  cursor_ = texture;
  // The hotspot follows from the texture: cursorTexture_ points with 16, 16, and another texture,
  // the arrow included, with its corner at 0, 0. It has to change together with cursor_, or clicks
  // would land beside the drawn tip.
  cursorHotspot_ = texture == cursorTexture_ ? engine::Vector2(16.0f, 16.0f) : engine::Vector2(0.0f);
}

std::optional<std::string> GameManager::GetParameterValue(std::string_view name) {
  if (name == "LEVEL") {
    const dungeon::LevelBuildDirector* build = engine::Singleton<dungeon::LevelBuildDirector>::Get();
    // Levels are counted from 0 inside and from 1 on screen: currLevel 2 is shown as 3, and
    // without a build director the text reads 1.
    return std::to_string((build ? build->currLevel() : 0) + 1);
  }
  // A missing hero, stone or portal name gives an empty string, which still counts as an answer.
  // Only a name this provider does not know gives nullopt.
  if (name == "PORTAL_NAME") {
    const engine::GameObject* hero = GetCurrentPlayer();
    const auto* stone = hero ? hero->GetComponent<player::PlayerPortalStone>() : nullptr;
    return stone && !stone->GetCurrentPortalName().empty() ? engine::Localization::Translate(stone->GetCurrentPortalName())
                                                          : std::string();
  }
  return std::nullopt;
}

GameManager::RegisteredHero* GameManager::Find(const engine::GameObject& hero) {
  for (RegisteredHero& entry : allPlayers_) {
    if (entry.hero.get() == &hero) return &entry;
  }
  return nullptr;
}

void GameManager::TryAddPlayerToList(engine::GameObject& hero) {
  if (!hero.CompareTag("Player")) return;
  // Entries of destroyed heroes are cleared out before the search, so the list does not grow from
  // scene to scene.
  std::erase_if(allPlayers_, [](const RegisteredHero& entry) { return !entry.hero; });
  realtime::NetworkView* view = hero.GetComponent<realtime::NetworkView>();
  // A hero already listed only has its view refreshed. That lets AddCurPlayerRPC arrive after
  // Awake has listed the same hero without raising playerCount_ twice.
  if (RegisteredHero* known = Find(hero)) {
    known->view = view;
    return;
  }
  allPlayers_.push_back({engine::Ref<engine::GameObject>(&hero), engine::Ref<realtime::NetworkView>(view)});
  ++playerCount_;
  // A remote hero's arrival means its client may have missed perks sent earlier, so the local
  // hero's perks go out again. Receivers that already hold a perk id skip it.
  if (view && !view->isMine()) SendOwnPerksToOthers();
}

void GameManager::RemoveHero(engine::GameObject& hero) {
  // The sizes before and after tell whether an entry was really erased. A second destroy event for
  // the same hero finds none and leaves the count alone.
  const auto before = allPlayers_.size();
  std::erase_if(allPlayers_, [&](const RegisteredHero& entry) { return entry.hero.get() == &hero; });
  if (allPlayers_.size() == before || !hero.CompareTag("Player")) return;
  playerCount_ = std::max(0, playerCount_ - 1);
  engine::Log::Info("playerCount: " + std::to_string(playerCount_));
}

int GameManager::GetCurrentPlayerLevel() const {
  // Level 1 is the answer until there is a local hero with an Experience component.
  const engine::GameObject* hero = player_.get();
  const player::Experience* experience = hero ? hero->GetComponent<player::Experience>() : nullptr;
  return experience ? experience->GetCurrentLevel() : 1;
}

void GameManager::OnNetworkPlayerDestroyed(core::NetworkPlayerDestroyedEventArgs* const& args) {
  if (args && args->player) RemoveHero(*args->player);
}

void GameManager::AddCurPlayerRPC(std::int32_t viewId) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewId);
  if (!view) {
    engine::Log::Error("Player with viewId: " + std::to_string(viewId) + " not found");
    return;
  }
  // The sender must control the view it names, so a player can announce only a hero of its own.
  if (!view->isSentByController()) {
    engine::Log::Error("AddCurPlayerRPC: view " + std::to_string(viewId) + " is no hero of player " +
                       std::to_string(SenderActor()) + "; ignored");
    return;
  }
  TryAddPlayerToList(view->gameObject());
  // Published even if the hero was listed before, so listeners hear one event per announcement and
  // not one per new hero.
  core::GlobalEventManager::Get().GetEvent<PlayerAppearEvent>().Publish(view);
}

std::vector<engine::GameObject*> GameManager::GetAllPlayersCloneList() const {
  std::vector<engine::GameObject*> list;
  FillAllPlayers(list);
  return list;
}

void GameManager::FillAllPlayers(std::vector<engine::GameObject*>& out) const {
  // Refills the caller's vector, which can thus be reused from frame to frame. Destroyed heroes
  // are left out, and the raw pointers own nothing, so they should not be kept past the moment of
  // use.
  out.clear();
  for (const RegisteredHero& entry : allPlayers_) {
    if (entry.hero) out.push_back(entry.hero.get());
  }
}

engine::GameObject* GameManager::GetNearestPlayerInDistance(float minDistance) const {
  // The distance is a lower bound: the result is the closest other hero farther away than
  // minDistance. With allies at 3 and 8 and a minDistance of 5, the one at 8 is returned. Null
  // comes back without a local hero, with fewer than two entries, or when the others are all too
  // near.
  if (allPlayers_.size() < 2 || !player_) return nullptr;
  float best = 2147483648.0f;
  engine::GameObject* found = nullptr;
  const engine::Vector3 from = player_->transform().position();
  for (const RegisteredHero& entry : allPlayers_) {
    if (!entry.hero || entry.hero.get() == player_.get()) continue;
    const float distance = glm::length(entry.hero->transform().position() - from);
    if (distance < best && distance > minDistance) {
      best = distance;
      found = entry.hero.get();
    }
  }
  return found;
}

void GameManager::ChangeBattleStateRPC(bool inBattle) {
  // The event goes out before the field changes, so while its listeners run, isInBattle_ still
  // holds the former state.
  core::GlobalEventManager::Get().GetEvent<core::ChangeBattleStateOtherPlayersEvent>().Publish(inBattle);
  isInBattle_ = inBattle;
}

engine::Routine GameManager::WaitAndSpawnHero() {
  // The steps depend on each other: the spawn point gives the hero its place, the hero is created
  // behind the load screen, and the screen opens only when the pools are ready.
  // OnLevelLoadingFinishedEvent comes last, when there is a hero to act on.
  co_await engine::WaitUntil{SpawnPointExists};
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Online, the hero is created in the room, so a connection alone is not enough; offline mode
  // needs neither. The rejoin flag is cleared before the kick so that a later join is not taken
  // for a return to this run.
  if (!client.offlineMode() && !(client.connected() && client.inRoom())) {
    SetRejoin(false);
    KickToLobby();
    co_return;
  }
  CreatePlayer();
  const bool tutorialPassed = backend::TutorialManager::IsPassed();
  // The three seconds pass behind the load screen with the hero already in the level. The tutorial
  // goes on without them.
  if (tutorialPassed) co_await engine::WaitForSeconds{3.0f};
  co_await engine::NextFrame{};
  co_await engine::WaitUntil{PoolsReady};
  if (SceneChanger* fader = engine::Singleton<SceneChanger>::Get()) fader->EndLoadScreen();
  // CreatePlayer asked for 1000 to cover the loading; from the opening of the screen the hero gets
  // 5. player_ is tested because the creation may have failed.
  if (player_) {
    if (auto* health = player_->GetComponent<player::PlayerHealth>()) health->SetImmortall(5.0f);
  }
  core::GlobalEventManager::Get().GetEvent<OnLevelLoadingFinishedEvent>().Publish();
}

engine::GameObject* GameManager::CreatePlayer(const std::string& templateName, const std::string& modelName,
                                              float health, float damage, const std::string& heroName,
                                              engine::Vector3 position) {
  // This scene's hero replaces the one kept from the scene before, on every client.
  if (engine::GameObject* kept = FindKeptHero()) {
    // Done before the new hero is created. Afterwards the search for a kept hero could return the
    // new one, which is this client's as well.
    if (auto* view = kept->GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
  }
  // Model name, health, damage and hero name travel as instantiation data in this order. Whatever
  // reads them on the clients goes by position, so a value added here belongs at the end.
  engine::GameObject* hero = realtime::RealtimeClient::Get().Instantiate(
      templateName, position, engine::Quaternion(1, 0, 0, 0),
      engine::ValueArray{engine::Value(modelName), engine::Value(health), engine::Value(damage), engine::Value(heroName)});
  player_ = engine::Ref<engine::GameObject>(hero);
  return hero;
}

void GameManager::WritePlayerProperties() {
  // Publishes the local player's data for the others to read. It uses currentHero_, so
  // TakeCurrentHero has to run first; without a local player nothing is written.
  const realtime::RoomPlayer* local = realtime::RealtimeClient::Get().localPlayer();
  if (!local) return;
  using net::PlayerProperty;
  using Props = net::PhotonPlayerExtensions;
  Props::Set<std::string>(*local, PlayerProperty::Name, backend::NetworkPrefs::GetString("PlayerName"));
  Props::Set<bool>(*local, PlayerProperty::isCombat, false);
  // StopGame set this to true at the end of the last run, and it would otherwise still hold for
  // the new one.
  Props::Set<bool>(*local, PlayerProperty::isEndGame, false);
  Props::Set<std::string>(*local, PlayerProperty::AccountID, backend::NetworkPrefs::accountID());
  Props::Set<std::uint8_t>(*local, PlayerProperty::perk1Level, currentHero_.perk1Level);
  Props::Set<std::uint8_t>(*local, PlayerProperty::perk2Level, currentHero_.perk2Level);
  Props::Set<std::string>(*local, PlayerProperty::skinName, currentHero_.skinName);
  const GameModeType mode = GameModeController::GetMode();
  // In other modes the coefficient properties are left as they stand in the room.
  if (!IsDungeonMode(mode)) return;
  const bool hard = mode == GameModeType::hard;
  const int first = static_cast<int>(hard ? PlayerProperty::HM_MobHpCoef : PlayerProperty::MobHpCoef);
  const CoefGetter* coefs = hard ? kHardModeCoefs : kAdventureCoefs;
  const int map = core::WorldsData::GetCurrentWorldNumber();
  // Property and table are walked with one index. In hard mode i = 3 writes the result of
  // GetHardModeEliteMobAddHpCoef under HM_MobHpCoef + 3.
  for (int i = 0; i < 8; ++i) Props::Set<float>(*local, static_cast<PlayerProperty>(first + i), coefs[i](map));
}

void GameManager::TakeCurrentHero() {
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  const player::HeroData* hero = roster ? roster->GetCurrentHeroData() : nullptr;
  // Without a hero in the roster currentHero_ keeps the values it had, and the spawn goes on with
  // those.
  if (!hero) {
    engine::Log::Error("CreateHero: the hero roster has no current hero; the hero starts without its stats");
    return;
  }
  currentHero_ = SpawnHeroData::From(*hero, roster->IsDefaultHero(*hero));
}

void GameManager::CreatePlayer() {
  engine::Log::Info("CreateHero");
  // Taken once at the top, because saving is switched on further down while the game timer at the
  // end must still know whether this run continues a save.
  const bool saveExists = LevelProgressSave::IsSaveExists();
  const bool tutorialPassed = backend::TutorialManager::IsPassed();
  const bool training = heroes::HeroesController::IsTrainingGame();
  // Has to come before the analytics, the player properties and the instantiation, which all read
  // currentHero_.
  TakeCurrentHero();
  const GameModeType mode = GameModeController::GetMode();
  // A run continued from a save is no new start: the kill counter stays, no start event is sent
  // and GameRunsCount does not rise. The tutorial and training games are left out of the counts as
  // well.
  if (!saveExists && tutorialPassed && !training) {
    engine::DeviceSettings::SetInt("MobsKilled", 0);
    const engine::Json data = {{"level_id", core::WorldsData::GetCurrentWorldNumber()},
                               {"mode_id", static_cast<int>(mode)},
                               {"hero_name", currentHero_.heroName},
                               {"hero_level", currentHero_.powerLevel}};
    backend::GameAnalytics::SendEvent("StartLevel", "start_level", data, true);
    const int runs = backend::NetworkPrefs::GetInt("GameRunsCount") + 1;
    backend::NetworkPrefs::SetInt("GameRunsCount", runs);
    backend::GameAnalytics::SendEvent("GameLaunchCount", "game_launch_count", runs, true);
  }
  if (mode == GameModeType::adventure && !training) {
    backend::NetworkPrefs::SetInt("AdventureModeRunsCount", backend::NetworkPrefs::GetInt("AdventureModeRunsCount") + 1);
    shop::ChestRewardGenerator::SetChestLevel(core::WorldsData::GetCurrentWorldNumber());
  }
  WritePlayerProperties();

  const engine::GameObject* spawnPoint = engine::GameObject::FindWithTag("SpawnPoint");
  const engine::Vector3 spawnPosition = spawnPoint ? spawnPoint->transform().position() : engine::Vector3(0.0f);
  // The hero is first created 2000 units under the spawn point and moved once it exists: a spawn
  // point at 10, 0, 5 gives 10, -2000, 5. A saved position, where one is loaded, takes the place
  // of this value.
  engine::Vector3 position = spawnPosition - engine::Vector3(0.0f, 2000.0f, 0.0f);
  // A chunk level is not the saved run's grid level: its heroes start at its entrance.
  const bool chunkLevel = mode == GameModeType::expedition || mode == GameModeType::trials;
  // The test for a chunk level comes first, so a position from a grid level is not even loaded
  // there.
  const bool hasSavedPosition = !chunkLevel && LevelProgressSave::LoadHeroPosition(position);
  const int savedHealth = LevelProgressSave::LoadHealth();

  // The default hero wears the model named in the device settings. Time and survival modes make an
  // exception and take the model from the hero's own data.
  const bool useSkinModel = !currentHero_.isDefaultHero || mode == GameModeType::time || mode == GameModeType::survival;
  const std::string model = useSkinModel ? currentHero_.modelName : engine::DeviceSettings::GetString("ModelName");
  float baseHealth = currentHero_.health;
  float damage = currentHero_.damage;
  // A party hero plays with the party's health and damage; the instantiation data carries them
  // to every client.
  if ((mode == GameModeType::adventure || mode == GameModeType::hard) && social::GroupController::isInGroup()) {
    // The party values replace the hero's own for both numbers. Damage is the product rounded up
    // to a whole number: a cast speed of 1.5 with 7 damage per second is 10.5 and becomes 11.
    baseHealth = static_cast<float>(social::GroupController::GetPlayerHealth());
    damage = std::ceil(social::GroupController::GetCastSpeed() * social::GroupController::GetPlayerDPS());
  }
  engine::GameObject* hero = CreatePlayer(heroDefinition_, model, baseHealth, damage, currentHero_.heroName, position);
  if (!hero) {
    engine::Log::Error("GameManager: the hero template " + heroDefinition_ + " could not be created");
    return;
  }
  // A saved position is used only after the tutorial. Otherwise the hero goes to the spawn point,
  // which is stored as the first position unless one was saved before or the level is built from
  // chunks.
  if (hasSavedPosition && tutorialPassed) {
    hero->transform().set_position(position);
  } else {
    if (!hasSavedPosition && !chunkLevel) LevelProgressSave::SaveHeroPosition(spawnPosition.x, spawnPosition.y, spawnPosition.z);
    hero->transform().set_position(spawnPosition);
  }
  const engine::Vector3 placed = hero->transform().position();
  engine::Log::Info("Hero position: " + std::to_string(placed.x) + ", " + std::to_string(placed.y) + ", " +
                    std::to_string(placed.z));

  // Setting baseValue alone is not enough; UpdateFullVal has to follow for the effective value to
  // take it in. maxHp gets no base value here and is only worked out again.
  if (auto* params = hero->GetComponent<player::PlayerParams>()) {
    params->critChance.baseValue = currentHero_.critChance;
    params->critChance.UpdateFullVal();
    params->resist.baseValue = currentHero_.defence;
    params->resist.UpdateFullVal();
    params->maxHp.UpdateFullVal();
  }
  if (auto* controller = hero->GetComponent<player::PlayerController>()) controller->set_enabled(true);
  if (hud::CameraController* camera = engine::Singleton<hud::CameraController>::Get()) camera->SetPlayer(hero);
  playerView_ = hero->GetComponent<realtime::NetworkView>();
  // An id of 0 stands for no local hero on the network: SendOwnPerksToOthers sends nothing while
  // it is 0.
  thisPlayerViewId_ = playerView_ ? playerView_->viewID() : 0;
  if (!training) {
    // The start perks are applied before the sending, which reads the names from the hero, and
    // after the view id above is known, which each message carries.
    perks::RunStartPerks::Apply(*hero, perkCounter_);
    SendOwnPerksToOthers();
    if (heroes::HeroesController* roster = heroes::HeroesController::Get()) roster->SetStartPlayTime();
  }

  auto* health = hero->GetComponent<player::PlayerHealth>();
  // savedHealth was read before the hero existed. Below zero nothing was stored, so the new hero's
  // health becomes the first saved value; a stored one is not overwritten here.
  if (savedHealth < 0 && health) health->SaveHealth();
  if (tutorialPassed && !training && mode == GameModeType::adventure) {
    // Switched on only now, with the hero in its final place, so the position under the level is
    // not saved as progress.
    LevelProgressSave::StartSaving();
    ++Statics().levelRuns;
  }
  // Covers the time behind the load screen. WaitAndSpawnHero sets a short period when the screen
  // opens.
  if (health) health->SetImmortall(1000.0f);
  // The true tells listeners that the hero was newly made; SetPlayer publishes the same event with
  // false for a kept one. The arguments live on the stack, so a listener must not keep the pointer
  // after its call.
  core::PlayerCreateEventArgs created(hero, true);
  core::GlobalEventManager::Get().GetEvent<core::PlayerCreateEvent>().Publish(&created);
  if (hud::CameraController* camera = engine::Singleton<hud::CameraController>::Get()) camera->SetPosition(hero->transform().position());
  // Collisions and the solid body come last, when the hero has left the point far below the level
  // and the camera is on it.
  if (auto* collisions = hero->GetComponent<player::PlayerColisions>()) collisions->set_enabled(true);
  SendActiveState(*hero, true);

  if (net::GameTimeTracker* tracker = engine::Singleton<net::GameTimeTracker>::Get()) {
    // The saved time survives only when an adventure or hard run is continued. Each other start
    // begins at zero, and the new start time is stored in both cases.
    if (!IsDungeonMode(mode) || !saveExists) tracker->ResetSavedTime();
    tracker->SaveStartLevelTime();
  }
}

void GameManager::SetPlayer(engine::GameObject& hero) {
  engine::Log::Info("Set player");
  // Makes an existing hero the local one. The three fields are set before the event goes out, so
  // its listeners can already ask the director for the hero. The calls after that refill this
  // scene's panels from what the hero has carried over.
  player_ = &hero;
  playerView_ = player_->GetComponent<realtime::NetworkView>();
  thisPlayerViewId_ = playerView_ ? playerView_->viewID() : 0;
  if (auto* health = player_->GetComponent<player::PlayerHealth>()) health->UpdateHealthUI();
  if (auto* skills = player_->GetComponent<skills::SkillController>()) skills->SetCurrentSkills();
  core::PlayerCreateEventArgs adopted(&hero, false);
  core::GlobalEventManager::Get().GetEvent<core::PlayerCreateEvent>().Publish(&adopted);
  if (items::InventoryController* inventory = items::InventoryController::Get()) inventory->LoadItems();
  if (hud::HeroStatsWindowController* stats = hud::HeroStatsWindowController::Get()) stats->LoadStatsSlots();
  if (auto* perks = player_->GetComponent<player::PlayerPerks>()) perks->UpdatePerksUI();
  if (auto* buffs = player_->GetComponent<effects::CurrentBuffs>()) buffs->UpdateBuffsUI();
  // Sent last and to all clients, this one included: TryAddPlayerToList then lists the hero on
  // each director. The id sent is the one read above, not that of a former hero.
  if (ownView_) ownView_->RPC<&GameManager::AddCurPlayerRPC>(realtime::RpcTarget::All, thisPlayerViewId_);
}

void GameManager::SaveStatsSlots() {
  if (hud::HeroStatsWindowController* stats = hud::HeroStatsWindowController::Get()) stats->SaveStatsSlots();
}

void GameManager::ResetGeneratedHeroesAndStartPerks() {
  items::SelectHeroController::ClearStoredOffer();
  backend::NetworkPrefs::SetInt("HeroesRerolls", -1);
}

void GameManager::SpawnCurrentHero() {
  engine::GameObject* hero = FindKeptHero();
  if (!hero) {
    engine::Log::Error("SpawnCurrentHero: the local hero is not there");
    return;
  }
  // The hero is adopted before it is moved, so player_ and the camera's target are right for the
  // steps below. The teleport end is played at the new position, and its event follows.
  SetPlayer(*hero);
  const engine::Vector3 point = PlayerTeleportController::GetTeleportPoint();
  hero->transform().set_position(point);
  if (hud::CameraController* camera = engine::Singleton<hud::CameraController>::Get()) camera->SetPosition(point);
  // ResetCurHero and WaitAndLoadLevel switch the collisions off. They come back on only after the
  // hero stands at the teleport point, so it touches nothing at its old place.
  if (auto* collisions = hero->GetComponent<player::PlayerColisions>()) collisions->set_enabled(true);
  if (PlayerTeleportController* teleports = engine::Singleton<PlayerTeleportController>::Get()) {
    // The call takes a mask, not a layer number, so the number is turned into one bit: layer 8
    // would give 256.
    teleports->EndPlayersPortalTeleport(hero->transform().position(), 1u << engine::PhysicsLayers::Player);
  }
  core::GlobalEventManager::Get().GetEvent<core::PlayerEndTeleportCitadelOrLevelEvent>().Publish();
  SendActiveState(*hero, true);
  if (engine::SceneManager::Get().GetActiveScene().name == kCitadelScene) StartCoroutine(SendReturnToCitadelEvent());
}

engine::Routine GameManager::SendReturnToCitadelEvent() {
  // Uses the same delay as the level and hub loads, counted from the hero's arrival in the hub.
  co_await engine::WaitForSeconds{teleportDelay_};
  core::GlobalEventManager::Get().GetEvent<core::ReturnToCitadelEvent>().Publish();
}

void GameManager::ResetCurHero() {
  engine::Log::Info("RESET PLAYER");
  core::GlobalEventManager::Get().GetEvent<core::PlayerLeftRoomEvent>().Publish();
  // List and count are emptied together, even without a local hero, so that they agree when heroes
  // are announced again.
  allPlayers_.clear();
  playerCount_ = 0;
  if (!player_) return;
  // Takes away what the run gave: orbitals, perks, buffs, parameters and gold. The object itself
  // is not destroyed, only let go of, so SpawnCurrentHero can find it later by tag and ownership.
  if (auto* orbitals = player_->GetComponent<effects::OrbitalsController>()) orbitals->ResetAll();
  if (auto* perks = player_->GetComponent<player::PlayerPerks>()) perks->RemoveAllPerks();
  if (auto* buffs = player_->GetComponent<effects::CurrentBuffs>()) buffs->RemoveAllBuffs();
  if (auto* params = player_->GetComponent<player::PlayerParams>()) params->ClearAllParams();
  if (auto* gold = player_->GetComponent<shop::GoldController>()) gold->set_goldval(0);
  // The camera is released only while it still follows this hero; one that already has another
  // target is left alone.
  if (hud::CameraController* camera = engine::Singleton<hud::CameraController>::Get(); camera && camera->player() == player_.get()) {
    camera->SetPlayer(nullptr);
  }
  if (auto* controller = player_->GetComponent<player::PlayerController>()) controller->set_enabled(false);
  if (auto* collisions = player_->GetComponent<player::PlayerColisions>()) collisions->set_enabled(false);
  // Must run before player_ is reset, as the hero could no longer be reached afterwards.
  SendActiveState(*player_, false);
  player_.reset();
  playerView_.reset();
  thisPlayerViewId_ = 0;
}

void GameManager::Win() {
  // EndRun answers false once the run is over, so a win is sent at most once by a director.
  if (!EndRun(true)) return;
  // Every client of a boss fight wins by itself; only the master's win is taken by the others.
  if (ownView_ && realtime::RealtimeClient::Get().isMasterClient()) {
    ownView_->RPC<&GameManager::WinRPC>(realtime::RpcTarget::Others);
  }
}

void GameManager::GameOver(bool isLeave) {
  // EndRun is called first in the condition, so the run ends here even for a player who leaves.
  // isLeave only holds back the message to the others.
  if (!EndRun(false) || isLeave) return;
  if (ownView_) ownView_->RPC<&GameManager::GameOverRPC>(realtime::RpcTarget::Others);
}

// Calls EndRun directly and not Win, so a win received from the master is not sent on.
void GameManager::WinRPC() { EndRun(true); }

// A run is lost by a player whose hero has fallen.
void GameManager::GameOverRPC() {
  // Judged by this client's copy of the sender's hero, so the hero's death has to be known here
  // before the message is handled.
  if (!HasHero(SenderActor(), true)) {
    engine::Log::Error("GameOverRPC from player " + std::to_string(SenderActor()) + ", whose hero has not fallen; ignored");
    return;
  }
  EndRun(false);
}

bool GameManager::EndRun(bool win) {
  // The one gate for ending a run. OnLeaveGame and LoadMainMenu raise the same flag, so a win or
  // defeat arriving after them is logged and dropped.
  if (isEndGame_) {
    engine::Log::Error(win ? "Second call win" : "Second call defeat");
    return false;
  }
  engine::Log::Info(win ? "Victory!" : "Defeat!");
  isWin_ = win;
  // Raised before the events below are published, so a listener that leads back here is turned
  // away and the statistics are added once.
  isEndGame_ = true;
  // The run's portals end with it: the next run starts at the map's first level.
  net::CitadelPortals::ResetPortals();
  if (!win) {
    core::GlobalEventManager::Get().GetEvent<core::GameDeffiteEveng>().Publish();
    if (settings::LevelMusicController* music = settings::LevelMusicController::Get()) music->StopLevelMusic();
  }
  // Before the end takes the heroes away.
  if (auto* statistics = engine::Singleton<progression::StatisticController>::Get()) statistics->AddPlayersStatistic(win);
  StopGame();
  if (hud::HUDManager* hud = hud::HUDManager::Get()) {
    hud->ShowEndWindow();
  } else {
    engine::Log::Error("No HUD to show the end window");
  }
  return true;
}

void GameManager::StopGame() {
  engine::Log::Info("Stop Game");
  // A pick is for one run: the next one is chosen in the hub again.
  if (player::HeroManager* manager = player::HeroManager::Get()) manager->ResetHeroPicked();
  if (heroes::HeroesController* roster = heroes::HeroesController::Get()) roster->SetEndPlayTime();
  // Written before the events, as the room property is how the other clients learn that this
  // player is done.
  if (const realtime::RoomPlayer* local = realtime::RealtimeClient::Get().localPlayer()) {
    net::PhotonPlayerExtensions::Set<bool>(*local, net::PlayerProperty::isEndGame, true);
  }
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<core::EndLevelEvent>().Publish();
  core::EndGameEventArgs ended;
  bus.GetEvent<core::EndGameEvent>().Publish(&ended);
  // EndGameEvent has just made DontDestroyHero begin removing the heroes, so an entry can be empty
  // by now. Those still standing lose their controller and skills and have the end passed to their
  // health.
  for (const RegisteredHero& entry : allPlayers_) {
    if (!entry.hero) continue;
    if (auto* controller = entry.hero->GetComponent<player::PlayerController>()) controller->set_enabled(false);
    if (auto* skills = entry.hero->GetComponent<skills::SkillController>()) skills->set_enabled(false);
    if (auto* health = entry.hero->GetComponent<player::PlayerHealth>()) health->SetEndGame();
  }
  if (heroes::HeroesControl* joystick = heroes::HeroesControl::Get()) joystick->Hide();
}

void GameManager::StartLevel(const std::string& levelName, bool isAdvanced) {
  // The final boss level name is the mark of a finished run: choosing it wins, and nothing is
  // loaded.
  if (levelName == kFinalBossLevelName) {
    Win();
    return;
  }
  engine::Log::Info("Star Level " + levelName);
  if (ownView_) ownView_->RPC<&GameManager::StartLevelRPC>(realtime::RpcTarget::All, levelName, isAdvanced);
}

void GameManager::StartLevelRPC(const std::string& levelName, bool isAdvanced) {
  // Runs on each client of the room, the sender included. The saved position and interactables
  // belong to the level being left and are cleared before the new one loads.
  net::CitadelManager::SetRunBegin(true);
  LevelProgressSave::ResetHeroPosition();
  LevelProgressSave::ResetLevelInteractables();
  // An advanced start leaves the current portal as it is; otherwise the portal follows from the
  // level's name.
  if (!isAdvanced) net::CitadelPortals::SetCurrentPortal(dungeon::DungeonScene::GetLevelIndex(levelName));
  if (PlayerTeleportController* teleports = engine::Singleton<PlayerTeleportController>::Get()) {
    // Saved before the effect starts and the hero is moved away, so it describes the place the
    // players left from.
    teleports->SaveTeleportPoint();
    teleports->StartPlayerPortalsTeleport();
  }
  // WaitAndLoadLevel opens the scene Generated whatever the level is. The choice itself crosses
  // the scene load in this setting.
  engine::DeviceSettings::SetString("LevelName", levelName);
  StartCoroutine(WaitAndLoadLevel());
}

engine::Routine GameManager::WaitAndLoadLevel() {
  // The delay leaves room for the teleport effect, SceneChangeEvent starts the fade, and the load
  // waits until the fade is over. Items and stats are saved before the load, while the objects
  // holding them are still there.
  co_await engine::WaitForSeconds{teleportDelay_};
  core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Publish();
  co_await engine::WaitWhile{SceneChanger::IsFading};
  if (items::InventoryController* inventory = items::InventoryController::Get()) inventory->SaveCurItems();
  SaveStatsSlots();
  if (player_) {
    // The hero is kept across the load, so it is parked 10000 units up with collisions off and
    // meets nothing of either scene in between.
    if (auto* collisions = player_->GetComponent<player::PlayerColisions>()) collisions->set_enabled(false);
    player_->transform().set_position(engine::Vector3(0.0f, 10000.0f, 0.0f));
  }
  realtime::RealtimeClient::Get().LoadLevel("Generated");
}

void GameManager::ReturnToCitadel(std::int32_t) {
  engine::Log::Info("LoadCitadel");
  // Several clients may call this for the same return. Only the master sends, so the RPC runs once
  // on each client.
  if (ownView_ && realtime::RealtimeClient::Get().isMasterClient()) {
    ownView_->RPC<&GameManager::ReturnToCitadelRPC>(realtime::RpcTarget::All);
  }
}

void GameManager::ReturnToCitadelRPC() {
  LevelProgressSave::ResetHeroPosition();
  LevelProgressSave::ResetLevelInteractables();
  if (items::InventoryController* inventory = items::InventoryController::Get()) inventory->SaveCurItems();
  SaveStatsSlots();
  // The finished level is read from the build director now, since that object belongs to the scene
  // about to be unloaded. Without a definition neither the portal list nor the achievement is
  // touched, but the return still goes on.
  const dungeon::LevelBuildDirector* build = engine::Singleton<dungeon::LevelBuildDirector>::Get();
  if (const core::LevelDefinition* level = build ? build->GetCurrentLevelDefinition() : nullptr) {
    net::CitadelPortals::SaveToPortalsDoneList(*level);
    backend::UpdateSteamAchievementsEventArgs finished(backend::Achievement::finishLevel, level->levelName);
    core::GlobalEventManager::Get().GetEvent<backend::UpdateSteamAchievementsEvent>().Publish(&finished);
  }
  StartCoroutine(WaitAndReturnToCitadel());
}

engine::Routine GameManager::WaitAndReturnToCitadel() {
  co_await engine::WaitForSeconds{teleportDelay_};
  core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Publish();
  co_await engine::WaitWhile{SceneChanger::IsFading};
  realtime::RealtimeClient::Get().LoadLevel(kCitadelScene);
}

void GameManager::StartPlayerTeleportEffect() {
  if (ownView_) ownView_->RPC<&GameManager::StartPlayerTeleportEffectRPC>(realtime::RpcTarget::All);
}

void GameManager::StartPlayerTeleportEffectRPC() {
  if (PlayerTeleportController* teleports = engine::Singleton<PlayerTeleportController>::Get()) {
    teleports->StartPlayerPortalsTeleport();
  }
}

void GameManager::GetPerkRPC(std::int32_t heroViewId, std::int32_t perkId, const std::string& perkName) {
  // The message goes to all clients, so the sender gets its own back. Its hero already has the
  // perk and must not take the effect again.
  if (heroViewId == thisPlayerViewId_) return;
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(heroViewId);
  auto* heroPerks = view ? view->gameObject().GetComponent<player::PlayerPerks>() : nullptr;
  // heroPerks is null whenever view is, so the first test keeps the second from reaching through a
  // null view.
  if (!heroPerks || !view->isSentByController()) {
    engine::Log::Error("GetPerkRPC: view " + std::to_string(heroViewId) + " is no hero with perks of player " +
                       std::to_string(SenderActor()) + "; ignored");
    return;
  }
  // Perks are sent again whenever a remote hero appears. The ids recorded by SetPerkName at the
  // end of this method let such a repeat pass without a second Impact.
  if (heroPerks->perksNames().contains(perkId)) return;
  // A talent's perk is one of the start perks too, found by the same name.
  const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find(perkName);
  if (!perk) {
    engine::Log::Error("GetPerkRPC: no start perk " + perkName + "; ignored");
    return;
  }
  perk->Impact(view->gameObject());
  heroPerks->SetPerkName(perkId, perkName);
}

void GameManager::SendPerkToOtherPlayers(std::int32_t heroViewId, std::int32_t perkId, const std::string& perkName) {
  if (ownView_) ownView_->RPC<&GameManager::GetPerkRPC>(realtime::RpcTarget::All, heroViewId, perkId, perkName);
}

void GameManager::SendOwnPerksToOthers() {
  const auto* heroPerks = player_ ? player_->GetComponent<player::PlayerPerks>() : nullptr;
  if (!heroPerks || thisPlayerViewId_ == 0) return;
  // One message per perk. This client's own copies stop at the first line of GetPerkRPC, so
  // perksNames is not changed while it is being walked.
  for (const auto& [perkId, perkName] : heroPerks->perksNames()) SendPerkToOtherPlayers(thisPlayerViewId_, perkId, perkName);
}

void GameManager::FinishResurectRPC(std::int32_t heroViewId) {
  // Each client may receive the request, but only the master finishes the revival, so it happens
  // once.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  realtime::NetworkView* hero = realtime::RealtimeClient::Get().FindView(heroViewId);
  auto* spot = hero ? hero->gameObject().GetComponentInChildren<PlayerResurectController>() : nullptr;
  if (!spot) {
    engine::Log::Error("FinishResurectRPC: view " + std::to_string(heroViewId) + " is no hero with a revive spot; ignored");
    return;
  }
  // The rescuer is an ally on its feet, never the fallen hero's own player.
  if (hero->controllerActorNr() == SenderActor() || !HasHero(SenderActor(), false)) {
    engine::Log::Error("FinishResurectRPC from player " + std::to_string(SenderActor()) + ", who has no standing hero to revive " +
                       std::to_string(heroViewId) + " with; ignored");
    return;
  }
  spot->FinishInteract();
}

void GameManager::UpdateLevelProgress() {
  const engine::ValueDict& room = realtime::RealtimeClient::Get().roomProperties();
  const engine::Value* key = realtime::Properties::Find(room, "levelProgressKey");
  const engine::Value* index = realtime::Properties::Find(room, "levelIndex");
  const std::string* keyName = key ? key->as<std::string>() : nullptr;
  const std::int32_t* levelIndex = index ? index->as<std::int32_t>() : nullptr;
  // Both properties are needed and must have the expected types; with one of them missing,
  // progress stays as it is.
  if (!keyName || !levelIndex) return;
  // Any member writes these: only a branch's progress key is raised, past a level of the branch.
  static const std::regex kBranchKey("Branch_[0-9]{1,3}_?open_level_index");
  // The whole name has to match: Branch_12_open_level_index passes, also without its second
  // underscore, while a four-digit branch does not. Without the test a room property could raise
  // some other device setting.
  if (!std::regex_match(*keyName, kBranchKey)) {
    engine::Log::Error("levelProgressKey '" + *keyName + "' is no branch progress; nothing raised");
    return;
  }
  std::int32_t level = *levelIndex;
  if (level < 1) {
    engine::Log::Error("levelIndex " + std::to_string(level) + " is out of range; the branch's first level is taken");
    level = 1;
  }
  const int stored = engine::DeviceSettings::GetInt(*keyName);
  // Progress moves by one step, and only when the finished level has reached the stored value.
  // With 4 stored, level 4 gives 5 and level 6 gives 5 too, while level 3 leaves it at 4.
  if (level >= stored) engine::DeviceSettings::SetInt(*keyName, stored + 1);
}

void GameManager::LoadCitadel() {
  // The hub and the delayed load after leaving can both ask for this. The flag keeps the second
  // call from starting another fade and another load.
  if (isLoadingCitadel_) return;
  isLoadingCitadel_ = true;
  if (items::InventoryController* inventory = items::InventoryController::Get()) inventory->SaveCurItems();
  core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Publish();
  StartCoroutine(LoadingCitadel());
}

engine::Routine GameManager::LoadingCitadel() {
  // Someone who has just left a run is between rooms, so the load holds until the own room has
  // been entered. Only then is the fade waited for.
  co_await engine::WaitUntil{[] { return realtime::RealtimeClient::Get().inRoom(); }};
  co_await engine::NextFrame{};
  co_await engine::WaitWhile{SceneChanger::IsFading};
  realtime::RealtimeClient::Get().LoadLevel(kCitadelScene);
}

void GameManager::SendLeaveGameToOthers() {
  if (ownView_) {
    ownView_->RPC<&GameManager::PlayerLeaveGameRPC>(realtime::RpcTarget::Others, backend::NetworkPrefs::GetString("PlayerName"));
  }
}

bool GameManager::OnLeaveGame() {
  if (isEndGame_) {
    engine::Log::Warning("GameManager: the run has already ended; it is not left again");
    return false;
  }
  // The flag also tells OnDisconnectedFromPhoton that this departure is no lost connection, and it
  // stops a win or defeat that arrives during the delay.
  isEndGame_ = true;
  SendLeaveGameToOthers();
  // The two coroutines are timed against each other. The run's room is left after 1.0 seconds and
  // the citadel load starts at 1.1. As LoadingCitadel waits for inRoom, starting after the leave
  // makes it wait for the own room, which is sought from 1.5 on.
  StartCoroutine(LeaveRoomWithDelayAndEnterOwnRoom());
  // Loaded once the own room is entered: a master loading in the run's room would take the party along.
  StartCoroutine(LoadCitadelWithDelay(1.1f));
  return true;
}

engine::Routine GameManager::LoadCitadelWithDelay(float delay) {
  co_await engine::WaitForSeconds{delay};
  LoadCitadel();
}

engine::Routine GameManager::LeaveRoomWithDelayAndEnterOwnRoom() {
  // The second gives the farewell message time to go out before the room is left.
  co_await engine::WaitForSeconds{1.0f};
  // The slot is kept for a later return.
  realtime::RealtimeClient::Get().LeaveRoom(true);
  co_await engine::WaitForSeconds{0.5f};
  co_await WaitAndEnterOwnRoom();
}

engine::Routine GameManager::WaitAndEnterOwnRoom() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // After the half-second pause the room has normally been left; this covers a client still inside
  // one. The lobby is awaited next, because insideLobby cannot become true within a room.
  if (client.inRoom()) client.LeaveRoom();
  co_await engine::WaitUntil{[] { return realtime::RealtimeClient::Get().insideLobby(); }};
  co_await engine::NextFrame{};
  net::CitadelManager::CreatePhotonRoom();
}

void GameManager::PlayerLeaveGameRPC(const std::string&) { engine::Log::Info("PlayerLeaveGameRPC"); }

void GameManager::ExitGame() {
  if (isExiting_) return;
  engine::Log::Info("Exit game");
  // Blocks a second quit and makes OnDisconnectedFromPhoton ignore the disconnect that quitting
  // brings.
  isExiting_ = true;
  SendLeaveGameToOthers();
  StartCoroutine(WaitAndQuit());
}

engine::Routine GameManager::WaitAndQuit() {
  // Lets the message from ExitGame reach the others before the room is left.
  co_await engine::WaitForSeconds{1.0f};
  // Left before quitting, so the others see the player go at once rather than after a timeout.
  PlayerExitGameRPC();
  engine::Application::Quit();
}

void GameManager::PlayerExitGameRPC() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.inRoom()) client.LeaveRoom();
}

void GameManager::GoToCitadel() { StartCoroutine(WaitAndGoToCitadel()); }

// In a room the client is never inside the lobby: either one will do.
engine::Routine GameManager::WaitAndGoToCitadel() {
  co_await engine::WaitUntil{[] {
    const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    return client.insideLobby() || client.inRoom();
  }};
  co_await WaitAndLoadCitadel();
}

engine::Routine GameManager::WaitAndLoadCitadel() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  auto& sceneChange = core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>();
  // Inside a room, fade and load are enough. From the lobby a room is requested first, so that
  // joining it and the fade pass at the same time.
  if (client.inRoom()) {
    sceneChange.Publish();
    co_await engine::WaitWhile{SceneChanger::IsFading};
    client.LoadLevel(kCitadelScene);
    co_return;
  }
  engine::Log::Info("WaitAndLoadCitadel own room");
  net::CitadelManager::CreatePhotonRoom();
  sceneChange.Publish();
  co_await engine::WaitWhile{SceneChanger::IsFading};
  const double start = engine::Time::time();
  while (!realtime::RealtimeClient::Get().inRoom()) {
    // After ten seconds the wait does not give up. It slows from a check every frame to one a
    // second and warns each time, so a late join still leads to the citadel.
    if (engine::Time::time() - start > 10.0) {
      engine::Log::Warning("WaitAndLoadCitadel: still not in a room");
      co_await engine::WaitForSeconds{1.0f};
    } else {
      co_await engine::NextFrame{};
    }
  }
  realtime::RealtimeClient::Get().LoadLevel(kCitadelScene);
}

void GameManager::GameOverOnDeisconnectPlayer() {
  const player::HeroManager* manager = player::HeroManager::Get();
  // EndRun is used and not GameOver, so the defeat stays on this client. Without a picked hero
  // there is no run to lose, but the room is left either way. The pick is asked first because
  // StopGame clears it.
  if (manager && manager->IsHeroPicked()) EndRun(false);
  StartCoroutine(LeaveRoomWithDelayAndEnterOwnRoom());
}

void GameManager::IgnorePlayerDisconnect(const std::string& playerName) {
  if (ownView_) ownView_->RPC<&GameManager::IgnorePlayerDisconnectRPC>(realtime::RpcTarget::All, playerName);
}

void GameManager::IgnorePlayerDisconnectRPC(const std::string& playerName) {
  // The message also reaches the player it names, whose own client skips it by comparing names.
  if (backend::NetworkPrefs::GetString("PlayerName") != playerName) ignorePlayerName_ = playerName;
}

void GameManager::WaitForPlayerLeaveRoom() {
  // Opens a window of three seconds. The coroutine closes it whether or not a player has left by
  // then.
  isPlayerChangesRoom_ = true;
  StartCoroutine(ClearPlayerChangesRoom());
}

engine::Routine GameManager::ClearPlayerChangesRoom() {
  co_await engine::WaitForSeconds{3.0f};
  isPlayerChangesRoom_ = false;
}

void GameManager::LoadMainMenu() {
  // Raised before the room is left, so the leaving starts no reconnect. The menu is loaded through
  // the local SceneManager and without waiting for the fade.
  isEndGame_ = true;
  core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Publish();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.inRoom()) client.LeaveRoom();
  engine::SceneManager::Get().LoadScene("MainMenu");
}

void GameManager::KickToLobby() {
  engine::Log::Info("Kick to lobby");
  core::GlobalEventManager::Get().GetEvent<OnKickedFromRun>().Publish();
  // Set before the fade and the disconnect that may follow, so OnDisconnectedFromPhoton already
  // sees the kick when it is called.
  kickedToLobby_ = true;
  // Neither watchdog may start a second kick.
  for (engine::Coroutine* watchdog : {&waitServerAuth_, &waitForOurServerRequest_}) {
    if (*watchdog) StopCoroutine(*watchdog);
    *watchdog = {};
  }
  StartCoroutine(GoToLobbyWithDelay());
}

engine::Routine GameManager::GoToLobbyWithDelay() {
  core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Publish();
  co_await engine::WaitWhile{SceneChanger::IsFading};
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // After the tutorial the player goes to the menu with the connection kept. Before it there is no
  // menu to return to: the client disconnects and starts over from the loading scene.
  if (backend::TutorialManager::IsPassed()) {
    client.LoadLevel("MainMenu");
    co_return;
  }
  // LoadingLoadingScene waits for the state Disconnected, so the disconnect has to be asked for
  // first.
  client.Disconnect();
  co_await LoadingLoadingScene();
}

engine::Routine GameManager::LoadingLoadingScene() {
  // Wipes what the broken-off tutorial left behind, namely the collected tokens, the level
  // progress and the model name, so the next start begins afresh.
  if (shop::Tokens::GetSimpleTokensGetted() > 0) shop::Tokens::SaveSimpleTokensGetted(0);
  LevelProgressSave::Reset();
  if (engine::DeviceSettings::HasKey("ModelName")) engine::DeviceSettings::DeleteKey("ModelName");
  co_await engine::WaitUntil{[] {
    return realtime::RealtimeClient::Get().connectionState() == realtime::ConnectionState::Disconnected;
  }};
  if (SceneChanger* fader = engine::Singleton<SceneChanger>::Get()) fader->FadeIn(0.5f);
  co_await engine::WaitWhile{SceneChanger::IsFading};
  co_await engine::WaitForSeconds{1.0f};
  realtime::RealtimeClient::Get().LoadLevel("LoadingScene");
  if (SceneChanger* fader = engine::Singleton<SceneChanger>::Get()) fader->UnfadeScreen();
}

void GameManager::OnReathFailure() {
  // A handle that is set means a watch is already running, so repeated failures do not begin the
  // five seconds again.
  if (!waitServerAuth_) waitServerAuth_ = StartCoroutine(WaitServerAuth());
}

// The handle is let go, so a later failure is watched again.
void GameManager::OnReauthSuccess() {
  if (!waitServerAuth_) return;
  StopCoroutine(waitServerAuth_);
  waitServerAuth_ = {};
}

engine::Routine GameManager::WaitServerAuth() {
  co_await engine::WaitForSeconds{5.0f};
  // Cleared before KickToLobby, which stops the watchdogs whose handles are set. Otherwise this
  // coroutine would be asked to stop itself in the middle of its own call.
  waitServerAuth_ = {};
  backend::ServerDownPanel::SetAuthError();
  KickToLobby();
}

void GameManager::OnServerRequest(core::OnRequestFinishedEventArgs* const& args) {
  if (!args) return;
  // Holds the latest result for WaitForRequest to read. isRun_ marks an unbroken row of failures:
  // the first one starts the watch, later ones change nothing, and a success ends the row.
  isRequestError_ = args->isRequestError;
  if (!isRequestError_) {
    isRun_ = false;
    return;
  }
  if (isRun_) return;
  isRun_ = true;
  // A success followed quickly by a new failure can find the old watch still in its two-second
  // sleep. It is stopped so that the ten seconds count from the new failure.
  if (waitForOurServerRequest_) StopCoroutine(waitForOurServerRequest_);
  waitForOurServerRequest_ = StartCoroutine(WaitForRequest());
}

engine::Routine GameManager::WaitForRequest() {
  const double start = engine::Time::time();
  // The result is looked at every two seconds, at about 2, 4, 6, 8 and 10. One success seen there
  // ends the watch; if all five show an error, the player is kicked after some ten seconds.
  while (engine::Time::time() - start < 10.0) {
    engine::Log::Error("Reqest to our server error");
    co_await engine::WaitForSeconds{2.0f};
    if (!isRequestError_) {
      waitForOurServerRequest_ = {};
      co_return;
    }
  }
  // Let go before the kick for the same reason as in WaitServerAuth: KickToLobby would otherwise
  // stop the coroutine that is calling it.
  waitForOurServerRequest_ = {};
  KickToLobby();
}

void GameManager::SetPlayerInPause(bool paused) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (ownView_) ownView_->RPC<&GameManager::SetPlayerInPauseRPC>(realtime::RpcTarget::All, client.localActorNumber(), paused);
  // A paused app may not run again before the next regular send, so the message is pushed out at
  // once. On resuming the normal sending will do.
  if (paused) client.SendOutgoingCommands();
}

void GameManager::SetPlayerInPauseRPC(std::int32_t actorNumber, bool paused) {
  const realtime::RoomPlayer* roomPlayer = realtime::RealtimeClient::Get().FindPlayer(actorNumber);
  // The player may have left the room before the message is handled; then there is nobody to mark.
  if (!roomPlayer) return;
  if (net::MasterChanger* changer = engine::Singleton<net::MasterChanger>::Get()) changer->SetPlayerInPause(*roomPlayer, paused);
}

void GameManager::OnDisconnectedFromPhoton() {
  // The kick's own disconnect is no connection loss.
  if (isEndGame_ || kickedToLobby_ || isExiting_ || reconnecting_) return;
  engine::Log::Info("Disconnect");
  // Must be set before the room is entered again, as OnJoinedRoom tells a return from an ordinary
  // join by this flag alone.
  SetRejoin(true);
  reconnecting_ = StartCoroutine(Reconnecting());
  AddToDeviceCounter("Disconnects");
  backend::GameAnalytics::SendEvent("Disconnect", "disconnect",
                                    DisconnectReport(core::TimeManager::GetUtcNow() - startLevelTime_), true);
}

engine::Json GameManager::DisconnectReport(const engine::TimeSpan& sinceStart) {
  char time[32];
  // Each part is padded to two digits: 3725 seconds read as 01:02:05.
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", sinceStart.Hours(), sinceStart.Minutes(), sinceStart.Seconds());
  return {{"avg_ping", std::to_string(hud::BadConnectionPanel::GetAVGPing())},
          {"avg_10_sec_ping", std::to_string(hud::BadConnectionPanel::GetLast10SecondsAVGPing())},
          {"resends", std::to_string(hud::BadConnectionPanel::GetTotalResends())},
          {"avg_10_sec_resends", std::to_string(hud::BadConnectionPanel::GetLast10SecondsAVGResends())},
          {"disconnect_time", time}};
}

engine::Routine GameManager::Reconnecting() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The loop does not watch for success itself. OnJoinedRoom stops this coroutine, so reaching the
  // end means that fourteen tries, about as many seconds, have failed.
  for (int attempt = 0; attempt < kReconnectAttempts; ++attempt) {
    if (!client.inRoom()) {
      // The room is rejoined once the service is reached again.
      if (client.connectionState() == realtime::ConnectionState::Disconnected) {
        client.ConnectUsingSettings(client.settings());
      } else if (client.connected() && !client.lastRoomName().empty()) {
        client.ReJoinRoom(client.lastRoomName());
      }
    }
    co_await engine::WaitForSeconds{1.0f};
  }
  reconnecting_ = {};
  // Cleared so that a room joined later from the menu does not count as a return to the lost run.
  SetRejoin(false);
  // The menu tells the player once it has faded in.
  ui::PhotonConnectionProblemPanel::SetAsDisconnectedFromPhoton();
  KickToLobby();
}

void GameManager::OnJoinedRoom() {
  playerInLobby_ = false;
  // An ordinary join ends here. What follows stops the reconnect loop before its last step can
  // send a player who is back to the menu.
  if (!isRejoin()) return;
  engine::Log::Info("Rejoin");
  StartCoroutine(WaitAndSendRejoinEvent());
  if (reconnecting_) StopCoroutine(reconnecting_);
  reconnecting_ = {};
  // Only one clock wait runs at a time, even if the connection drops and returns twice in a row.
  if (fetchingTime_) StopCoroutine(fetchingTime_);
  fetchingTime_ = StartCoroutine(FetchingTime());
  AddToDeviceCounter("Reconnects");
}

engine::Routine GameManager::FetchingTime() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // the client sets its clock from the server's replies on its own; 0 means none came yet
  for (;;) {
    const double networkTime = client.time();
    engine::Log::Info("Network time: " + std::to_string(networkTime));
    if (networkTime != 0.0) break;
    co_await engine::WaitForSeconds{1.0f};
  }
  fetchingTime_ = {};
}

engine::Routine GameManager::WaitAndSendRejoinEvent() {
  co_await engine::WaitForSeconds{1.0f};
  // The active mobs are asked for before the event goes out, and the flag is cleared after it, so
  // listeners of OnRejoinEvent still see isRejoin() as true.
  mobs::RoomMobsManager::Get().AskForActiveMobs();
  core::GlobalEventManager::Get().GetEvent<OnRejoinEvent>().Publish();
  SetRejoin(false);
}

void GameManager::OnLeftRoom() { engine::Log::Info("OnLeftRoom in gamemanager"); }

}  // namespace run
