#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "services/DesktopStore.h"

namespace social {

// The friends list's least form: the friends' names, and their desktop-store ids by name.
class FriendListController final : public engine::Component {
 public:
  using SteamIds = std::vector<std::pair<std::string, services::DesktopStore::UserId>>;


  const std::vector<std::string>& friends() const { return friends_; }
  void SetFriends(std::vector<std::string> friends) { friends_ = std::move(friends); }

  // Store ids of the names in list order; at the first name that is no store friend that name
  // leaves the friends list and the answer is none.
  std::optional<SteamIds> GetPlayersSteamId(const std::vector<std::string>& names);

 private:
  std::vector<std::string> friends_;
};

}  // namespace social
