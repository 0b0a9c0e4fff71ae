#pragma once
#include <map>
#include <string>
#include <utility>

namespace social {

// What party members share of their progress and strength, by account id, and what a party of
// mixed progress plays from it: the lowest reached worlds, an average hero and mob coefficients.
class PartyStats {
 public:
  struct Maps {
    int normal = 0;
    int hard = 0;
  };
  struct Stats {
    int health = 0;
    float dps = 0;
  };
  // A member's tickets of the current game event.
  struct Tickets {
    int common = 0;
    int golden = 0;
  };

  // A negative value keeps a known member's stored one, and is stored as 0 for a new member.
  void UpdatePlayerMaps(const std::string& id, int normal, int hard);
  void AddPlayerStats(const std::string& id, Stats stats) { stats_[id] = stats; }
  void SetPlayerTickets(const std::string& id, Tickets tickets) { tickets_[id] = tickets; }
  void Clear();

  const std::map<std::string, Maps>& maps() const { return maps_; }
  const std::map<std::string, Stats>& stats() const { return stats_; }
  const std::map<std::string, Tickets>& tickets() const { return tickets_; }

  // The lowest reached world of all members; the largest int when none is known.
  int GetMaxNormalMapNumber() const;
  int GetMaxHardMapNumber() const;
  bool IsSameCurrentAdvenntureWorldNumber() const;
  bool IsSameCurrentHardWorldNumber() const;

  // The hero a member plays: on one world its own entry; in a mixed party the members' average
  // health and DPS, each truncated. Entries at 0 or below are no real hero and are skipped; with
  // no entry to go by, ownHero holds.
  Stats PartyHero(const std::string& ownId, Stats ownHero, bool sameWorld) const;
  // Strongest over weakest of a mixed party; 1 on one world or without two real values.
  float GetMobHpCoef(bool sameWorld) const;
  float GetMobDamageCoef(bool sameWorld) const;

 private:
  std::map<std::string, Maps> maps_;
  std::map<std::string, Stats> stats_;
  std::map<std::string, Tickets> tickets_;
};

}  // namespace social
