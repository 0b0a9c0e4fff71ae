#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/NetworkObserver.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/data/RoomChance.h"

namespace engine {
class MethodTable;
namespace grid {
class Dungeon;
}
}
namespace core {
struct LevelDefinition;
struct LevelMap;
}

namespace dungeon {

class VolumesPlacer;

// The scene director's level build: the master draws the level seed and shares it as this
// object's synchronised state, every client rebuilds the same dungeon from it, reports its build
// until the master answers, and the master opens the start room once the party has reported.
// Lives on the level's networked room object beside the room registry and the hostage registry.
class LevelBuildDirector : public engine::Component,
                           public realtime::RealtimeCallbacks,
                           public realtime::NetworkObserver {
 public:
  static void BindMethods(engine::MethodTable& t);
  // floor(u * 2^31) in single precision, saturated; a draw of 0 becomes 1 so no client waits forever.
  static std::int32_t SeedFromDraw(float u);
  // A tournament builds one square room of this many grid units.
  static constexpr int kTournamentCellSize = 9;

  // Set with the director's template; the level definitions the builds read.
  void set_levelMap(const core::LevelMap& levelMap) { levelMap_ = &levelMap; }
  const core::LevelMap* levelMap() const { return levelMap_; }
  int currLevel() const { return currLevel_; }
  int extraMobLevelsForLoop() const { return extraMobLevelsForLoop_; }
  int loopNum() const { return loopNum_; }
  // Loops of the level list after the first; the end room of the last level of the last one wins.
  static constexpr int kLoopMaxNum = 2;
  // Each loop adds this many levels to every mob.
  static constexpr int kExtraMobLevelsPerLoop = 8;
  // The level number counting loops: past the first loop, the list's size plus the loop number.
  int GetCurLevelWithLoop() const;
  int LevelCount() const;
  bool IsLastLevel() const { return currLevel_ + 1 == LevelCount(); }
  // The boss number the current level's end-room boss reports; 0 when the level has none.
  int CurrentBossNumber() const;
  // The cell the hero spawns in, as the level's start point reports it.
  std::int32_t playerSpawnCellId() const { return playerSpawnCellId_; }
  void set_playerSpawnCellId(std::int32_t cellId) { playerSpawnCellId_ = cellId; }

  void Start() override;
  // The level's light leaves with the level.
  void OnDestroy() override;
  void OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) override;

  void CreateNewLevel();
  void FindOpenRooms();
  // The level's themes, override themes and scene light.
  void SetDungeonParams();
  // The level's sizes and its special rooms' volumes (rolled from the seed), set before a build.
  void SetBuildParams(engine::grid::Dungeon& dungeon, const core::LevelDefinition& level);
  void RebuildNavigation();
  const core::LevelDefinition* GetCurrentLevelDefinition() const;
  const std::vector<core::RoomChance>& GetOpenRooms() const { return openRooms_; }
  std::int32_t GetDungeonUid() const { return levelSeed_; }
  std::int32_t levelSeed() const { return levelSeed_; }
  // The master's next level (the progression commands set it before a rebuild).
  void set_levelSeed(std::int32_t seed) { levelSeed_ = seed; }
  const std::optional<std::vector<std::int32_t>>& LoadedPlayers() const { return loadedPlayers_; }
  bool isReportingLoadedState() const { return reporting_; }
  // Whether this client has told a master that its dungeon of the current seed stands.
  bool HasReportedBuilt() const { return reportedSeed_ != 0 && reportedSeed_ == levelSeed_; }
  int builds() const { return builds_; }
  // The location level the open-room rule uses.
  int LocationLevel() const;
  // Whether the matchmaking searcher runs a tournament (false without one).
  static bool IsTournament();

  // Master: a new seed for the next level of the list, sent to every client.
  void StartNextLvl(std::int32_t ignored);
  // Master: the list starts again one loop harder.
  void StartLevelsLoop();
  void OnPhotonPlayerDisconnected(const realtime::RoomPlayer& player) override;
  // A player gone inactive is waited for no longer.
  void OnPhotonPlayerActivityChanged(const realtime::RoomPlayer& player) override;
  // A player who left the room has no master to report to.
  void OnLeftRoom() override;
  // A new master takes the load over: it draws a missing seed, counts the reports afresh and
  // opens the start room unless the last master had; every built client reports again.
  void OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) override;
  bool isStartRoomOpened() const { return startRoomOpenedSeed_ != 0 && startRoomOpenedSeed_ == levelSeed_; }
  // Whether this client's dungeon is the one of the current seed.
  bool HasBuilt() const { return builtSeed_ != 0 && builtSeed_ == levelSeed_; }

  // Remote calls; those only the master sends are refused from anyone else.
  void StartNextLvlRPC(std::int32_t seed);
  void StartLevelsLoopRPC();
  // Any player in the room, acknowledging for itself: a repeat counts once.
  void LevelSeedGotRPC();
  void SendLoadedStateRPC(std::int32_t actorNumber);
  void GetOkFromMasterRPC();

 private:
  void SetSceneLight(const core::LevelDefinition& level);
  engine::grid::Dungeon* FindDungeon() const;
  VolumesPlacer* FindPlacer() const;
  int PartySize() const;
  void RollRoomVolumes(const core::LevelDefinition& level, VolumesPlacer& placer);
  engine::Routine RebuildLevel();
  engine::Routine WaitAndRebuildLevel();
  void DrawSeed();
  // The seed wait ends once every other active player in the room has acknowledged; looked at on
  // every acknowledgement and every leave, so a member who goes without one holds nobody up.
  void CheckAllPlayersGotSeed();
  // The start room opens once every player still in the room has reported its build.
  void OpenStartRoomWhenAllLoaded();
  // (Re)starts the report routine.
  void ReportLoadedState();
  void StopReporting();
  engine::Routine SendLoadedStateToMaster();
  engine::Routine WaitAndShowLevelTooltip();

  std::int32_t levelSeed_ = 0;
  std::int32_t seedFrom_ = 0;   // the actor whose seed it is: this client when it drew it
  std::int32_t takenSeed_ = 0;  // the seed this client's last build started from
  std::vector<std::int32_t> playersSeedGot_;  // the actors who acknowledged a seed, each once
  bool allPlayersGotSeed_ = false;
  std::optional<std::vector<std::int32_t>> loadedPlayers_;
  std::vector<core::RoomChance> openRooms_;
  engine::Coroutine sendLoadedStateCoroutine_;
  bool reporting_ = false;
  int builds_ = 0;
  int loopNum_ = 0;
  float minLoadTime_ = 2.0f;
  float teleportDelay_ = 2.0f;
  // The seed of the level whose start room the master opened (shared, so that a new master does
  // not open it twice), of the level this client has built and of the one it has reported.
  std::int32_t startRoomOpenedSeed_ = 0;
  std::int32_t builtSeed_ = 0;
  std::int32_t reportedSeed_ = 0;
  int currLevel_ = 0;
  int extraMobLevelsForLoop_ = 0;
  const core::LevelMap* levelMap_ = nullptr;
  std::int32_t playerSpawnCellId_ = -1;
  std::string tournamentDungeonTheme_;  // the one theme of a tournament build
};

}  // namespace dungeon
