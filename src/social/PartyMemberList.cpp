/*
 * Turns the party's member list into message text and back. Writing produces JSON only, while
 * reading picks a parser by the first character. Both parsers are all or nothing: one malformed
 * entry rejects the whole list, so callers never get part of a party.
 */
#include "src/social/PartyMemberList.h"

#include "engine/Json.h"
#include "src/social/CommandText.h"

namespace social {
namespace {

std::optional<std::vector<PartyMemberList::Member>> ReadJson(const std::string& text) {
  // With exceptions turned off, a syntax error yields a discarded value that the next line tests.
  const engine::Json list = engine::Json::parse(text, nullptr, false);
  if (list.is_discarded() || !list.is_array()) return std::nullopt;
  std::vector<PartyMemberList::Member> members;
  for (const engine::Json& entry : list) {
    if (!entry.is_array() || entry.size() != 5) return std::nullopt;
    for (const engine::Json& field : entry) {
      // Checked before the fields are read as strings below, since reading another JSON type that
      // way throws.
      if (!field.is_string()) return std::nullopt;
    }
    members.push_back({entry[0].get<std::string>(), entry[1].get<std::string>(), entry[2].get<std::string>(),
                       entry[3].get<std::string>(), entry[4].get<std::string>()});
  }
  return members;
}

std::optional<std::vector<PartyMemberList::Member>> ReadJoined(const std::string& text) {
  std::vector<PartyMemberList::Member> members;
  for (const std::string& entry : CommandText::Split(text, "+")) {
    // For "7->Ann, 3, 2, 40" the parts are "7" and "Ann, 3, 2, 40"; the second then splits into
    // nickname, level, icon id and progress.
    const std::vector<std::string> parts = CommandText::Split(entry, "->");
    if (parts.size() != 2) return std::nullopt;
    const std::vector<std::string> summary = CommandText::Split(parts[1], ", ");
    if (summary.size() != 4) return std::nullopt;
    members.push_back({parts[0], summary[0], summary[1], summary[2], summary[3]});
  }
  return members;
}

}  // namespace

std::string PartyMemberList::Write(const std::vector<Member>& members) {
  engine::Json list = engine::Json::array();
  for (const Member& m : members) list.push_back(engine::Json::array({m.id, m.nickName, m.level, m.iconId, m.progress}));
  // A nickname that is not UTF-8 travels with replacement characters rather than not at all.
  return list.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::optional<std::vector<PartyMemberList::Member>> PartyMemberList::Read(const std::string& text) {
  // The opening bracket of a JSON array selects the form, so an older-form list whose first id
  // began with "[" would be parsed as JSON.
  return !text.empty() && text.front() == '[' ? ReadJson(text) : ReadJoined(text);
}

}  // namespace social
