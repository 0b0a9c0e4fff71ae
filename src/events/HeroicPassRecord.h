#pragma once
#include <optional>
#include <string>

#include "engine/Json.h"

namespace events {

struct GameEventChallengeData;

// The stored pass state of one event, "heroicPass_<eventNumber>", as typed values. A missing or
// empty record reads as these defaults (a new event); a record without "isNewEvent" reads false.
struct HeroicPassData {
  bool isSpecialTicketsOfferBought = false;
  bool isHeroicPassActive = false;
  int points = 0;
  int freeRewardNumber = -1;
  int heroicPassRewardNumber = -1;
  bool isNewEvent = true;
  // Only in the records of win-streak events.
  std::optional<int> winStreakGameState;
  std::optional<int> winStreakCount;
};

// Readers and writers of the pass state record. Flags are the numbers 0 and 1; only 1 reads true.
namespace heroic_pass_record {

std::string Key(int eventNumber);
HeroicPassData Read(int eventNumber);
// The full record: the six state keys, "eventNumber", and the streak (never below 0) only for
// win-streak events.
engine::Json Full(const GameEventChallengeData& data);
// The shorter forms the purchases store: the state as it is, after the pass is bought, after the
// tickets offer is bought (both raise the points by the pass's points).
engine::Json Current(const GameEventChallengeData& data);
engine::Json AfterPassBought(const GameEventChallengeData& data, int passPoints);
engine::Json AfterTicketsOfferBought(const GameEventChallengeData& data, int passPoints);

}  // namespace heroic_pass_record
}  // namespace events
