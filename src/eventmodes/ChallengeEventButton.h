#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventSelectButton.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace eventmodes {

// The entry of a points event in the events list: its points, the player's tickets, the time left
// or the time to its start, and a lock with its mode's unlock condition. The kinds tell their
// mode's unlock.
class ChallengeEventButton : public events::GameEventSelectButton {
 public:
  static constexpr float kRetryWait = 2.0f;   // between tries of the ticket counts
  static constexpr float kTimerStep = 60.0f;  // between refreshes of a countdown text

  static void BindWidgets(engine::WidgetTable& t);

  // Countdowns and a retry cut short while the entry was hidden go on when it shows again.
  void OnEnable() override;

  const std::shared_ptr<events::GameEventChallengeData>& challengeData() const { return eventData_; }
  void SetComingSoonYPosition(float y) { eventNameAndLevelNameCommingSoonYPosition_ = y; }

  // Reloads the common and then the golden tickets from the event server, again every 2 s until
  // both came, and then refreshes; the entry stays loading (not choosable) meanwhile.
  void UpdateSlots() override;
  // Only while the tickets block shows: the lock follows the mode's unlock.
  void UpdateUnlockState() override;
  void UpdateUI();
  // The announced look: only the info button and the time to the start.
  void ShowComingSoonUI();
  void StartStartsInTimer(engine::DateTime startDate);
  void StartEndsInTimer(engine::DateTime endDate);

 protected:
  void SetChallengeData(std::shared_ptr<events::GameEventChallengeData> data) { eventData_ = std::move(data); }
  virtual bool IsModeUnlocked() const = 0;
  virtual std::string GetOpenModeCondition() const = 0;

 private:
  void OnChooseClick();
  void OnInfoClick();
  void OnSlotsFailed(int request);
  void ShowLock();
  engine::Routine TryGetDataAgain(int request);
  engine::Routine EndsInTimer(engine::DateTime endDate);
  engine::Routine StartsInTimer(engine::DateTime startDate);

  engine::Ref<engine::GameObject> loadingPanel_;
  engine::Ref<engine::GameObject> pointsPanel_;
  engine::Ref<engine::GameObject> ticketsPanel_;
  engine::Ref<engine::GameObject> endsInPanel_;
  engine::Ref<engine::RectTransform> eventNameAndMapNameRectTransform_;
  engine::Ref<engine::Text> pointsValueText_;
  engine::Ref<engine::Text> ticketsValueText_;
  engine::Ref<engine::Text> goldTicketsValueText_;
  engine::Ref<engine::Text> endsInText_;
  engine::Ref<engine::Text> startsInText_;
  engine::Ref<ui::SButton> chooseEventButton_;
  engine::Ref<ui::SButton> infoButton_;
  engine::Ref<engine::GameObject> lockPanel_;
  engine::Ref<engine::Text> unlockConditionText_;
  float eventNameAndLevelNameCommingSoonYPosition_ = 35.0f;
  std::shared_ptr<events::GameEventChallengeData> eventData_;
  // Each UpdateSlots chain has its number; answers of an older chain are dropped.
  int slotsRequest_ = 0;
  bool retryOnEnable_ = false;
  std::optional<engine::DateTime> endsInDate_;
  std::optional<engine::DateTime> startsInDate_;
  engine::Coroutine endsInTimer_;
  engine::Coroutine startsInTimer_;
};

}  // namespace eventmodes
