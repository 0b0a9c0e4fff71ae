/*
 * Runs one time-mode event's button: its lock, new-event alert, countdown and click. Start does
 * nothing without an event, so SetEvent must come first; it then builds the key under which the
 * round is stored as seen, subscribes, draws the button and starts the countdown routine. Panel
 * events and language changes redraw parts of it later. Closing the panel while the mode is
 * unlocked, or playing the event, stores the round as seen, which keeps the alert from being
 * raised for it again.
 */
#include "src/ui/modes/TimeModeButton.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/modes/GameModePanelEvents.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeEvents.h"
#include "src/social/GroupController.h"
#include "src/ui/modes/GameModeButton.h"
#include "src/ui/modes/ModeButtonEvents.h"

namespace ui {
namespace {

bool IsUnlock() { return modes::TimeModeController::isUnlock(); }

}  // namespace

void TimeModeButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Button", &TimeModeButton::levelBg_);
  t.Widget("Button/mapName", &TimeModeButton::mapName_);
  t.Widget("LockPanel", &TimeModeButton::lockPanel_);
  t.Widget("LockPanel/LevelImage", &TimeModeButton::lockPanelLevelImage_);
  t.Widget("LockPanel/Description", &TimeModeButton::lockDescription_);
  t.Widget("TimerPanel", &TimeModeButton::timerPanel_);
  t.Widget("TimerPanel/Text", &TimeModeButton::timerText_);
  t.Widget("Info", &TimeModeButton::infoButton_);
  t.Widget("Alert", &TimeModeButton::alert_);
  t.Click("Button", &TimeModeButton::OnButtonClick);
  t.Click("Info", &TimeModeButton::OnInfoClick);
}

void TimeModeButton::SetEvent(std::shared_ptr<events::GameEvent> event) {
  // An event of another type leaves the pointer null.
  timeModeEvent_ = std::dynamic_pointer_cast<events::TimeModeEventData>(std::move(event));
}

void TimeModeButton::Start() {
  if (!timeModeEvent_) return;
  // The start day counts as UTC, so the key is the same in every time zone.
  const engine::DateTime start(timeModeEvent_->startDate.Ticks(), engine::DateTimeKind::Utc);
  // The start in Unix seconds is both part of the key and the value stored under it. An event
  // named "X" that starts on 2 January 1970 gives 86400 and the key "X86400_event".
  curTimeValue_ = static_cast<int>(core::TimeManager::GetUnixTimeSeconds(start));
  eventKey_ = timeModeEvent_->eventName + std::to_string(curTimeValue_) + "_event";
  subs_.Add<OnGameModeButtonClickEvent>(this, &TimeModeButton::OnGameModeButtonClick);
  subs_.Add<modes::OnGameModeCloseClick>(this, &TimeModeButton::OnGameModeClose);
  subs_.Add<modes::OnTimeModeUnlockEvent>(this, &TimeModeButton::OnTimeModeUnlock);
  languageListener_ = engine::Localization::LanguageChanged().Subscribe([self = engine::Ref<TimeModeButton>(this)] {
    if (self) self->OnLanguageChange();
  });
  // Needs eventKey_ and curTimeValue_, so it comes after both are set.
  AlertStep();
  mapName_->set_text(engine::Localization::Translate(timeModeEvent_->eventName));
  UpdateUI();
  SetTimeFormatLocalization();
  SetLockDescriptionText();
  if (timer_) StopCoroutine(timer_);
  timer_ = StartCoroutine(Timer());
  // Set after the UpdateUI call above, so that call leaves the timer panel as it was; later calls
  // may show it.
  timerStarted_ = true;
}

void TimeModeButton::OnDestroy() {
  subs_.Clear();
  // Zero means Start returned early and no listener was added.
  if (languageListener_ != 0) engine::Localization::LanguageChanged().Unsubscribe(languageListener_);
}

void TimeModeButton::AlertStep() {
  if (!IsUnlock()) return;
  // A stored value equal to this round's start means the round was already seen, so only the info
  // button is shown.
  if (backend::NetworkPrefs::GetInt(eventKey_, 0) == curTimeValue_) {
    infoButton_->SetActive(true);
    return;
  }
  if (GameModeButton* modesButton = GameModeButton::Get()) modesButton->ShowTimeModeAlert();
  alert_->SetActive(true);
  infoButton_->SetActive(false);
  core::GlobalEventManager::Get().GetEvent<run::OnNewModeOpenEvent>().Publish(run::GameModeType::time);
}

void TimeModeButton::StoreSeen() {
  // Writes only when the value differs, so repeated closes do not store it again.
  if (backend::NetworkPrefs::GetInt(eventKey_, 0) != curTimeValue_) backend::NetworkPrefs::SetInt(eventKey_, curTimeValue_);
}

// Three states: locked shows the unlock sentence and hides the timer, a party shows its own
// sentence over an unlocked mode, and otherwise the lock goes away. The event is read without a
// check, as the handlers that call this are subscribed only after Start has found one.
void TimeModeButton::UpdateUI() {
  if (!IsUnlock()) {
    lockPanel_->SetActive(true);
    SetLockDescriptionText();
    timerPanel_->SetActive(false);
  } else if (social::GroupController::isInGroup()) {
    lockPanel_->SetActive(true);
    lockDescription_->set_text(engine::Localization::Translate("tkNotAvailableInGroupGame"));
  } else {
    lockPanel_->SetActive(false);
    if (timerStarted_) timerPanel_->SetActive(true);
  }
  if (const modes::TimeModeController* controller = modes::TimeModeController::Get()) {
    levelBg_->set_sprite(controller->GetButtonBg(timeModeEvent_->mapNumber));
    lockPanelLevelImage_->set_sprite(controller->GetLockButtonBg(timeModeEvent_->mapNumber));
  }
}

void TimeModeButton::SetTimeFormatLocalization() {
  nextEventIn_ = engine::Localization::Translate("tkNewEventIn");
  // A sentence such as "New event in [N]" becomes "New event in", and ShowTimeLeft adds one space
  // and the time.
  engine::Localization::ReplaceAll(nextEventIn_, "[N]", "");
  // The number follows after a space of its own.
  while (!nextEventIn_.empty() && nextEventIn_.back() == ' ') nextEventIn_.pop_back();
  endsIn_ = engine::Localization::Translate("tkEndsIn");
  // The words changed: a running countdown writes its text anew.
  countdown_.LoadUnits();
  // An empty text means the countdown has written nothing yet or has ended, so there is nothing to
  // rewrite.
  if (timerStarted_ && !timerText_->text().empty()) ShowTimeLeft();
}

// The party check leaves the text as it is: the party's own sentence stands there.
void TimeModeButton::SetLockDescriptionText() {
  if (social::GroupController::isInGroup()) return;
  lockDescription_->set_text(LockText(engine::Localization::Translate("tkOpenExpeditionModeDescription")));
}

std::string TimeModeButton::LockText(std::string expeditionSentence) {
  // The order matters little for the marks, since "</>" does not contain "<>", and the inserted
  // colour has no 6 for the digit swap to spoil. "Pass <>6</>" ends as "Pass
  // <color=#FCF907FF>4</color>".
  engine::Localization::ReplaceAll(expeditionSentence, "<>", "<color=#FCF907FF>");
  engine::Localization::ReplaceAll(expeditionSentence, "6", "4");
  engine::Localization::ReplaceAll(expeditionSentence, "</>", "</color>");
  return expeditionSentence;
}

void TimeModeButton::OnLanguageChange() {
  SetTimeFormatLocalization();
  SetLockDescriptionText();
}

void TimeModeButton::OnGameModeButtonClick() {
  mapName_->set_text(engine::Localization::Translate(timeModeEvent_->eventName));
  // No party event is subscribed here, so a party joined or left since the last redraw shows on
  // the lock panel now.
  UpdateUI();
  SetTimeFormatLocalization();
  SetLockDescriptionText();
}

void TimeModeButton::OnGameModeClose() {
  // A locked mode is not stored as seen, so the alert can still be raised when it unlocks.
  if (IsUnlock()) StoreSeen();
  alert_->SetActive(false);
  infoButton_->SetActive(true);
}

void TimeModeButton::OnTimeModeUnlock() { AlertStep(); }

void TimeModeButton::OnButtonClick() {
  // The conditions that show the lock panel also stop the click.
  if (!timeModeEvent_ || !IsUnlock() || social::GroupController::isInGroup()) return;
  StoreSeen();
  // The event and the mode are set before publishing, because listeners such as the world caption
  // read both in their handlers.
  if (modes::TimeModeController* controller = modes::TimeModeController::Get()) controller->SetCurrentEvent(timeModeEvent_);
  run::GameModeController::SetTimeMode();
  core::GlobalEventManager::Get().GetEvent<OnTimeModeButtonClickEvent>().Publish();
}

void TimeModeButton::OnInfoClick() {
  if (timeModeEvent_) core::GlobalEventManager::Get().GetEvent<modes::OnTimeModeInfoButtonClickEvent>().Publish(timeModeEvent_);
}

float TimeModeButton::ShowTimeLeft() {
  const engine::TimeSpan left = timeModeEvent_->endDate - core::TimeManager::GetLocalTime();
  if (left.Ticks() <= 0) return -1;
  // Update tells whether the shown value changed; if not, the text stays, but the wait is still
  // returned.
  if (countdown_.Update(left)) {
    std::string text = timeModeEvent_->isShowNextEventTimer ? nextEventIn_ : endsIn_;
    text += ' ';
    countdown_.AppendValue(text);
    timerText_->set_text(std::move(text));
  }
  return countdown_.wait();
}

engine::Routine TimeModeButton::Timer() {
  SetTimeFormatLocalization();
  while (true) {
    const float wait = ShowTimeLeft();
    // A negative wait is the end signal: the text is emptied, the end is published once and the
    // routine finishes.
    if (wait < 0) {
      timerText_->set_text("");
      core::GlobalEventManager::Get().GetEvent<modes::OnTimeModeTimerEndEvent>().Publish();
      co_return;
    }
    co_await engine::WaitForSeconds{wait};
  }
}

bool TimeModeButton::isLockShown() const { return lockPanel_->activeSelf(); }
bool TimeModeButton::isAlertShown() const { return alert_->activeSelf(); }
bool TimeModeButton::isInfoShown() const { return infoButton_->activeSelf(); }
bool TimeModeButton::isTimerShown() const { return timerPanel_->activeSelf(); }

}  // namespace ui
