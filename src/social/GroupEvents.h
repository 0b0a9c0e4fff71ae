#pragma once
#include <string>
#include <utility>

#include "src/core/events/GlobalEvent.h"

namespace social {

// Payload strings are account ids.

// Members or pending invitations changed.
struct OnGroupChangeEvent final : core::GlobalEvent<> {};
// The party ended and the player plays alone again.
struct OnGroupResetEvent final : core::GlobalEvent<> {};
// A party invitation the player can answer: (inviter's account id, inviter's name).
struct OnInviteCommandGetEvent final : core::GlobalEvent<std::pair<std::string, std::string>> {};
// The invitee refused, or its invitation ran out.
struct OnInviteGroupRejectEvent final : core::GlobalEvent<std::string> {};
// The player joined another player's party.
struct OnInviteAcceptClickEvent final : core::GlobalEvent<> {};
// A party member's device got the leader's "start" command, with world, mode and region set.
struct OnCommandStartGetEvent final : core::GlobalEvent<> {};
// A member's reached worlds arrived at the leader.
struct OnMapsInGroupUpdateEvent final : core::GlobalEvent<> {};
// An invitation was answered with a version mismatch: ("ownLowVersion", "") or
// ("playerLowVersion", the invitee's name).
struct OnPlayerInviteFailEvent final : core::GlobalEvent<std::pair<std::string, std::string>> {};

// Requests of the social windows: (account id, whether that player is online).
struct OnInvitePlayerToGroupClickEvent final : core::GlobalEvent<std::pair<std::string, bool>> {};
struct OnCancelPlayerInviteClickEvent final : core::GlobalEvent<std::string> {};
struct OnExcludeFromGroupClickEvent final : core::GlobalEvent<std::string> {};
struct OnLeaveFromGroupClickEvent final : core::GlobalEvent<std::string> {};
struct OnDisbandGroupClickEvent final : core::GlobalEvent<> {};
// A party window asks for a friend to invite: the social screen opens on the friends list.
struct OnInviteClickEvent final : core::GlobalEvent<> {};
// Event parties. The leader's game-event run is in its room: the members are told to follow.
struct OnGameEventGroupLeaderStartPlayEvent final : core::GlobalEvent<> {};
// On a member, the leader's "game_event_start_play" arrived (the region already taken over).
struct OnGameEventGroupStartPlayEvent final : core::GlobalEvent<> {};
// A member's event tickets arrived (or the own ones were stored).
struct PlayerTickets {
  std::string id;
  int common = 0;
  int golden = 0;
};
struct OnGroupPlayerTicketsUpdateEvent final : core::GlobalEvent<PlayerTickets> {};
// An event-party invitation the player can answer.
struct EventInvite {
  std::string id;
  std::string name;
  int eventNumber = 0;
};
struct OnInviteEventCommandGetEvent final : core::GlobalEvent<EventInvite> {};
// A party place's invite button.
struct OnGroupSlotClickEvent final : core::GlobalEvent<> {};

}  // namespace social
