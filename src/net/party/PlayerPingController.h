#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "services/DesktopStore.h"

namespace net {

// Presence watchdog of the party: per member, the checks in a row that failed to find the member
// playing this game in the desktop store (or answering a chat ping); past maxRejects the member is
// dropped, or the party left when it is the leader.
class PlayerPingController final : public engine::Component {
 public:

  void StartPing(float, const std::vector<std::string>&, const std::string&) {}
  engine::Routine PingOthers(std::vector<std::string> members, float period);
  engine::Routine PingLeader(std::string leader, float period);
  void PingOthersNoSteam(const std::vector<std::string>& members, float period);
  engine::Routine PingLeaderInChat(std::vector<std::string> members, float period);
  void PingLeaderNoSteam(const std::string& leader, float period);
  engine::Routine StartWaitingLeaderTimer(std::string leader, float period);
  void OnGetPingFromLeader(const std::string& leader) { playersRejects[leader] = 0; }
  void OnGetPingFromOther(const std::string& name) { playersRejects[name] = 0; }
  void UpdateLeaderRejects(const std::string& name, int count);
  void UpdatePlayerRejects(const std::string& name, int count);
  int GetRejectCount(const std::string& name) const;
  void StopPing();
  void ResetController();
  static bool GetIsPlayerInCurrentApp(services::DesktopStore::UserId id);

  const std::vector<std::string>& CurPlayers() const { return curPlayers; }
  void SetCurPlayers(std::vector<std::string> names) { curPlayers = std::move(names); }

 private:
  static bool InGroup();

  std::map<std::string, int> playersRejects;
  std::vector<std::string> curPlayers;
  engine::Coroutine leadersPing;
  engine::Coroutine othersPing;
  int maxRejects_ = 5;
  int steamTries_ = 1;
  float pingTime_ = 0;
};

}  // namespace net
