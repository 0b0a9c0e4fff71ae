#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/events/GameEventData.h"
#include "src/events/QuestGameEventQuestConfig.h"
#include "src/events/QuestGameEventQuestData.h"

namespace core {
struct Chest;
}

namespace events {

// One reward on the quests event's points track; exactly one kind is set (none: it grants nothing).
struct QuestsEventReward {
  const core::Chest* chest = nullptr;
  std::string chestName;  // the chest definition's name, for the chest opening
  int gold = 0;
  int ingots = 0;
  int crystals = 0;
  std::string heroName;
  std::string skinName;
  int points = 0;  // event points at which it can be claimed
  bool isReceived = false;
};

// A running or announced quests event: its quests by day and its points track.
struct QuestsGameEventData final : GameEventData {
  QuestsGameEventData() { eventType = GameEventType::quests_event; }

  // The quest configurations the quests refer to; owned here so the references stay valid.
  std::vector<std::unique_ptr<QuestGameEventQuestConfig>> questConfigs;
  // Day 0's quests first, then day 1's, in listed order; the index is the quest number.
  std::vector<QuestGameEventQuestData> quests;
  std::vector<QuestsEventReward> rewards;
  int points = 0;
  std::string coinImage;  // set only while the event runs
  std::string questSlotBg;
  std::string questPanelBg;
  std::string heroImage;  // may be empty
  std::string titleTk;

  int GetCompletedQuestsCount() const;
  int GetReceivedRewardsCount() const;
  // Day d is reached from 00:00 of the start date plus d days.
  bool IsDayReached(int day, engine::DateTime now) const;
  // Which quests are reached and which wait for an earlier day's claims: once a reached day has an
  // unclaimed quest, every quest of the later reached days is locked.
  void UpdateQuestAvailableState(engine::DateTime now);
  // The saved progress: "rewardsReceived", "points" and each quest's "value" and "isComplete", in
  // that order.
  engine::Json GetProgressJson() const;
  // Some unclaimed quest has reached exactly its target.
  bool CanClaimQuest() const;
  // Some reward's points are reached and it is not received.
  bool HasOpenReward() const;
  void SetCoinAndEventImagesToQuests(const std::string& coin, const std::string& eventIcon);
};

}  // namespace events
