#pragma once
#include "src/core/events/GlobalEvent.h"

namespace social {

class FriendRequestSlot;

// A tab of the social screen opened: the other two close.
struct OnFriendsListButtonClickEvent final : core::GlobalEvent<> {};
struct OnFriendsRequestsButtonClickEvent final : core::GlobalEvent<> {};
struct OnFriendsInvitesButtonClickEvent final : core::GlobalEvent<> {};
// An incoming request's row was answered; the row is valid for the call only.
struct OnAcceptFriendRequestClickEvent final : core::GlobalEvent<FriendRequestSlot*> {};
struct OnDeclineFriendRequestClickEvent final : core::GlobalEvent<FriendRequestSlot*> {};

}  // namespace social
