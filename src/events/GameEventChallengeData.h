#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "src/events/GameEventData.h"
#include "src/progression/battlepass/BPRewardContent.h"

namespace events {

// The pack of a 0-based final rank: ranks 0 to 2 take packs 0 to 2, others the first band from
// pack 3 on that holds them, else the last pack.
int RewardPackNumber(const std::vector<GameEventRewardPack>& packs, int rank);

enum class WinStreakGameState : int { none = 0, launched = 1, win = 2 };

// An event of the points kind (heroic challenge, last stand, win streak): its pass of tiers, the
// player's tickets as the event server last told them, and its rank rewards.
struct GameEventChallengeData : GameEventData {
  std::vector<progression::BPRewardContent> rewards;  // the pass tiers in order
  bool isNewEvent = false;
  bool isHeroicPassActive = false;
  bool isSpecialTicketsOfferBought = false;
  bool isGolenTicketChoose = false;  // the run is played with a golden ticket (points x 1.5)
  int maxEnergy = 0;
  int energy = 0;        // common tickets
  int boughtEnergy = 0;  // golden tickets
  int maxPointsOnMap = 600;  // the cap of event points per run
  int points = 0;
  int freeRewardNumber = -1;        // last claimed free tier, -1 when none
  int heroicPassRewardNumber = -1;  // last claimed paid tier, -1 when none
  int newPoints = 0;  // points of the last run, to animate
  std::string coinSprite;
  std::string coinSpritePass;
  std::vector<GameEventRewardPack> rewardsPacks;
  engine::DateTime timeToNextEnergy = engine::DateTime::MinValue;  // UTC
  bool isWinStreak = false;
  std::map<int, float> winStreakCoefs;  // bonus coefficient by streak length
  int winStreakCount = 0;
  WinStreakGameState winStreakGameState = WinStreakGameState::none;

  int GetPoints() const { return points; }
  int GetRewardPackNumber(int rank) const { return RewardPackNumber(rewardsPacks, rank); }
  // 0 without a streak; a length the table lacks takes the entry keyed by the table's size.
  float GetWinStreakBonusCoef() const;
  std::string GetStartEventHeaderSprite() const { return "GameEvents/" + eventName; }
  std::string GetEventImageSprite() const { return "GameEvents/HeroicPassImages/" + eventName; }
  // The device-local "HeroicPass_<eventNumber>" (not the synced pass record).
  bool IsHeroicPassShowed() const;
  void SetHeroicPassShowed() const;
};

}  // namespace events
