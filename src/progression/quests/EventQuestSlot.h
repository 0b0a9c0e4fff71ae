#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEvent.h"
#include "src/ui/widgets/DayHourMinuteCountdown.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace ui {
class SButton;
}

namespace progression {

class EventQuestProgressSlot;

// One survival event in the quests tab. A running event shows its reward ladder, the next reward
// and the claim of a won reward, with a "new" mark until the pass window closes; an announced one
// its icon and the countdown to its start. The rewards claimed are kept in the server store per
// event start, so each reward of the ladder is paid once.
class EventQuestSlot final : public engine::Component {
 public:
  static constexpr const char* kProgressSlotTemplate = "EventQuestProgressSlot";

  static void BindWidgets(engine::WidgetTable& t);
  // The device-local key of the seen mark and the server key of the rewards claimed, by the
  // event's name and the Unix seconds of its start day.
  static std::string SeenKey(const events::GameEvent& event);
  static std::string RewardsGotKey(const events::GameEvent& event);

  void Awake() override;
  void OnDestroy() override;

  void SetGameEventData(std::shared_ptr<events::GameEvent> event);
  void SetAsAnnounce(bool announce) { isAnnounce_ = announce; }
  void UpdateProgress();
  void UpdateLocalization();
  // The survival mode opened: the slot shows, an announced one starts its countdown.
  void ShowSlot();

  void OnGetRewardClick();
  void OnSelectEventClick();

  const std::shared_ptr<events::GameEvent>& gameEventData() const { return gameEventData_; }
  const std::vector<EventQuestProgressSlot*>& progressSlots() const { return progressSlots_; }
  const std::string& eventKey() const { return eventKey_; }
  bool isAnnounce() const { return isAnnounce_; }
  bool isNewShown() const;
  bool isClaimShown() const;
  bool isNextRewardShown() const;
  bool isHorizontalNextReward() const;
  const std::string& rewardValue() const;
  const std::string& nextRewardValue() const;
  const std::string& timerText() const;

 private:
  void OnLanguageChange() { UpdateLocalization(); }
  void OnBattlePassPanelClose();
  void LoadRewardsGot(events::SurvivalModeEventData& event, std::size_t steps);
  void ShowNew();
  void StartTimer();
  // Writes the time to the start when a shown number changed; false once it has come.
  bool ShowTimeLeft();
  engine::Routine AnnouncementTimer();

  engine::Ref<engine::GameObject> newPanel_;
  engine::Ref<engine::GameObject> mainContent_;
  engine::Ref<engine::Image> eventIcon_;
  engine::Ref<engine::Text> eventName_;
  engine::Ref<engine::Text> eventDescription_;
  engine::Ref<engine::Text> rewardValue_;
  engine::Ref<engine::Transform> progress_;
  engine::Ref<engine::GameObject> horizontalNextReward_;
  engine::Ref<engine::GameObject> verticalNextReward_;
  engine::Ref<engine::GameObject> nextReward_;
  engine::Ref<engine::Text> horizontalNextRewardValue_;
  engine::Ref<engine::Text> verticalNextRewardValue_;
  engine::Ref<engine::Text> nextRewardValue_;
  engine::Ref<ui::SButton> getRewardButton_;
  engine::Ref<ui::SButton> selectEventButton_;
  engine::Ref<engine::GameObject> announcementContent_;
  engine::Ref<engine::Image> announceEventIcon_;
  engine::Ref<engine::Text> announceEventName_;
  engine::Ref<engine::Text> timerText_;
  std::shared_ptr<events::GameEvent> gameEventData_;
  std::vector<EventQuestProgressSlot*> progressSlots_;
  // The day, hour and minute units; the text is rebuilt only when a shown number changes.
  ui::DayHourMinuteCountdown countdown_;
  std::string eventStartsIn_;
  bool isAnnounce_ = false;
  std::string eventKey_;
  engine::Coroutine timer_;
  core::Subscriptions subs_;
};

}  // namespace progression
