/*
 * Drives a run from room to room. Start loads the first room scene; after that, an accepted door
 * event raises mapNumber_ and runs FadeOut, in which the master loads the next scene and sends its
 * name to the others. FadeIn then waits for the new room's spawn point, places the hero and camera
 * there and reports the hero through UpdateDoor. The master gathers these reports and has the door
 * opened on all clients. curSceneName_ ties the steps together: the fades compare it with the
 * scene that was left to tell that a new room has been named.
 */
#include "src/run/Level.h"

#include <algorithm>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/DoorEvents.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/hud/CameraController.h"
#include "src/hud/HUDManager.h"
#include "src/hud/WaveEvents.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/player/hero/PlayerController.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"
#include "src/run/PlayerVisibilityController.h"

namespace run {

void Level::BindMethods(engine::MethodTable& t) {
  // Scene loads, boss names and door openings are accepted from the master only, so one client
  // decides them for the room.
  t.Rpc("LoadSceneSlavesRPC", &Level::LoadSceneSlavesRPC, engine::Sender::Master());
  t.Rpc("AddBossToOThers", &Level::AddBossToOThers, engine::Sender::Master());
  // Each player reports its own hero: the handler checks the hero is the sender's.
  t.Rpc("UpdateDoorRPC", &Level::UpdateDoorRPC, engine::Sender::Anyone());
  t.Rpc("UpdateDoorOnOthersRPC", &Level::UpdateDoorOnOthersRPC, engine::Sender::Master());
}

Level* Level::Get() { return engine::Singleton<Level>::Get(); }

// A level in the scene takes precedence over the build director's number; with neither, the result
// is 0.
int Level::GetRoomNumber() {
  if (const Level* level = Get()) return level->mapNumber_;
  const dungeon::LevelBuildDirector* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
  return director ? director->currLevel() : 0;
}

void Level::set_mapBlackScreenCnvsGrp(engine::CanvasGroup* group) { mapBlackScreenCnvsGrp_ = group; }

void Level::Awake() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  // The view is here to carry RPCs, so the level's position is not synchronised.
  view->set_synchronizePosition(false);
  // The fixed id gives this view the same identity on each client, so an RPC sent from one level
  // reaches its counterpart.
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view_ = view;
  subs_.Add<dungeon::OnDoorEnterEvent>(this, &Level::OnDoorEnter);
  subs_.Add<hud::FinishWaveEvent>(this, &Level::OnFinishWave);
  subs_.Add<hud::OnWaveTimerEnd>(this, &Level::OnWaveStart);
}

void Level::OnDestroy() {
  subs_.Clear();
  // Resets the cached hero references along with the subscriptions, so nothing of the old hero is
  // held.
  playerData_ = {};
}

void Level::Start() {
  if (!backend::TutorialManager::IsPassed()) {
    LoadScene(kTutorialRoomScene);
  } else {
    // Must be set before GetSceneName, which builds the scene name from it.
    mapNumber_ = core::WorldsData::GetCurrentWorldNumber();
    LoadScene(GetSceneName());
  }
  // The first room: the hero lands on its spawn point like after any door.
  EndTeleporting();
}

std::string Level::GetSceneName() const { return RoomSceneName(mapNumber_); }

// Map numbers count from 0 and scene names from 1: map 0 gives "Level 1" and map 4 gives "Level
// 5". While the tutorial flag is 1 the number is ignored.
std::string Level::RoomSceneName(int mapNumber) {
  if (engine::DeviceSettings::GetInt(kIsTutorialKey) == 1) return kTutorialRoomScene;
  return kRoomScenePrefix + std::to_string(mapNumber + 1);
}

// curSceneName_ changes at once although the load is asynchronous, so the name can be ahead of the
// scene's objects. FindRoomSpawnPoint allows for this by searching for a point that really belongs
// to the named scene.
void Level::LoadScene(const std::string& sceneName) {
  engine::SceneManager& scenes = engine::SceneManager::Get();
  // The previous room is unloaded only if it is found among the scenes; the first call has no
  // previous name and skips this.
  if (!curSceneName_.empty() && scenes.GetSceneByName(curSceneName_)) scenes.UnloadSceneAsync(curSceneName_);
  curSceneName_ = sceneName;
  scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
}

void Level::LoadNextLevel() {
  // Copied once, so this client and the others get the same name even though LoadScene changes the
  // level's state.
  const std::string sceneName = GetSceneName();
  LoadScene(sceneName);
  if (view_) view_->RPC<&Level::LoadSceneSlavesRPC>(realtime::RpcTarget::Others, sceneName);
}

void Level::LoadSceneSlavesRPC(const std::string& sceneName) {
  // Only room scenes: a master's name never loads a scene of another kind here.
  if (sceneName != kTutorialRoomScene && sceneName.rfind(kRoomScenePrefix, 0) != 0) {
    engine::Log::Error("LoadSceneSlavesRPC: '" + sceneName + "' is no room scene; ignored");
    return;
  }
  LoadScene(sceneName);
}

// isBattle_ is true between the end of the wave timer and the finish of the wave.
void Level::OnWaveStart() { isBattle_ = true; }

void Level::OnFinishWave(const float&) {
  isBattle_ = false;
  UpdateRoom();
}

void Level::OnDoorEnter() {
  // Every client checks alike: a door past the level's last room leads nowhere rather than into a
  // fade that never ends.
  const std::string next = RoomSceneName(mapNumber_ + 1);
  // The names are equal when RoomSceneName ignores the number, as it does in the tutorial. From
  // map 0 in "Level 1" the candidate is "Level 2", which passes if the build contains it.
  if (next == curSceneName_ || !engine::SceneManager::Get().IsInBuild(next)) {
    engine::Log::Error("Level: no room after '" + curSceneName_ + "'; the door leads nowhere");
    return;
  }
  // The counter has to rise before the fade, because LoadNextLevel derives the scene name from
  // mapNumber_.
  UpdateRoom();
  Teleporting();
}

// The stored record only rises here: with 3 stored, reaching map 2 leaves it alone, while reaching
// map 4 writes 4.
void Level::UpdateRoom() {
  ++mapNumber_;
  if (engine::DeviceSettings::GetInt(kRoomNumberFinishedKey) < mapNumber_) {
    engine::DeviceSettings::SetInt(kRoomNumberFinishedKey, mapNumber_);
  }
}

// Looks the hero up when the cached reference is empty and otherwise returns the cache. With no
// current player the result holds empty references, so callers test the part they need or wait and
// ask again.
const PlayerData& Level::GetPlayerData() {
  if (!playerData_.player) {
    engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
    playerData_ = {};
    if (!hero) return playerData_;
    playerData_.player = hero;
    playerData_.playerController = hero->GetComponent<player::PlayerController>();
    playerData_.playerColisions = hero->GetComponent<player::PlayerColisions>();
    playerData_.visibilityController = hero->GetComponent<PlayerVisibilityController>();
    playerData_.view = hero->GetComponent<realtime::NetworkView>();
  }
  return playerData_;
}

// Switches movement, rotation and collision handling together, skipping parts that aren't there.
// FadeOut turns them off and FadeIn turns them on again once the hero is in place.
void Level::SetHeroControl(bool enabled) {
  const PlayerData& data = GetPlayerData();
  if (player::PlayerController* controller = data.playerController.get()) {
    controller->set_canMove(enabled);
    controller->set_canRotate(enabled);
  }
  if (player::PlayerColisions* collisions = data.playerColisions.get()) collisions->set_enabled(enabled);
}

void Level::Teleporting() { StartCoroutine(FadeOut()); }

// An empty name means no room was left, so FadeIn accepts the first room as soon as its spawn
// point exists.
void Level::EndTeleporting() { StartCoroutine(FadeIn(std::string())); }

engine::Routine Level::FadeOut() {
  // Taken before the fade, since the master's RPC may change curSceneName_ while this client is
  // still fading. Read later, it could already name the new room, and FadeIn would wait for a
  // change that has happened.
  const std::string leftScene = curSceneName_;
  SetHeroControl(false);
  while (mapBlackScreenCnvsGrp_ && mapBlackScreenCnvsGrp_->alpha() < 1.0f) {
    // With a coefficient of 3, a full fade takes about a third of a second: at 60 frames a second
    // each frame adds 0.05. The minimum keeps alpha from passing 1.
    mapBlackScreenCnvsGrp_->set_alpha(std::min(1.0f, mapBlackScreenCnvsGrp_->alpha() + fadeScreenCoef_ * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  // The others load what the master names.
  if (realtime::RealtimeClient::Get().isMasterClient()) LoadNextLevel();
  StartCoroutine(FadeIn(leftScene));
}

// Gives nothing while the room that was left is still the current one, which is how a client waits
// for the master's choice. Afterwards the scene check skips spawn points of other loaded scenes,
// such as the old room during its unloading.
engine::GameObject* Level::FindRoomSpawnPoint(const std::string& leftScene) const {
  if (curSceneName_.empty() || curSceneName_ == leftScene) return nullptr;
  for (engine::GameObject* point : engine::GameObject::FindGameObjectsWithTag("SpawnPoint")) {
    if (point->scene().name == curSceneName_) return point;
  }
  return nullptr;
}

// Takes the name by value because the coroutine outlives the caller's string across its waits.
engine::Routine Level::FadeIn(std::string leftScene) {
  co_await engine::WaitForSeconds{0.3f};
  // The hero of a level's first room may still be on its way.
  while (!GetPlayerData().player) co_await engine::NextFrame{};
  if (hud::HUDManager* hudManager = hud::HUDManager::Get()) hudManager->HideExpPanel();
  // Waits as long as the next room takes to come.
  engine::GameObject* spawnPoint = nullptr;
  while (!(spawnPoint = FindRoomSpawnPoint(leftScene))) co_await engine::NextFrame{};
  const engine::Vector3 at = spawnPoint->transform().position();
  // The hero is fetched again here, as it may have gone during the wait for the spawn point.
  if (engine::GameObject* hero = playerData_.player.get()) hero->transform().set_position(at);
  // The camera jumps along with the hero before the black screen clears, so the move isn't seen.
  if (hud::CameraController* camera = engine::Singleton<hud::CameraController>::Get()) camera->SetPosition(at);
  while (mapBlackScreenCnvsGrp_ && mapBlackScreenCnvsGrp_->alpha() > 0.0f) {
    mapBlackScreenCnvsGrp_->set_alpha(std::max(0.0f, mapBlackScreenCnvsGrp_->alpha() - fadeScreenCoef_ * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  SetHeroControl(true);
  if (PlayerVisibilityController* visibility = playerData_.visibilityController.get()) visibility->ShowPlayerNet();
  // Reported last, when the hero stands in the new room and can move again.
  UpdateDoor();
}

bool Level::CanSpawnBoss(const std::string& bossTemplate) const {
  return std::find(spawnedBosses_.begin(), spawnedBosses_.end(), bossTemplate) == spawnedBosses_.end();
}

// Each template is listed once, so GetBossLevel counts distinct bosses. A repeated call returns
// before the RPC and sends nothing.
void Level::AddToSpawnedBosses(const std::string& bossTemplate) {
  if (!CanSpawnBoss(bossTemplate)) return;
  spawnedBosses_.push_back(bossTemplate);
  if (view_) view_->RPC<&Level::AddBossToOThers>(realtime::RpcTarget::Others, bossTemplate);
}

void Level::AddBossToOThers(const std::string& bossTemplate) {
  // Checks for duplicates as well, but doesn't send the name on, which would echo it between
  // clients.
  if (CanSpawnBoss(bossTemplate)) spawnedBosses_.push_back(bossTemplate);
}

void Level::UpdateDoor() { StartCoroutine(WaitPlayerEndUpdateDoor()); }

engine::Routine Level::WaitPlayerEndUpdateDoor() {
  while (!GetPlayerData().view) co_await engine::NextFrame{};
  // playerData_.view was filled by the GetPlayerData call in the loop above.
  if (view_) view_->RPC<&Level::UpdateDoorRPC>(realtime::RpcTarget::MasterClient, playerData_.view->viewID());
}

void Level::UpdateDoorRPC(std::int32_t viewId) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Only the master keeps the count, so a report that reaches another client is dropped.
  if (!client.isMasterClient()) return;
  const realtime::NetworkView* hero = client.FindView(viewId);
  // The id comes from the sender, so it must name an existing view, tagged as a player and
  // controlled by the player who sent it.
  if (!hero || !hero->gameObject().CompareTag("Player") || !hero->isSentByController()) {
    engine::Log::Error("UpdateDoorRPC: view " + std::to_string(viewId) + " is no hero of player " +
                       std::to_string(client.messageInfo().senderActor) + "; ignored");
    return;
  }
  // A report for a different room number discards the heroes counted for the earlier one.
  if (doorRoom_ != mapNumber_) {
    doorRoom_ = mapNumber_;
    heroesInRoom_.clear();
  }
  // A set of view ids, so a hero reported twice counts once. With two players, the first report
  // leaves the size at 1 and returns; the second hero brings it to 2 and opens the door. At least
  // one hero is required even if the player count is 0.
  heroesInRoom_.insert(viewId);
  if (static_cast<int>(heroesInRoom_.size()) < std::max(1, client.playerCount())) return;
  heroesInRoom_.clear();
  // No map number is -1, so the next report starts a fresh count.
  doorRoom_ = -1;
  if (view_) view_->RPC<&Level::UpdateDoorOnOthersRPC>(realtime::RpcTarget::All, true, viewId);
}

void Level::UpdateDoorOnOthersRPC(bool open, std::int32_t) {
  if (!open) return;
  // Publishes locally; each client's own listeners open its door.
  core::GlobalEventManager::Get().GetEvent<dungeon::OpenDoorEvent>().Publish(dungeon::RoomDefinition::RoomType::fight);
}

}  // namespace run
