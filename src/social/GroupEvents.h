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
// A party place's invite button.
struct OnGroupSlotClickEvent final : core::GlobalEvent<> {};

}  // namespace social
