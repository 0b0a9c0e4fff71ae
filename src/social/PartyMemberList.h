#pragma once
#include <optional>
#include <string>
#include <vector>

namespace social {

// The party's member list that the leader sends with "update_group": a JSON array of
// [account id, nickname, level, icon id, progress], all text, so that no nickname can break it for
// the other members. A list in the older form (entries "id->nickname, level, icon id, progress"
// joined by "+") still reads.
class PartyMemberList {
 public:
  struct Member {
    std::string id;
    std::string nickName;
    std::string level;
    std::string iconId;
    std::string progress;
    bool operator==(const Member&) const = default;
  };

  static std::string Write(const std::vector<Member>& members);
  // None when the text is neither form.
  static std::optional<std::vector<Member>> Read(const std::string& text);
};

}  // namespace social
