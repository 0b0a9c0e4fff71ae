/*
 * Takes a level from its seed to a playable state on each client. The master draws the seed, and
 * the others get it from the synchronised stream or with the next-level call. RebuildLevel then
 * clears the old level, waits until the seed is confirmed, builds the dungeon, seats the hero and
 * starts reporting to the master, which opens the start room once the players in the room have
 * reported. The fields levelSeed_, seedFrom_ and takenSeed_ hold the current seed, the actor it
 * came from and the seed last used for a build; together they carry a load through a change of
 * master.
 */
#include "src/dungeon/build/LevelBuildDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/DungeonRandom.h"
#include "engine/grid/FreeSpaceDecorator.h"
#include "engine/grid/GridDungeonConfig.h"
#include "engine/grid/ThemeOverrideVolume.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/SceneLight.h"
#include "realtime/NetworkStream.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/LevelMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/StartNextLevelEvent.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/build/VolumesPlacer.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "engine/input/InputActions.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "src/hud/CameraController.h"
#include "src/hud/HUDManager.h"
#include "src/hud/StartLvlTooltipController.h"
#include "src/player/hero/NetworkPlayer.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/net/rooms/Difficult.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/PlayerTeleportController.h"
#include "src/run/SceneChanger.h"

namespace dungeon {

namespace {
bool DirectorIsMaster() { return realtime::RealtimeClient::Get().isMasterClient(); }
double NetworkTime() { return realtime::RealtimeClient::Get().time(); }

engine::GameObject* StartLevelTooltip() {
  const hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get();
  hud::StartLvlTooltipController* tooltip = hud ? hud->startLvlTooltipController().get() : nullptr;
  return tooltip ? &tooltip->gameObject() : nullptr;
}

// A scene may lack some of the special rooms: a missing volume, or one without the override
// component, is passed over.
void SetOverrideTheme(engine::GameObject* volume, const std::string& theme) {
  auto* override = volume ? volume->GetComponent<engine::grid::ThemeOverrideVolume>() : nullptr;
  if (override) override->set_overrideTheme(engine::TemplateRegistry::Get().Find(theme));
}
}  // namespace

// LevelSeedGotRPC is bound to any sender, so it looks the sender up in the room itself.
void LevelBuildDirector::BindMethods(engine::MethodTable& t) {
  t.Rpc("LevelSeedGotRPC", &LevelBuildDirector::LevelSeedGotRPC, engine::Sender::Anyone());
  t.Rpc("SendLoadedStateRPC", &LevelBuildDirector::SendLoadedStateRPC, engine::Sender::Actor(0));
  t.Rpc("GetOkFromMasterRPC", &LevelBuildDirector::GetOkFromMasterRPC, engine::Sender::Owner());
  t.Rpc("StartNextLvlRPC", &LevelBuildDirector::StartNextLvlRPC, engine::Sender::Owner());
  t.Rpc("StartLevelsLoopRPC", &LevelBuildDirector::StartLevelsLoopRPC, engine::Sender::Owner());
}

// The drawer is recorded as the seed's source, and RebuildLevel compares that source with the
// current master, so the callers draw only as master.
void LevelBuildDirector::DrawSeed() {
  levelSeed_ = SeedFromDraw(engine::Random::value());
  seedFrom_ = realtime::RealtimeClient::Get().localActorNumber();
}

// Maps a draw between 0 and 1 to a seed from 1 to 2147483647; 0.5 gives 1073741824. Zero is kept
// out because it stands for "no seed yet" in the rest of the class, so a draw of 0 becomes 1.
std::int32_t LevelBuildDirector::SeedFromDraw(float u) {
  const float scaled = u * 2147483648.0f;
  // A draw of 1 scales to 2147483648, which doesn't fit the integer, so it is capped before the
  // cast. As a float the compared literal is itself rounded to 2147483648, so smaller draws pass
  // unchanged.
  const std::int32_t seed = scaled >= 2147483647.0f ? 2147483647 : static_cast<std::int32_t>(std::floor(scaled));
  return std::max<std::int32_t>(seed, 1);
}

void LevelBuildDirector::Start() {
  // A hub portal's level is the one its scene builds; the run's first level is the map's first.
  const std::optional<int> portal = net::CitadelPortals::GetCurrentPortalLevel();
  // A portal number outside the level list is ignored and currLevel_ keeps its value.
  if (portal && *portal >= 0 && *portal < LevelCount()) currLevel_ = *portal;
  CreateNewLevel();
}

// The light is set through a static call and isn't owned by this object, so the default has to be
// put back when the level goes.
void LevelBuildDirector::OnDestroy() { engine::SceneLight::Set({}); }

void LevelBuildDirector::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) {
  if (stream.isWriting()) {
    stream.SendNext(levelSeed_);
    stream.SendNext(startRoomOpenedSeed_);
    return;
  }
  // Both values are taken off the stream in the order they were sent, before either is judged, so
  // a rejected seed doesn't leave the second one unread.
  const engine::Value value = stream.ReceiveNext();
  const engine::Value opened = stream.ReceiveNext();
  const std::int32_t* seed = value.as<std::int32_t>();
  const std::int32_t* openedSeed = opened.as<std::int32_t>();
  if (!seed || *seed < 0 || !openedSeed) {
    engine::Log::Error("LevelBuildDirector: the synchronised seed is not a non-negative integer; ignored");
    return;
  }
  startRoomOpenedSeed_ = *openedSeed;
  // The sender has no seed yet; its zero must not wipe out the one held here.
  if (*seed == 0) return;
  const bool fromMaster = info.senderActor == realtime::RealtimeClient::Get().masterActorNumber();
  // The seed held here needs no new build, but hearing it from the current master confirms it,
  // which ends the wait in RebuildLevel after a change of master.
  if (*seed == levelSeed_) {
    if (fromMaster) seedFrom_ = info.senderActor;
    return;
  }
  // A master that took over before this client's seed reached it drew its own: the seed follows it
  // until this client's build takes one. Later seeds come with the next-level call, and a state
  // sent before it may arrive after it: the last build's seed is never taken again.
  if (levelSeed_ != 0 && (!fromMaster || levelSeed_ == takenSeed_ || *seed == takenSeed_)) return;
  if (levelSeed_ != 0) engine::Log::Info("The new master's level seed " + std::to_string(*seed) + " replaces " + std::to_string(levelSeed_));
  levelSeed_ = *seed;
  seedFrom_ = info.senderActor;
  // The master's build waits for this answer from each active player.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&LevelBuildDirector::LevelSeedGotRPC>(realtime::RpcTarget::MasterClient);
}

void LevelBuildDirector::CreateNewLevel() {
  RoomPlacer::ResetRoomComplided();
  // A seed that is already held, for instance from the stream, is kept, because other clients may
  // be using it.
  if (DirectorIsMaster() && levelSeed_ == 0) DrawSeed();
  FindOpenRooms();
  StartCoroutine(RebuildLevel());
}

// Null without a level map or when currLevel_ is out of range. That includes the -1 between
// StartLevelsLoopRPC and the next level, so callers have to check.
const core::LevelDefinition* LevelBuildDirector::GetCurrentLevelDefinition() const {
  if (!levelMap_ || currLevel_ < 0 || currLevel_ >= static_cast<int>(levelMap_->levelDefinitions.size())) return nullptr;
  return &levelMap_->levelDefinitions[static_cast<std::size_t>(currLevel_)];
}

int LevelBuildDirector::CurrentBossNumber() const { return levelMap_ ? levelMap_->BossNumber(currLevel_) : 0; }

int LevelBuildDirector::LevelCount() const {
  return levelMap_ ? static_cast<int>(levelMap_->levelDefinitions.size()) : 0;
}

// With five levels, index 3 gives 3 in the first pass. In loop 1 each level gives 6 and in loop 2
// each gives 7, since the index no longer counts.
int LevelBuildDirector::GetCurLevelWithLoop() const { return loopNum_ == 0 ? currLevel_ : LevelCount() + loopNum_; }

void LevelBuildDirector::StartNextLvl(std::int32_t) {
  engine::Log::Info("StartNextLvl");
  if (!DirectorIsMaster()) return;
  // Drawn before the call so that the seed travels with it and the clients start the next build
  // from the same number.
  DrawSeed();
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&LevelBuildDirector::StartNextLvlRPC>(realtime::RpcTarget::All, levelSeed_);
}

void LevelBuildDirector::StartNextLvlRPC(std::int32_t seed) {
  // Reports for the finished level must not count for the next one. Until there is a new list,
  // SendLoadedStateRPC gives no answer and the reporting clients repeat themselves.
  loadedPlayers_.reset();
  // A report of the last build still unanswered would count for the next one.
  StopReporting();
  core::StartNextLevelEventArgs next;
  core::GlobalEventManager::Get().GetEvent<core::StartNextLevelEvent>().Publish(&next);
  // The master set its seed and source in StartNextLvl before it sent the call; the others take
  // both from the message.
  if (!DirectorIsMaster()) {
    levelSeed_ = seed;
    seedFrom_ = realtime::RealtimeClient::Get().messageInfo().senderActor;
  }
  // After the last level there is nothing further to build, unless StartLevelsLoopRPC has set the
  // index back first.
  if (currLevel_ + 1 >= LevelCount()) return;
  ++currLevel_;
  if (DirectorIsMaster()) FindOpenRooms();
  StartCoroutine(WaitAndRebuildLevel());
}

engine::Routine LevelBuildDirector::WaitAndRebuildLevel() {
  // The old level stays for teleportDelay_ seconds, and the completed-room state is reset only
  // after that.
  co_await engine::WaitForSeconds{teleportDelay_};
  RoomPlacer::ResetRoomComplided();
  co_await RebuildLevel();
}

void LevelBuildDirector::StartLevelsLoop() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&LevelBuildDirector::StartLevelsLoopRPC>(realtime::RpcTarget::All);
}

void LevelBuildDirector::StartLevelsLoopRPC() {
  // StartNextLvlRPC adds one before it builds, so -1 leads to the first level. This call builds
  // nothing by itself.
  currLevel_ = -1;
  extraMobLevelsForLoop_ += kExtraMobLevelsPerLoop;
  ++loopNum_;
}

// Each loop adds two to the stored level: a stored 3 gives 7 in loop 2.
int LevelBuildDirector::LocationLevel() const {
  return backend::NetworkPrefs::GetInt("LocationLevel_" + std::to_string(currLevel_)) + 2 * loopNum_;
}

// Collects the current level's rooms that are open at its location level; without a level the list
// stays empty. An entry counts as a duplicate only when name and weight both match, so one room
// listed with weights 1 and 2 is kept twice. An unknown room name is logged and skipped, and the
// rest still count.
void LevelBuildDirector::FindOpenRooms() {
  openRooms_.clear();
  const core::LevelDefinition* level = GetCurrentLevelDefinition();
  if (!level) return;
  const int a = LocationLevel();
  for (const core::RoomChance& entry : level->roomDefinitions) {
    const RoomDefinition* definition = RoomDefinition::Find(entry.definition);
    if (!definition) {
      engine::Log::Error("LevelBuildDirector: no room definition \"" + entry.definition + "\"");
      continue;
    }
    const bool listed = std::any_of(openRooms_.begin(), openRooms_.end(), [&](const core::RoomChance& e) {
      return e.definition == entry.definition && e.weight == entry.weight;
    });
    if (definition->IsOpenAt(a) && !listed) openRooms_.push_back(entry);
  }
}

bool LevelBuildDirector::IsTournament() {
  const net::GameSearcher* searcher = engine::Singleton<net::GameSearcher>::Get();
  return searcher && searcher->isTournament();
}

engine::grid::Dungeon* LevelBuildDirector::FindDungeon() const { return engine::FindObjectOfType<engine::grid::Dungeon>(); }

VolumesPlacer* LevelBuildDirector::FindPlacer() const { return engine::FindObjectOfType<VolumesPlacer>(); }

// The mates plus the local player: two mates give 3. Without a group the size is 1, and
// RebuildLevel then skips the wait for seed acknowledgements.
int LevelBuildDirector::PartySize() const {
  const net::PlayersGroupController* group = engine::Singleton<net::PlayersGroupController>::Get();
  return group && group->isPlayerInGroup() ? static_cast<int>(group->GetTeamMates().size()) + 1 : 1;
}

void LevelBuildDirector::SetDungeonParams() {
  engine::grid::Dungeon* dungeon = FindDungeon();
  const core::LevelDefinition* level = GetCurrentLevelDefinition();
  if (!dungeon || !level) return;
  // The dungeon component is set up again for each level, so the last level's themes have to go
  // before this one's are added.
  dungeon->themes().clear();
  dungeon->themeChances().clear();
  const bool tournament = IsTournament();
  const std::vector<std::string> themes = tournament ? std::vector<std::string>{tournamentDungeonTheme_} : level->dungeonThemes;
  for (const std::string& theme : themes) {
    if (engine::TemplateRef found = engine::TemplateRegistry::Get().Find(theme)) {
      dungeon->themes().push_back(found);
    } else {
      engine::Log::Warning("LevelBuildDirector: no theme \"" + theme + "\"");
    }
  }
  // The chances run parallel to the themes: kept only when every theme was found.
  if (!tournament && dungeon->themes().size() == themes.size()) dungeon->themeChances() = level->dungeonThemesChanses;
  if (VolumesPlacer* placer = FindPlacer()) {
    const VolumesPlacer::Volumes& volumes = placer->volumes();
    SetOverrideTheme(volumes.endRoomBossVolume.get(), level->dungeonBossTheme);
    SetOverrideTheme(volumes.endRoomPortalVolume.get(), level->dungeonBossTheme);
    for (engine::GameObject* volume : {volumes.startRoomVolume.get(), volumes.additionalVendorRoomVolume.get(),
                                       volumes.wellRoomVolume.get(), volumes.hostageRoomVolume.get()}) {
      SetOverrideTheme(volume, level->dungeonStartRoomTheme);
    }
  }
  SetSceneLight(*level);
}

void LevelBuildDirector::SetSceneLight(const core::LevelDefinition& level) {
  // The file's colours were checked when it was read; an empty one keeps the neutral default.
  const auto take = [](const std::string& text, engine::Color& into) {
    engine::Color parsed;
    if (engine::TryParseHtmlString(text, parsed)) into = parsed;
  };
  // Starts from the defaults and not from the light in use, so a colour this level leaves empty
  // isn't inherited from the level before.
  engine::SceneLight light;
  take(level.baseLightColor, light.color);
  light.cookie = level.cookie;
  light.cookieSize = level.cookieSize;
  take(level.skyColor, light.skyColor);
  take(level.equatorColor, light.equatorColor);
  take(level.groundColor, light.groundColor);
  engine::SceneLight::Set(light);
}

// Decides which optional rooms take part in the build. The generator is seeded with levelSeed_, so
// clients that hold the same seed draw the same numbers.
void LevelBuildDirector::RollRoomVolumes(const core::LevelDefinition& level, VolumesPlacer& placer) {
  engine::grid::DungeonRandom random(static_cast<std::uint32_t>(levelSeed_));
  // The three numbers are drawn up front in a fixed order, whether or not they are used later.
  // Drawing one only when its volume exists would shift the following draws and could make clients
  // disagree. A draw of 0.3 against a chance of 0.4 switches a room on.
  const float well = random.NextFloat();
  const float vendor = random.NextFloat();
  const float cage = random.NextFloat();
  if (placer.volumes().wellRoomVolume) placer.volumes().wellRoomVolume->SetActive(well <= level.wellRoomChance);
  const HostagesController* hostages = engine::Singleton<HostagesController>::Get();
  const bool canSpawnVendorRoom = hostages && hostages->CanSpawnVendorRoom(level.additionalVendors);
  // The chance alone isn't enough: without a hostage registry, or when it refuses, the vendor room
  // stays off.
  const bool vendorActive = vendor <= level.additionalVendorRoomChance && canSpawnVendorRoom;
  engine::Log::Info(std::string("[HOSTAGES] canSpawnVendorRoom: ") + (canSpawnVendorRoom ? "True" : "False"));
  engine::Log::Info(std::string("[HOSTAGES] isRoomActive: ") + (vendorActive ? "True" : "False"));
  if (placer.volumes().additionalVendorRoomVolume) placer.volumes().additionalVendorRoomVolume->SetActive(vendorActive);
  // While IsFirstSpawnDone is false the cage room is wanted whatever the draw says, though
  // CanSpawnCageRoom can still refuse it.
  const bool wanted = cage <= level.hostageRoomChance || !HostagesController::IsFirstSpawnDone();
  const bool cageActive = wanted && hostages && hostages->CanSpawnCageRoom();
  engine::Log::Info(std::string("[HOSTAGES] cage room is active: ") + (wanted ? "True" : "False"));
  if (placer.volumes().hostageRoomVolume) placer.volumes().hostageRoomVolume->SetActive(cageActive);
}

void LevelBuildDirector::RebuildNavigation() {
  engine::grid::Dungeon* dungeon = FindDungeon();
  if (!dungeon) return;
  for (engine::NavMeshSurface* surface : engine::FindObjectsOfType<engine::NavMeshSurface>()) {
    // Takes the geometry of the layout that stands now, so this has to run after the dungeon's
    // Build or the surface won't match the level.
    surface->SetGeometry(dungeon->navMeshGeometry());
    surface->BuildNavMesh();
  }
}

// Copies the level's layout settings to the dungeon, which must carry a GridDungeonConfig, and
// sets which special-room volumes are active.
void LevelBuildDirector::SetBuildParams(engine::grid::Dungeon& dungeon, const core::LevelDefinition& level) {
  auto* config = dungeon.GetComponent<engine::grid::GridDungeonConfig>();
  config->InitialRoomRadius = level.initialRoomRadius;
  config->SpanningTreeLoopProbability = level.spannongTreeLoop;
  VolumesPlacer* placer = FindPlacer();
  if (IsTournament()) {
    config->MaxCellSize = kTournamentCellSize;
    // One cell with equal minimum and maximum size gives a single room of fixed size; the special
    // rooms are switched off below.
    config->NumCells = 1;
    config->MinCellSize = kTournamentCellSize;
    if (placer) {
      for (engine::GameObject* volume : placer->AllVolumes()) volume->SetActive(false);
    }
  } else {
    config->NumCells = level.numCells;
    config->MinCellSize = level.minCellSize;
    config->MaxCellSize = level.maxCellSize;
    if (auto* decorator = dungeon.GetComponent<engine::grid::FreeSpaceDecorator>()) {
      decorator->distanceFromEdge = level.distanceFromEdge;
    }
    if (placer) {
      // The last level's rolls may have switched volumes off, so they are all turned on first.
      // RollRoomVolumes then decides again for the well, vendor and hostage rooms; the others stay
      // on.
      for (engine::GameObject* volume : placer->AllVolumes()) volume->SetActive(true);
      RollRoomVolumes(level, *placer);
    }
  }
}

engine::Routine LevelBuildDirector::RebuildLevel() {
  ++builds_;
  if (DirectorIsMaster()) {
    // A master that took the load over keeps the reports it has answered before its build.
    if (!loadedPlayers_) loadedPlayers_.emplace();
    // A party of one has no mates whose acknowledgement could end the wait below, so the flag is
    // set here.
    if (PartySize() == 1) allPlayersGotSeed_ = true;
    // A master that hands the mastership on while it waits goes on as the others do: the
    // acknowledgements now reach the new master.
    while (!allPlayersGotSeed_ && DirectorIsMaster()) co_await engine::WaitForSeconds{0.5f};
    // Asked again because the wait may have ended through the loss of the mastership.
    if (net::Difficult* difficult = engine::Singleton<net::Difficult>::Get(); difficult && DirectorIsMaster()) {
      difficult->SetDifficultOthers();
    }
  }
  engine::Log::Info("Location Level = " +
                    std::to_string(backend::NetworkPrefs::GetInt("LocationLevel_" + std::to_string(currLevel_))));
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->ShowLoadWindow(true, false, 0);
  SetDungeonParams();
  auto& client = realtime::RealtimeClient::Get();
  // Objects without a network view are local, so each client returns its own to the pool.
  // Networked ones are left to the master.
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("ObjectToRemove")) {
    realtime::NetworkView* view = go->GetComponent<realtime::NetworkView>();
    if (!view) {
      core::PoolsManager::Despawn(go);
    } else if (DirectorIsMaster()) {
      client.Destroy(*view);
    }
  }
  if (DirectorIsMaster()) {
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Portal")) {
      if (auto* view = go->GetComponent<realtime::NetworkView>()) client.Destroy(*view);
    }
  }
  // The minimum loading time counts from here: the wait for seed acknowledgements above isn't part
  // of it, while the waits below are.
  const double startTime = NetworkTime();
  if (engine::grid::Dungeon* dungeon = FindDungeon()) dungeon->DestroyDungeon();

  // A non-master also waits for the master's hostage table: the volume rolls read it.
  const auto hostagesReady = [] {
    const HostagesController* hostages = engine::Singleton<HostagesController>::Get();
    return hostages && hostages->hasStates();
  };
  // A seed the last master gave is built only once the current one has confirmed it.
  const auto seedConfirmed = [this, &client] {
    return !client.inRoom() || DirectorIsMaster() || seedFrom_ == client.masterActorNumber();
  };
  // The conditions are tested anew after each pause, because the master can change during the wait
  // and a confirmed seed then needs a new confirmation.
  while (levelSeed_ == 0 || !seedConfirmed() || !hostagesReady()) {
    engine::Log::Info(levelSeed_ == 0 ? "levelSeed == 0"
                      : !seedConfirmed() ? "waiting for the new master's level seed"
                                         : "waiting for the master's hostage states");
    co_await engine::WaitForSeconds{0.25f};
  }
  // From here on the stream can't replace this seed, which keeps the settings, the room rolls and
  // the layout of one build on the same number.
  takenSeed_ = levelSeed_;
  engine::grid::Dungeon* dungeon = FindDungeon();
  const core::LevelDefinition* level = GetCurrentLevelDefinition();
  if (!dungeon || !level) {
    engine::Log::Error("LevelBuildDirector: the scene has no dungeon or the level has no definition; nothing is built");
    co_return;
  }
  dungeon->GetComponent<engine::grid::GridDungeonConfig>()->Seed = static_cast<std::uint32_t>(levelSeed_);
  engine::Log::Info("Dungeon UID = " + std::to_string(levelSeed_));
  co_await engine::WaitForSeconds{0.1f};

  // Settings and active volumes have to be in place before Build runs.
  SetBuildParams(*dungeon, *level);
  co_await engine::WaitForSeconds{1.0f};

  engine::Log::Info("dungeon.Build start -----------------");
  // Set before Build, so code that runs during the build already finds the new seed.
  builtSeed_ = levelSeed_;
  dungeon->Build();
  const std::shared_ptr<const engine::grid::GridDungeonModel> model = dungeon->model();
  engine::Log::Info("dungeon.Build end -----------------");
  co_await engine::WaitForSeconds{0.5f};

  RebuildNavigation();
  DungeonCreateEventArgs created{model};
  // Published only after the navigation is rebuilt, so listeners can already rely on the new
  // surface.
  core::GlobalEventManager::Get().GetEvent<DungeonCreateEvent>().Publish(&created);
  engine::InputActions::Get().set_isBlock(false);
  run::GameManager::ResetGeneratedHeroesAndStartPerks();
  run::GameManager& game = run::GameManager::Get();
  // Before the first build's hero is created there is none to adopt yet; its creation seats it.
  if (engine::GameObject* kept = run::GameManager::FindKeptHero()) game.SetPlayer(*kept);
  engine::GameObject* hero = game.GetCurrentPlayer();
  if (engine::GameObject* spawn = engine::GameObject::FindWithTag("SpawnPoint"); hero && spawn) {
    // Off while seated, or the wall pass would take the jump to the new spawn for a step through a wall.
    if (auto* collisions = hero->GetComponent<player::PlayerColisions>()) collisions->set_enabled(false);
    hero->transform().set_position(spawn->transform().position());
  }
  // Marks this client's level as standing. OnMasterClientSwitched compares this seed with the
  // current one to tell whether there is a finished load to report to a new master.
  reportedSeed_ = levelSeed_;
  ReportLoadedState();

  while (NetworkTime() < startTime + minLoadTime_) co_await engine::WaitForSeconds{0.25f};
  // The hero is fetched again after the waits, since it may have been created or replaced in the
  // meantime.
  hero = run::GameManager::Get().GetCurrentPlayer();
  if (auto* collisions = hero ? hero->GetComponent<player::PlayerColisions>() : nullptr) collisions->set_enabled(true);
  engine::Log::Info("ShowLoadWindow false -----------------");
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) {
    hud->ShowLoadWindow(false, false, 0);
  } else if (run::SceneChanger* fader = engine::Singleton<run::SceneChanger>::Get()) {
    // A level scene without its HUD still ends the loading screen.
    fader->EndLoadScreen();
  }
  const bool talents = backend::NetworkPrefs::GetInt("TalantPoints") >= 1;
  // Rises by one per build while TalantPoints is at least 1 and otherwise falls back to 0: a
  // counter of 2 becomes 3 with a point and 0 without.
  backend::NetworkPrefs::SetInt("TalantsTooltipCounter",
                                talents ? backend::NetworkPrefs::GetInt("TalantsTooltipCounter") + 1 : 0);
  if (hud::CameraController* camera = engine::Singleton<hud::CameraController>::Get(); camera && hero) {
    camera->SetPosition(hero->transform().position());
  }
  co_await engine::WaitForSeconds{0.5f};
  hero = run::GameManager::Get().GetCurrentPlayer();
  if (const run::PlayerTeleportController* teleports = engine::Singleton<run::PlayerTeleportController>::Get(); teleports && hero) {
    // The last argument is a bit mask with the player layer's bit set, not the layer number.
    teleports->EndPlayersPortalTeleport(hero->transform().position(), 1u << engine::PhysicsLayers::Player);
  }
  core::GlobalEventManager::Get().GetEvent<core::PlayerEndTeleportCitadelOrLevelEvent>().Publish();
  if (auto* network = hero ? hero->GetComponent<player::NetworkPlayer>() : nullptr) network->SetActiveState(true);
  core::GlobalEventManager::Get().GetEvent<core::HeroEnterLevelEvent>().Publish();
  co_await engine::WaitForSeconds{0.4f};

  // Runs beside this routine, so its two-second delay falls within the five seconds below: the
  // tooltip shows for about three seconds before it is hidden.
  if (!IsTournament()) StartCoroutine(WaitAndShowLevelTooltip());
  co_await engine::WaitForSeconds{5.0f};
  if (engine::GameObject* tooltip = StartLevelTooltip()) tooltip->SetActive(false);
}

engine::Routine LevelBuildDirector::WaitAndShowLevelTooltip() {
  co_await engine::WaitForSeconds{2.0f};
  // Looked up after the delay, because the HUD or the current level may have changed during it.
  engine::GameObject* tooltip = StartLevelTooltip();
  const core::LevelDefinition* level = GetCurrentLevelDefinition();
  if (!tooltip || !level) co_return;
  // Shown first: a tooltip authored hidden builds its text when it first wakes.
  tooltip->SetActive(true);
  if (engine::Text* name = tooltip->GetComponent<hud::StartLvlTooltipController>()->levelName()) {
    name->set_text(engine::Localization::Translate(level->levelName));
  }
}

void LevelBuildDirector::ReportLoadedState() {
  // Ends a report that is still running, so that only one loop sends at a time.
  StopReporting();
  sendLoadedStateCoroutine_ = StartCoroutine(SendLoadedStateToMaster());
}

// Repeats the report every 0.3 seconds and has no end of its own. StopReporting ends it: on the
// master's answer, at the start of the next level, when the client leaves the room, or when a new
// report replaces it.
engine::Routine LevelBuildDirector::SendLoadedStateToMaster() {
  reporting_ = true;
  auto& client = realtime::RealtimeClient::Get();
  while (true) {
    // Out of the room after a dropped link no master hears it; the rejoined client goes on.
    auto* view = client.inRoom() ? GetComponent<realtime::NetworkView>() : nullptr;
    if (view) view->RPC<&LevelBuildDirector::SendLoadedStateRPC>(realtime::RpcTarget::MasterClient, client.localActorNumber());
    co_await engine::WaitForSeconds{0.3f};
  }
}

void LevelBuildDirector::OnLeftRoom() { StopReporting(); }

void LevelBuildDirector::LevelSeedGotRPC() {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The sender is taken from the message and not from an argument, so an acknowledgement counts
  // for the client that sent it.
  const std::int32_t sender = client.messageInfo().senderActor;
  if (!client.FindPlayer(sender)) {
    engine::Log::Error("LevelSeedGotRPC from actor " + std::to_string(sender) + ", who is not in the room; ignored");
    return;
  }
  if (std::find(playersSeedGot_.begin(), playersSeedGot_.end(), sender) == playersSeedGot_.end()) {
    playersSeedGot_.push_back(sender);
  }
  engine::Log::Info("Seed got: " + std::to_string(playersSeedGot_.size()) + " of " + std::to_string(client.playerCount()));
  CheckAllPlayersGotSeed();
}

// Ends the master's wait in RebuildLevel once each other active player has acknowledged the seed.
// It also runs when a player leaves or changes activity: if actors 2 and 3 are awaited and only 2
// has answered, the wait ends when 3 answers, leaves or goes inactive.
void LevelBuildDirector::CheckAllPlayersGotSeed() {
  if (allPlayersGotSeed_) return;
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (const realtime::RoomPlayer& player : client.players()) {
    if (player.isLocal || player.isInactive) continue;
    if (std::find(playersSeedGot_.begin(), playersSeedGot_.end(), player.actorNumber) == playersSeedGot_.end()) return;
  }
  allPlayersGotSeed_ = true;
}

void LevelBuildDirector::SendLoadedStateRPC(std::int32_t actorNumber) {
  // Without a list no load is being counted here yet. The report is dropped unanswered, and the
  // sender's loop brings it again.
  if (!loadedPlayers_) {
    engine::Log::Info("Loaded players is null");
    return;
  }
  auto& client = realtime::RealtimeClient::Get();
  if (!client.FindPlayer(actorNumber)) return;
  std::vector<std::int32_t>& loaded = *loadedPlayers_;
  if (std::find(loaded.begin(), loaded.end(), actorNumber) == loaded.end()) {
    loaded.push_back(actorNumber);
    engine::Log::Info("Add to loaded players id: " + std::to_string(actorNumber));
    engine::Log::Info("Players loaded: " + std::to_string(loaded.size()));
  }
  // Also on a repeated report: the list may have filled before this master's own rooms stood.
  OpenStartRoomWhenAllLoaded();
  // A repeated report is answered too, because the sender goes on until an answer reaches it.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RpcToPlayer<&LevelBuildDirector::GetOkFromMasterRPC>(actorNumber);
}

// Called on each accepted report and each departure, so it must do nothing when the room is
// already open, the list is missing or this client isn't master.
void LevelBuildDirector::OpenStartRoomWhenAllLoaded() {
  if (!loadedPlayers_ || isStartRoomOpened() || !DirectorIsMaster()) return;
  const auto& client = realtime::RealtimeClient::Get();
  int loadedInRoom = 0;
  // Only reports from actors still in the room count. With actors 1, 2 and 3 present and reports
  // from 1, 2 and a departed 4, the count is 2 of 3 and the room stays shut.
  for (std::int32_t actor : *loadedPlayers_) loadedInRoom += client.FindPlayer(actor) != nullptr;
  engine::Log::Info("players in room: " + std::to_string(client.playerCount()));
  if (loadedInRoom < client.playerCount()) return;
  RoomsController* registry = engine::Singleton<RoomsController>::Get();
  RoomPlacer* start = registry ? registry->GetStartRoomPlacer() : nullptr;
  if (!start) return;
  // Stored as a seed and sent along in the stream, so other clients can tell for which build the
  // start room was opened.
  startRoomOpenedSeed_ = levelSeed_;
  start->UnblockFirstRoom();
}

// The new master takes over the seed and the loaded list. Each client that has finished its load
// while the start room is still shut then reports again, because its earlier report went to the
// former master.
void LevelBuildDirector::OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) {
  if (newMaster.isLocal) {
    // A seed already held is kept, since other clients may have built from it; a new one is drawn
    // only when there is none.
    if (levelSeed_ == 0) DrawSeed();
    seedFrom_ = newMaster.actorNumber;
    // Clients acknowledge a seed when they take it, not when they hear it again, so waiting here
    // for answers the former master already received might never end.
    allPlayersGotSeed_ = true;
    if (!loadedPlayers_) loadedPlayers_.emplace();
  }
  if (reportedSeed_ == levelSeed_ && !isStartRoomOpened()) {
    engine::Log::Info("The master changed during the load: the loaded state is reported again");
    ReportLoadedState();
  }
}

void LevelBuildDirector::OnPhotonPlayerDisconnected(const realtime::RoomPlayer&) {
  // The player who left may have been the last one that either wait was held up by.
  CheckAllPlayersGotSeed();
  OpenStartRoomWhenAllLoaded();
}

void LevelBuildDirector::OnPhotonPlayerActivityChanged(const realtime::RoomPlayer&) { CheckAllPlayersGotSeed(); }

void LevelBuildDirector::GetOkFromMasterRPC() {
  // Several reports may be under way at once, so an answer can still arrive after the reporting
  // has ended.
  if (!reporting_) return;
  engine::Log::Info("GetOkFromMasterRPC: the loaded-state report stops");
  StopReporting();
}

// May be called with no report running. The handle is cleared, so a later call doesn't stop the
// same routine twice.
void LevelBuildDirector::StopReporting() {
  if (sendLoadedStateCoroutine_) StopCoroutine(sendLoadedStateCoroutine_);
  sendLoadedStateCoroutine_ = {};
  reporting_ = false;
}

}  // namespace dungeon
