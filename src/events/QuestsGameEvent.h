#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/QuestsGameEventData.h"

namespace engine {
class Transform;
}

namespace events {

class GameEventQuestsTracker;
class QuestsEventNotificationButton;

// The quests event across scenes: reads its entries, keeps the running one's progress in the
// server-synced store, opens its days, carries out the player's quest and reward claims and routes
// the quests' start buttons. Its tracker counts the progress on this client's bus.
class QuestsGameEvent final : public engine::Component {
 public:
  static constexpr const char* kEventsListKey = "QuestsEventsList";
  static constexpr const char* kEventKeyPrefix = "QuestEvent_";

  static QuestsGameEvent* Get();

  void Awake() override;
  void OnDestroy() override;

  // The event of one configuration entry, whatever its dates; a running one becomes current and
  // its progress is written at once when none is stored. None (logged) for an unreadable entry.
  std::shared_ptr<QuestsGameEventData> AddEvent(const engine::Json& entry);
  // The running event, or none.
  const std::shared_ptr<QuestsGameEventData>& questsGameEventData() const { return questsGameEventData_; }
  GameEventQuestsTracker* questsTracker() const { return questsTracker_; }

  // The current event's whole progress value, under "QuestEvent_<number>".
  void SaveQuestsData();
  // Progress keys of ended events leave the server ("removeProp"), their entries the list.
  void CheckAndDeleteOldEvents();

 private:
  void AddToEventList(const QuestsGameEventData& data);
  void ClaimQuest(const int& questNumber);
  void ClaimReward(const engine::Transform* const& slot);
  void RouteStartButton(const int& questNumber);
  void OnSelectButtonClick(const std::shared_ptr<QuestsGameEventData>& clicked);
  void Select();
  void AnswerBadge(QuestsEventNotificationButton* const& badge);
  void OnDayTimerEnd();
  void PublishUpdate();

  GameEventQuestsTracker* questsTracker_ = nullptr;
  std::shared_ptr<QuestsGameEventData> questsGameEventData_;
  core::Subscriptions subs_;
};

}  // namespace events
