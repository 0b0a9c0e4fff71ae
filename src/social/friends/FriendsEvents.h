/*
 * Bus events that announce changes around friendships: those about one account carry its id, while
 * the two about a whole list carry nothing, so a listener has to read that list again.
 */
#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace social {

// Payloads are account ids.
struct OnFriendsDeleteEvent final : core::GlobalEvent<> {};
struct OnMyFriendRequestAddEvent final : core::GlobalEvent<std::string> {};
struct OnFriendRequestAddEvent final : core::GlobalEvent<std::string> {};
struct OnNewFriendAddEvent final : core::GlobalEvent<std::string> {};
struct OnDeclineFriendRequestEvent final : core::GlobalEvent<std::string> {};
struct OnWithdrawFriendRequestEvent final : core::GlobalEvent<std::string> {};
struct OnOnlineFriendsChangeEvent final : core::GlobalEvent<> {};

}  // namespace social
