/*
 * Rebuilds a line of event buttons from GameEventsSystem and sizes it to the buttons that are
 * shown. eventsButtons_ holds the hidden buttons of locked modes as well, while activeEventsCount_
 * counts only the shown ones. OnGameModeUnlock moves buttons from the first group to the second
 * without a rebuild. Both paths end in UpdateLineWidth, which must follow any change of the count.
 */
#include "src/ui/modes/GameEventsPanel.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventsSystem.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/run/GameModeEvents.h"
#include "src/ui/modes/SurvivalModeButton.h"
#include "src/ui/modes/TimeModeButton.h"

namespace ui {

void GameEventsPanel::BindWidgets(engine::WidgetTable& t) { t.Widget("", &GameEventsPanel::content_); }

void GameEventsPanel::Awake() {
  subs_.Add<run::OnGameEventsLoadEvent>(this, &GameEventsPanel::OnGameEventsLoaded);
  subs_.Add<run::OnGameModeUnlockEvent>(this, &GameEventsPanel::OnGameModeUnlock);
  // The menu made again after a run finds the events already read.
  OnGameEventsLoaded();
}

void GameEventsPanel::OnDestroy() { subs_.Clear(); }

// Returns null, after logging, when the layout is missing; then nothing is stored or counted, and
// the callers skip the event.
engine::GameObject* GameEventsPanel::AddButton(const char* prefab, bool unlocked) {
  engine::GameObject* made = engine::Layouts::Instantiate(prefab, &content_->transform());
  if (!made) {
    engine::Log::Error(std::string("GameEventsPanel: no layout ") + prefab);
    return nullptr;
  }
  eventsButtons_.emplace_back(made);
  if (unlocked) {
    ++activeEventsCount_;
  } else {
    made->SetActive(false);
  }
  return made;
}

// Starts from nothing each time, so a repeated load leaves no doubled buttons. Without an events
// system the line ends up empty and hidden.
void GameEventsPanel::OnGameEventsLoaded() {
  for (const engine::Ref<engine::GameObject>& button : eventsButtons_) {
    if (!button) continue;
    // Out of the line at once, so its layout counts it no more.
    button->SetActive(false);
    engine::Destroy(*button);
  }
  eventsButtons_.clear();
  activeEventsCount_ = 0;
  const events::GameEventsSystem* system = events::GameEventsSystem::Get();
  if (system) {
    const engine::DateTime now = core::TimeManager::GetLocalTime();
    for (const std::shared_ptr<events::GameEvent>& event : system->GetActiveEvents()) {
      // An event runs from its start date, included, to its end date, excluded.
      if (event->endDate <= now || event->startDate > now) continue;
      if (event->eventType == events::GameEventType::survival_mode) {
        if (engine::GameObject* made = AddButton(survivalModeButtonPrefab, modes::SurvivalModeController::IsUnlock())) {
          // The event is set on hidden buttons too, so a later unlock only has to show them. The
          // layout must carry this component, as the result is used unchecked.
          made->GetComponent<SurvivalModeButton>()->SetEvent(event);
        }
      } else if (event->eventType == events::GameEventType::time_mode) {
        if (engine::GameObject* made = AddButton(timeModeButtonPrefab, modes::TimeModeController::isUnlock())) {
          made->GetComponent<TimeModeButton>()->SetEvent(event);
        }
      }
    }
    // Announced events follow the running ones in the line. Only survival events are announced
    // here, and their dates are not checked.
    for (const std::shared_ptr<events::GameEvent>& event : system->GetAnnounceEvents()) {
      if (event->eventType != events::GameEventType::survival_mode) continue;
      if (engine::GameObject* made = AddButton(survivalModeButtonPrefab, modes::SurvivalModeController::IsUnlock())) {
        auto* button = made->GetComponent<SurvivalModeButton>();
        button->SetEvent(event);
        button->SetAsAnnouncement();
      }
    }
  }
  UpdateLineWidth();
}

void GameEventsPanel::OnGameModeUnlock(const run::GameModeType& mode) {
  const bool survival = mode == run::GameModeType::survival;
  if (survival || mode == run::GameModeType::time) {
    for (const engine::Ref<engine::GameObject>& button : eventsButtons_) {
      if (!button || button->activeInHierarchy()) continue;
      // The button's component tells its mode, so announced survival buttons are revealed along
      // with the running ones.
      const bool ofMode = survival ? button->GetComponent<SurvivalModeButton>() != nullptr
                                   : button->GetComponent<TimeModeButton>() != nullptr;
      if (!ofMode) continue;
      button->SetActive(true);
      ++activeEventsCount_;
    }
  }
  UpdateLineWidth();
}

void GameEventsPanel::UpdateLineWidth() {
  if (activeEventsCount_ == 0) {
    content_->gameObject().SetActive(false);
    return;
  }
  content_->gameObject().SetActive(true);
  // Two buttons share a column and an odd one takes a column of its own: 3 buttons make (3 + 1) /
  // 2 = 2 columns, 2 * (625 + 35) = 1320 wide.
  const int columns = (activeEventsCount_ + 1) / 2;
  const engine::Vector2 size = content_->sizeDelta();
  content_->set_sizeDelta({columns * (kButtonWidth + kColumnSpacing), size.y});
}

}  // namespace ui
