#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class MethodTable;
}  // namespace engine
namespace player {
class PlayerColisions;
class PlayerController;
}  // namespace player
namespace realtime {
class NetworkView;
}

namespace run {

class PlayerVisibilityController;

// The local hero's parts a room change stops, moves and shows again.
struct PlayerData {
  engine::Ref<engine::GameObject> player;
  engine::Ref<player::PlayerController> playerController;
  engine::Ref<player::PlayerColisions> playerColisions;
  engine::Ref<PlayerVisibilityController> visibilityController;
  engine::Ref<realtime::NetworkView> view;
};

// The scene singleton of a level played room by room: it counts the rooms the party has passed,
// follows the wave fight, and loads the room scenes ("Level " + number) additively and in step on
// every client, the master choosing. Each room's door opens once every player's hero stands in it.
class Level final : public engine::Component {
 public:
  static constexpr std::int32_t kSceneViewId = 970;
  static constexpr const char* kRoomScenePrefix = "Level ";
  static constexpr const char* kTutorialRoomScene = "Level Tutorial";
  static constexpr const char* kRoomNumberFinishedKey = "RoomNumberFinished";
  static constexpr const char* kIsTutorialKey = "IsTutorail";

  static void BindMethods(engine::MethodTable& t);
  // The scene's level; none in a scene without one.
  static Level* Get();
  // The room counter of the scene's level; in a scene without one, the built level's number.
  static int GetRoomNumber();
  // The number the room text and the wave timer show, counted from 1.
  static int GetRoomNumberForUI() { return GetRoomNumber() + 1; }

  // Set while the scene is built, before it wakes.
  void set_mapBlackScreenCnvsGrp(engine::CanvasGroup* group);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  int mapNumber() const { return mapNumber_; }
  bool IsInBattle() const { return isBattle_; }
  const std::string& curSceneName() const { return curSceneName_; }
  float fadeScreenCoef() const { return fadeScreenCoef_; }
  // "Level Tutorial" when the device's "IsTutorail" is 1, else "Level " + (mapNumber + 1).
  std::string GetSceneName() const;
  // The room scene of the given map number.
  static std::string RoomSceneName(int mapNumber);
  // Unloads the room scene loaded last, then loads this one additively.
  void LoadScene(const std::string& sceneName);
  // The master: the next room here, then on the others.
  void LoadNextLevel();
  void LoadSceneSlavesRPC(const std::string& sceneName);

  // The room change: the screen goes black, the master loads the next room, and each hero lands
  // on that room's spawn point.
  void Teleporting();
  void EndTeleporting();

  bool CanSpawnBoss(const std::string& bossTemplate) const;
  // Remembered here and on the others.
  void AddToSpawnedBosses(const std::string& bossTemplate);
  void AddBossToOThers(const std::string& bossTemplate);
  int GetBossLevel() const { return static_cast<int>(spawnedBosses_.size()); }

  // Tells the master, once the local hero exists, that it stands in the current room.
  void UpdateDoor();
  // Master: the hero of that view stands in the room; sent by the hero's own player only.
  void UpdateDoorRPC(std::int32_t viewId);
  // Every client: the current room's door opens (the view is the hero that came in last).
  void UpdateDoorOnOthersRPC(bool open, std::int32_t viewId);

 private:
  void OnDoorEnter();
  void OnFinishWave(const float& seconds);
  void OnWaveStart();
  void UpdateRoom();
  const PlayerData& GetPlayerData();
  void SetHeroControl(bool enabled);
  engine::Routine FadeOut();
  engine::Routine FadeIn(std::string leftScene);
  engine::Routine WaitPlayerEndUpdateDoor();
  engine::GameObject* FindRoomSpawnPoint(const std::string& leftScene) const;

  engine::Ref<engine::CanvasGroup> mapBlackScreenCnvsGrp_;
  engine::Ref<realtime::NetworkView> view_;
  float fadeScreenCoef_ = 3.0f;
  int mapNumber_ = 0;
  std::vector<std::string> spawnedBosses_;
  PlayerData playerData_;
  std::string curSceneName_;
  bool isBattle_ = false;
  // Master: the heroes that stand in the current room, and the room they were counted for.
  std::set<std::int32_t> heroesInRoom_;
  int doorRoom_ = -1;
  core::Subscriptions subs_;
};

}  // namespace run
