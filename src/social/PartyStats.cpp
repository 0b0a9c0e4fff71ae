/*
 * Keeps per-member tables keyed by account id and derives the party's shared values from them on
 * each call, with nothing cached. World progress feeds the lowest-world and same-world queries,
 * while health and DPS feed the average hero and the mob coefficients. The caller passes in
 * whether the party is on one world; the hero and coefficient methods don't work it out from the
 * stored maps.
 */
#include "src/social/PartyStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace social {
namespace {

template <class Map, class Field>
bool AllSame(const Map& table, Field field) {
  // Comparing neighbours is enough, because equality carries along the whole table. An empty table
  // or a single member counts as the same.
  return std::adjacent_find(table.begin(), table.end(), [&](const auto& a, const auto& b) {
           return a.second.*field != b.second.*field;
         }) == table.end();
}

template <class Map, class Field>
int Lowest(const Map& table, Field field) {
  int lowest = std::numeric_limits<int>::max();
  for (const auto& entry : table) lowest = std::min(lowest, entry.second.*field);
  return lowest;
}

// Strongest over weakest among the values above 0.
template <class Field>
float Ratio(const std::map<std::string, PartyStats::Stats>& stats, Field field) {
  float low = 0;
  float high = 0;
  for (const auto& entry : stats) {
    const auto value = static_cast<float>(entry.second.*field);
    if (value <= 0) continue;
    // Here 0 means that no value has been taken yet, which can't clash with a real one since those
    // are above 0. Healths of 100, 0 and 250 give 250 / 100 = 2.5.
    low = low == 0 ? value : std::min(low, value);
    high = std::max(high, value);
  }
  return low > 0 ? high / low : 1.0f;
}

}  // namespace

void PartyStats::UpdatePlayerMaps(const std::string& id, int normal, int hard) {
  const auto known = maps_.find(id);
  if (known == maps_.end()) {
    maps_[id] = Maps{std::max(normal, 0), std::max(hard, 0)};
    return;
  }
  // Each value is judged separately, so an update may change one and keep the other; 0 is a real
  // value and overwrites.
  if (normal >= 0) known->second.normal = normal;
  if (hard >= 0) known->second.hard = hard;
}

void PartyStats::Clear() {
  maps_.clear();
  stats_.clear();
  tickets_.clear();
}

int PartyStats::GetMaxNormalMapNumber() const { return Lowest(maps_, &Maps::normal); }
int PartyStats::GetMaxHardMapNumber() const { return Lowest(maps_, &Maps::hard); }
bool PartyStats::IsSameCurrentAdvenntureWorldNumber() const { return AllSame(maps_, &Maps::normal); }
bool PartyStats::IsSameCurrentHardWorldNumber() const { return AllSame(maps_, &Maps::hard); }

PartyStats::Stats PartyStats::PartyHero(const std::string& ownId, Stats ownHero, bool sameWorld) const {
  if (sameWorld) {
    const auto own = stats_.find(ownId);
    return own != stats_.end() ? own->second : ownHero;
  }
  double health = 0;
  int healthCount = 0;
  double dps = 0;
  int dpsCount = 0;
  // Health and DPS have their own counts, so a member with only one real value still adds to that
  // average. Healths of 100, 0 and 151 give 251 / 2, truncated to 125.
  for (const auto& [id, entry] : stats_) {
    if (entry.health > 0) {
      health += entry.health;
      ++healthCount;
    }
    if (entry.dps > 0) {
      dps += entry.dps;
      ++dpsCount;
    }
  }
  if (healthCount > 0) ownHero.health = static_cast<int>(health / healthCount);
  if (dpsCount > 0) ownHero.dps = static_cast<float>(std::trunc(dps / dpsCount));
  return ownHero;
}

float PartyStats::GetMobHpCoef(bool sameWorld) const { return sameWorld ? 1.0f : Ratio(stats_, &Stats::health); }
float PartyStats::GetMobDamageCoef(bool sameWorld) const { return sameWorld ? 1.0f : Ratio(stats_, &Stats::dps); }

}  // namespace social
