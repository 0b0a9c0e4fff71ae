#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace social {

// Invite links that open the application: an add-friend link carries the sharer's account id, a
// party-invitation link what an invitation by message would carry. The address's query parameter
// "data" waits here until the screen of its kind takes it. The state is the process's.
class DeeplinkManager final : public engine::Component {
 public:
  static constexpr const char* kAddFriendPage = "/vlm_add_friend.html?data=";
  static constexpr const char* kInvitePartyPage = "/vlm_invite_party.html?data=";

  // Called once by the start-up bootstrap: hears the platform's links and handles the launch
  // address.
  void Init();

  static void OnDeepLinkActivated(const std::string& address);
  // The launch address again, when it differs from the last one handled.
  static void UpdateLink();

  // Runs after every handled link; the id removes it again.
  static std::uint64_t SubscribeLinkActivated(std::function<void()> listener);
  static void UnsubscribeLinkActivated(std::uint64_t id);

  // Empty when no link of that kind waits.
  static const std::string& FriendID();
  static const std::string& GroupInviteData();
  // Each consumer empties only its own kind.
  static void ClearFriendID();
  static void ClearGroupInviteData();

  // Opens the share sheet with a link page's text.
  static void AddMeAsFriend(const std::string& playerName, const std::string& accountId);
  static void InviteToParty(const std::string& playerName, const std::string& linkData);

  // The decoded value of the first query piece whose decoded key is name.
  static std::optional<std::string> GetQueryParam(const std::string& address, const std::string& name);
  // "+" is a blank; percent-escapes resolved, or left as written when they don't resolve.
  static std::string DecodeQueryComponent(const std::string& text);
  // RFC 3986: all but letters, digits, "-", ".", "_" and "~" as "%XX" of the UTF-8 bytes.
  static std::string Encode(const std::string& text);
};

}  // namespace social
