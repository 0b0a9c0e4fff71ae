#include "src/social/GroupController.h"

#include <utility>

#include "engine/Context.h"
#include "src/backend/store/NetworkPrefs.h"

namespace social {
namespace {

struct GroupState {
  bool isInGroup = false;
  std::vector<std::string> members;
};

}  // namespace

bool GroupController::isInGroup() { return engine::ClientStatic<GroupState>().isInGroup; }
const std::vector<std::string>& GroupController::members() { return engine::ClientStatic<GroupState>().members; }

void GroupController::SetGroup(bool isInGroup, std::vector<std::string> members) {
  GroupState& state = engine::ClientStatic<GroupState>();
  state.isInGroup = isInGroup;
  state.members = std::move(members);
}

std::string GroupController::GetLeaderID() {
  const auto& list = members();
  return list.empty() ? std::string() : list.front();
}

std::string GroupController::GetRoomName() { return "room_" + GetLeaderID(); }

bool GroupController::IsLeader() {
  const auto& list = members();
  return !list.empty() && list.front() == backend::NetworkPrefs::accountID();
}

}  // namespace social
