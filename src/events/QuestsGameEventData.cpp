/*
 * Answers questions about an event's quests and rewards from their current state, and recomputes
 * which quests are open. The stored form is positional, so the order of quests and rewards carries
 * meaning. The open and locked marks depend on the time and the claims; they are recomputed, not
 * saved.
 */
#include "src/events/QuestsGameEventData.h"

#include <algorithm>

namespace events {

int QuestsGameEventData::GetCompletedQuestsCount() const {
  return static_cast<int>(
      std::count_if(quests.begin(), quests.end(), [](const QuestGameEventQuestData& q) { return q.isComplete; }));
}

int QuestsGameEventData::GetReceivedRewardsCount() const {
  return static_cast<int>(
      std::count_if(rewards.begin(), rewards.end(), [](const QuestsEventReward& r) { return r.isReceived; }));
}

bool QuestsGameEventData::IsDayReached(int day, engine::DateTime now) const {
  // Thirty hours after the start Days() is 1: days 0 and 1 are reached, day 2 is not.
  return now >= startDate && (now - startDate).Days() >= day;
}

// One pass that relies on the quests being sorted by day, counting the quests and claims of the
// day at hand.
void QuestsGameEventData::UpdateQuestAvailableState(engine::DateTime now) {
  bool open = true;
  int groupDay = 0;
  int groupCount = 0;
  int groupComplete = 0;
  for (QuestGameEventQuestData& quest : quests) {
    quest.isActive = IsDayReached(quest.day, now);
    if (!quest.isActive) continue;
    if (!open) {
      quest.isLockedByLastQuests = true;
      continue;
    }
    if (quest.day != groupDay) {
      // A new day begins, and the one before must be fully claimed. With 2 of 3 claimed on day 0,
      // open turns false and stays so for the rest of the pass. A day without quests blocks
      // nothing.
      open = groupComplete == groupCount;
      groupDay = quest.day;
      groupCount = 0;
      groupComplete = 0;
    }
    quest.isLockedByLastQuests = !open;
    if (!open) continue;
    ++groupCount;
    if (quest.isComplete) ++groupComplete;
  }
}

engine::Json QuestsGameEventData::GetProgressJson() const {
  engine::Json saved = engine::Json::object();
  // Only the count is stored, which is enough while the received rewards are the first ones of the
  // track.
  saved["rewardsReceived"] = GetReceivedRewardsCount();
  saved["points"] = points;
  engine::Json& list = saved["quests"] = engine::Json::array();
  for (const QuestGameEventQuestData& quest : quests) {
    list.push_back({{"value", quest.value}, {"isComplete", quest.isComplete ? 1 : 0}});
  }
  return saved;
}

bool QuestsGameEventData::CanClaimQuest() const {
  return std::any_of(quests.begin(), quests.end(), [](const QuestGameEventQuestData& q) {
    return !q.isComplete && q.config && q.value == q.ConfigValue();
  });
}

bool QuestsGameEventData::HasOpenReward() const {
  return std::any_of(rewards.begin(), rewards.end(),
                     [this](const QuestsEventReward& r) { return r.points <= points && !r.isReceived; });
}

void QuestsGameEventData::SetCoinAndEventImagesToQuests(const std::string& coin, const std::string& eventIcon) {
  for (QuestGameEventQuestData& quest : quests) {
    quest.coinIcon = coin;
    quest.eventIcon = eventIcon;
  }
}

}  // namespace events
