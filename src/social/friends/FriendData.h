#pragma once
#include <optional>
#include <string>

namespace social {

// A player's short summary as the social screens show it. A fresh record has no name and zeros.
struct FriendData {
  std::optional<std::string> nickName;
  int level = 0;
  int iconID = 0;  // counted from 1; 0: no icon chosen
  float progressVal = 0;
};

// The friends controller's mark of an account the game server does not know: the blank summary.
inline bool IsUnknownAccount(const FriendData& data) {
  return data.nickName.value_or("").empty() && data.iconID == 1 && data.level == 0 && data.progressVal == 0;
}

}  // namespace social
