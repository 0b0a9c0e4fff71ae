/*
 * Carries party changes to subscribers: joining and kicking pass a bare string, while leaving and
 * a new leader pass a pointer to a small argument struct.
 */
#pragma once
#include <string>
#include <utility>

#include "src/core/events/GlobalEvent.h"

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct OnJoinGroupEvent final : GlobalEvent<std::string> {};
// Subscribers all get the same name, so a handler compares it with the local player's to recognise
// its own kick.
struct OnKickFromGroup final : GlobalEvent<std::string> {};

struct PlayerLeaveGroupEventArgs {
  PlayerLeaveGroupEventArgs(std::string playerName_, bool isMine_)
      : playerName(std::move(playerName_)), isMine(isMine_) {}
  std::string playerName;
  bool isMine;
};
// The payload is a raw pointer: a handler that starts a coroutine must copy out what it needs
// first.
struct PlayerLeaveGroupEvent final : GlobalEvent<PlayerLeaveGroupEventArgs*> {};

struct SetNewLeaderEventArgs {
  SetNewLeaderEventArgs(std::string leaderName_, bool isCurPlayerLeader_, std::string newRoomName_)
      : leaderName(std::move(leaderName_)), isCurPlayerLeader(isCurPlayerLeader_), newRoomName(std::move(newRoomName_)) {}
  std::string leaderName;
  bool isCurPlayerLeader;
  std::string newRoomName;
};
struct SetNewLeaderEvent final : GlobalEvent<SetNewLeaderEventArgs*> {};

}  // namespace core
