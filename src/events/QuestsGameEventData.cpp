#include "src/events/QuestsGameEventData.h"

#include <algorithm>

namespace events {

int QuestsGameEventData::GetCompletedQuestsCount() const {
  return static_cast<int>(
      std::count_if(quests.begin(), quests.end(), [](const QuestGameEventQuestData& q) { return q.isComplete; }));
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
