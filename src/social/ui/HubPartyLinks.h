#pragma once
#include <functional>
#include <string>

namespace social {

// What the hub party panel asks of windows it does not own, per client: the online players window
// that picks whom to invite, and the store friends list. Unset, the panel goes without them.
struct HubPartyLinks {
  using NameCallback = std::function<void(int slotId, const std::string& name)>;
  // Shows the online players window when closed, hides it when open, then asks it for a name for
  // the slot (-1: the first free one), answered through the callback.
  std::function<void(NameCallback callback, int slotId)> askPlayerName;
  std::function<void()> hidePlayersWindow;
  std::function<bool(const std::string& name)> isFriendExist;
  std::function<void(const std::string& name)> sendAddFriendRequest;
};

}  // namespace social
