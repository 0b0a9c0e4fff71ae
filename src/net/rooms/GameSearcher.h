#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/net/connection/PhotonCallbacks.h"
#include "src/net/rooms/BossFight.h"

namespace core {
struct CardsEndLoadEventArgs;
}
namespace realtime {
struct RoomOptions;
struct RoomPlayer;
}

namespace net {

class PlayersGroupController;
class SearchInfoPanelController;

// The menu's search for players of similar skill: filtered random joins over a skill window that
// widens step by step, then a room of its own; raised events 0, 1 and 2 tell the room's players
// that the level starts, that the room is complete, or that the group broke. It also carries the
// next run's mode flags and the party's grouping controller, and survives scene loads.
class GameSearcher final : public PhotonCallbacks {
 public:
  static constexpr std::uint8_t START_LEVEL_EVENT = 0;
  static constexpr std::uint8_t READY_TO_START_EVENT = 1;
  static constexpr std::uint8_t GROUP_BROKE_EVENT = 2;


  int skill() const { return skill_; }
  bool isJoin() const { return isJoin_; }
  bool isReady() const { return isReady_; }
  const std::string& playerName() const { return playerName_; }
  bool isTournament() const { return isTournament_; }
  BossFight bossFightMode() const { return bossFightMode_; }
  // The size of the rooms searched and made; the menu's players-count choice sets it.
  int maxPlayers() const { return maxPlayers_; }
  void set_maxPlayers(int count) { maxPlayers_ = count; }

  void Awake() override;
  void OnDestroy() override;

  void SetTournament(bool tournament) { isTournament_ = tournament; }
  void SetStartOnSecondLevel(bool second) { isStartSecondLevel_ = second; }
  void SetLizzardBossFight() { bossFightMode_ = BossFight::lizzardBoss; }
  void SetStoneGolemBossFight() { bossFightMode_ = BossFight::stoneGolemBoss; }
  void SetHasturBossFight() { bossFightMode_ = BossFight::hasturBoss; }

  void OnCardsLoad(core::CardsEndLoadEventArgs* const&);
  void OnJoinedLobby() override;
  void OnJoinedRoom() override;

  void SearchGame() { Search(); }
  void Search();
  void SearchTournament();
  void CancelSearchGame();
  void RunButtonTimer();
  void StopButtonTimer();
  void SetSearchModeActive();
  void JoinRoom(const std::string& roomName);
  void StopSingleSearch();
  void StopTeamSearch();
  void StopSearchCoroutines();
  void LeaveRoom();
  void StartButtonSetActive();
  void HideStartButton();
  void SetSearchModeNotActive();
  void ShowGameFoundMsg();
  void CreateNewRoom();
  // The filtered random join of one search step.
  void CheckingRooms();
  std::string FilterText() const;
  void CalculateGameSkill();
  realtime::RoomOptions GetRoomOptions() const;
  // 0 for a player without a "skill" property.
  static int GetPlayerSkill(const realtime::RoomPlayer& player);
  void UpdatePlayersNameInRoom();
  void SendReadyStartEvent();
  void SendGroupBrokeEvent();
  void OpenLevelPanel();
  void SendGroupFoundMsg() {}
  void StartTeamSearch() {}
  void RewriteGroupData();

  void GetReadyToStart(std::uint8_t code, const engine::Value& content, std::int32_t sender);
  void RestartSearchingGame(std::uint8_t code, const engine::Value& content, std::int32_t sender);
  void OnGetStartLevelEvent(std::uint8_t code, const engine::Value& content, std::int32_t sender);

 private:
  engine::Routine StartSearching();
  engine::Routine StartTimer();
  engine::Routine WaitOtherPlayers();
  engine::Routine WaitEnteringToRoom();
  engine::Routine CheckPlayersCountInRoom();
  engine::Routine WaitAndStartLevel(std::string roomName);
  engine::Routine WaitJoinedAndStartLevel();
  int PartyCount() const;
  bool InParty() const;
  bool IsLeader() const;
  void PublishFoundSound() const;
  void SetLocalSkill() const;
  void RemoveEventHandlers();

  engine::Coroutine gameSearchCoroutine;
  engine::Coroutine timerCoroutine;
  engine::Coroutine waitPlayersCoroutine;
  std::vector<std::uint64_t> eventHandlers_;
  bool keptInstance_ = false;
  float searchPeriodTime_ = 1;
  int levelPerPeriod_ = 5;
  int maxLevelDifference_ = 5;
  engine::Ref<engine::GameObject> startButton_;
  engine::Ref<engine::GameObject> levelsPanel_;
  engine::Ref<engine::GameObject> searchInfoPanel_;
  int lowBorderVal_ = 0;
  int highBorderVal_ = 0;
  std::string lobby_;
  engine::Ref<PlayersGroupController> groupController_;
  engine::Ref<SearchInfoPanelController> searchPanelController_;
  bool isStartSecondLevel_ = false;
  BossFight bossFightMode_ = BossFight::noBoss;
  int roomGameSkill_ = 0;
  std::vector<std::string> playersInRoom_;
  std::string soundGameFound_ = "gameFound";
  int oldPlayerCount_ = 0;
  int skill_ = 0;
  bool isJoin_ = false;
  std::string playerName_;
  bool isTournament_ = false;
  int maxPlayers_ = 3;
  bool isReady_ = false;
  core::Subscriptions subs_;
};

}  // namespace net
