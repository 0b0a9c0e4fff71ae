/*
 * Checks the arithmetic behind a party's shared numbers without any client or server: the lowest
 * map leads, and heroes are averaged while mobs grow with the gap between members.
 */
#include <gtest/gtest.h>

#include <limits>

#include "src/social/PartyStats.h"

namespace party_stats_tests {

using social::PartyStats;

TEST(PartyStats, MapsKeepWhatANegativeValueLeavesAndTheLowestLeads) {
  PartyStats party;
  // With no members there is no lowest map, so the largest int stands in.
  EXPECT_EQ(party.GetMaxNormalMapNumber(), std::numeric_limits<int>::max());
  EXPECT_TRUE(party.IsSameCurrentAdvenntureWorldNumber());
  party.UpdatePlayerMaps("new", 2, -1);
  EXPECT_EQ(party.maps().at("new").hard, 0) << "a new member's unknown map is 0";
  party.UpdatePlayerMaps("new", -1, 1);
  // A negative value means "keep", so normal becomes 4 while hard stays at 1.
  party.UpdatePlayerMaps("new", 4, -1);
  EXPECT_EQ(party.maps().at("new").normal, 4);
  EXPECT_EQ(party.maps().at("new").hard, 1);
  party.UpdatePlayerMaps("b", 3, 1);
  party.UpdatePlayerMaps("c", 5, 1);
  // The normal maps are 4, 3 and 5, so 3 leads and they differ, while the hard maps are all 1.
  EXPECT_EQ(party.GetMaxNormalMapNumber(), 3);
  EXPECT_FALSE(party.IsSameCurrentAdvenntureWorldNumber());
  EXPECT_TRUE(party.IsSameCurrentHardWorldNumber());
}

TEST(PartyStats, AMixedPartyPlaysTheAverageHeroAgainstMobsScaledByStrongestOverWeakest) {
  struct Case {
    const char* name;
    std::vector<PartyStats::Stats> members;  // the first is the own
    bool sameWorld;
    int health;
    float dps;
    float hpCoef;
    float damageCoef;
  };
  // In the first row health is (1000 + 3000 + 2000) / 3 = 2000 and the mob factor is 3000 / 1000 =
  // 3. In the third, 2001 / 2 truncates to 1000, while the factor 1001 / 1000 keeps its fraction.
  const Case cases[] = {
      {"three on different worlds", {{1000, 50}, {3000, 150}, {2000, 100}}, false, 2000, 100, 3, 3},
      {"on one world each keeps its own", {{1000, 50}, {3000, 150}}, true, 1000, 50, 1, 1},
      {"averages truncate", {{1001, 51}, {1000, 50}}, false, 1000, 50, 1.001f, 1.02f},
      {"halves", {{1500, 10}, {1000, 10}}, false, 1250, 10, 1.5f, 1},
      {"a missing hero is skipped", {{0, 0}, {3000, 150}, {1000, 50}}, false, 2000, 100, 3, 3},
      {"no stats at all keep the own hero", {}, false, 700, 70, 1, 1},
  };
  const PartyStats::Stats ownHero{700, 70};
  for (const Case& c : cases) {
    PartyStats party;
    // The position serves as the player's id, so "0" below is the own hero.
    for (std::size_t i = 0; i < c.members.size(); ++i) party.AddPlayerStats(std::to_string(i), c.members[i]);
    const PartyStats::Stats hero = party.PartyHero("0", ownHero, c.sameWorld);
    EXPECT_EQ(hero.health, c.health) << c.name;
    EXPECT_FLOAT_EQ(hero.dps, c.dps) << c.name;
    EXPECT_FLOAT_EQ(party.GetMobHpCoef(c.sameWorld), c.hpCoef) << c.name;
    EXPECT_FLOAT_EQ(party.GetMobDamageCoef(c.sameWorld), c.damageCoef) << c.name;
  }
}

}  // namespace party_stats_tests
