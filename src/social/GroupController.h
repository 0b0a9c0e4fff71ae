#pragma once
#include <string>
#include <vector>

namespace social {

// The party of the messaging channel as the rooms see it: members by account id, leader first.
class GroupController {
 public:
  static bool isInGroup();
  static const std::vector<std::string>& members();
  // Nothing in this build joins the channel's party; tests stand in for it.
  static void SetGroup(bool isInGroup, std::vector<std::string> members);
  // Empty when there are no members.
  static std::string GetLeaderID();
  static std::string GetRoomName();
  static bool IsLeader();
};

}  // namespace social
