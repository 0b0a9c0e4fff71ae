#pragma once
#include <cstdint>
#include <memory>
#include <string>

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
class WidgetTable;
}  // namespace engine

namespace ui {

// A time-mode event on the game-mode panel's event line: a click makes the event the time mode's
// run; a countdown tells how long it lasts. Each round of an event (a new start day) raises the
// new-mode marks once, until the panel closes or the event is played.
class TimeModeButton final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Keeps only a time-mode event.
  void SetEvent(std::shared_ptr<events::GameEvent> event);
  const std::shared_ptr<events::TimeModeEventData>& timeModeEvent() const { return timeModeEvent_; }

  // The time mode shares the expedition's unlock sentence, its step 6 read as 4, marks coloured.
  static std::string LockText(std::string expeditionSentence);

  void Start() override;
  void OnDestroy() override;

  void OnButtonClick();
  void OnInfoClick();

  const std::string& eventKey() const { return eventKey_; }
  bool isLockShown() const;
  bool isAlertShown() const;
  bool isInfoShown() const;
  bool isTimerShown() const;
  engine::Text& timerText() const { return *timerText_; }
  engine::Text& lockDescription() const { return *lockDescription_; }
  engine::Text& mapName() const { return *mapName_; }

 private:
  void UpdateUI();
  void SetTimeFormatLocalization();
  void SetLockDescriptionText();
  void OnLanguageChange();
  void OnGameModeButtonClick();
  void OnGameModeClose();
  void OnTimeModeUnlock();
  void AlertStep();
  void StoreSeen();
  // Writes the time left when the shown value changed; the seconds to the next look, or below 0
  // once the event is over.
  float ShowTimeLeft();
  engine::Routine Timer();

  engine::Ref<engine::Image> levelBg_;
  engine::Ref<engine::Image> lockPanelLevelImage_;
  engine::Ref<engine::GameObject> lockPanel_;
  engine::Ref<engine::Text> lockDescription_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::GameObject> timerPanel_;
  engine::Ref<engine::Text> mapName_;
  engine::Ref<engine::GameObject> infoButton_;
  engine::Ref<engine::GameObject> alert_;
  std::string nextEventIn_, endsIn_;
  std::shared_ptr<events::TimeModeEventData> timeModeEvent_;
  engine::Coroutine timer_;
  bool timerStarted_ = false;
  // The text is rebuilt only when a shown number changes.
  DayHourMinuteCountdown countdown_;
  std::string eventKey_;
  int curTimeValue_ = 0;
  std::uint64_t languageListener_ = 0;
  core::Subscriptions subs_;
};

}  // namespace ui
