/*
 * Checks that a party's member list survives writing and reading whatever the nicknames contain,
 * and that the older text form is still read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/social/PartyMemberList.h"

namespace {

using social::PartyMemberList;
using Members = std::vector<PartyMemberList::Member>;

TEST(PartyMemberList, EveryNicknameComesBackAsItWentAndTheOlderFormStillReads) {
  for (const std::string nick : {"Ann", "A+n", "A, n", "A|n", "A->n", "A\"n\\", "[Ann]", "Жанна", ""}) {
    const Members sent{{"101", nick, "3", "2", "0.25"}, {"102", "Bob", "1", "0", "0"}};
    EXPECT_EQ(PartyMemberList::Read(PartyMemberList::Write(sent)), sent) << nick;
  }
  EXPECT_EQ(PartyMemberList::Read("101->Ann, 3, 2, 0.25+102->Bob, 1, 0, 0"),
            (Members{{"101", "Ann", "3", "2", "0.25"}, {"102", "Bob", "1", "0", "0"}}));
  // Wrong field counts, wrong types and cut-off text give no list at all. In "101->A+n, 3, 2, 0"
  // the nickname's plus sign splits the entry in two.
  for (const char* broken : {"", "101->Ann, 3, 2", "101->A+n, 3, 2, 0", "[[\"101\", \"Ann\"]]", "[[101, 2, 3, 4, 5]]", "[{}]", "[1"}) {
    EXPECT_EQ(PartyMemberList::Read(broken), std::nullopt) << broken;
  }
}

}  // namespace
