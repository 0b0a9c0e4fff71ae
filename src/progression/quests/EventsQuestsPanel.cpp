/*
 * Keeps one slot object per event quest under this component's transform, with a title over them.
 * Awake subscribes and runs the first build; each later load event throws the old slots away and
 * builds them again from the events system. The survival unlock builds nothing and only shows the
 * slots already made. eventsQuests_ is the shared state, and its order, running before announced,
 * is the order slots() returns. Both paths set the title first and rebuild the layout last.
 */
#include "src/progression/quests/EventsQuestsPanel.h"

#include <memory>

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventsSystem.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/progression/quests/EventQuestSlot.h"
#include "src/run/GameModeEvents.h"

namespace progression {

// title_ is used without a null check from Awake on, so it must be bound before then.
void EventsQuestsPanel::BindWidgets(engine::WidgetTable& t) { t.Widget("title", &EventsQuestsPanel::title_); }

void EventsQuestsPanel::Awake() {
  // The tab's column places what follows below however many slots the section holds.
  gameObject().AddComponent<engine::ContentSizeFitter>().set_verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  subs_.Add<run::OnGameEventsLoadEvent>(this, &EventsQuestsPanel::OnGameEventsLoaded);
  subs_.Add<run::OnGameModeUnlockEvent>(this, &EventsQuestsPanel::OnGameModeUnlock);
  // The menu made again after a run finds the events already read.
  OnGameEventsLoaded();
}

void EventsQuestsPanel::OnDestroy() { subs_.Clear(); }

// Returns null when the layout or its component is missing. Callers then skip that event, and
// eventsQuests_ gets no entry that would keep the title up.
EventQuestSlot* EventsQuestsPanel::AddSlot() {
  engine::GameObject* made = engine::Layouts::Instantiate(kSlotTemplate, &transform());
  EventQuestSlot* slot = made ? made->GetComponent<EventQuestSlot>() : nullptr;
  if (!slot) {
    engine::Log::Error("EventsQuestsPanel: no EventQuestSlot layout with its EventQuestSlot");
    return nullptr;
  }
  eventsQuests_.emplace_back(made);
  return slot;
}

void EventsQuestsPanel::OnGameEventsLoaded() {
  for (const engine::Ref<engine::GameObject>& made : eventsQuests_) {
    if (!made) continue;
    // Out of the column at once, so its layout counts it no more.
    made->SetActive(false);
    engine::Destroy(*made);
  }
  eventsQuests_.clear();
  if (const events::GameEventsSystem* system = events::GameEventsSystem::Get()) {
    const engine::DateTime now = core::TimeManager::GetLocalTime();
    for (const std::shared_ptr<events::GameEvent>& event : system->GetActiveEvents()) {
      // The start is inclusive and the end exclusive: an event from 10:00 to 12:00 gets a slot at
      // 10:00 and none at 12:00.
      if (!event->questData || event->endDate <= now || event->startDate > now) continue;
      if (EventQuestSlot* slot = AddSlot()) slot->SetGameEventData(event);
    }
    for (const std::shared_ptr<events::GameEvent>& event : system->GetAnnounceEvents()) {
      EventQuestSlot* slot = AddSlot();
      if (!slot) continue;
      // Set first, so the slot already counts as announced when its event arrives.
      slot->SetAsAnnounce(true);
      slot->SetGameEventData(event);
    }
  }
  title_->SetActive(!eventsQuests_.empty() && modes::SurvivalModeController::IsUnlock());
  RefreshLayout();
}

void EventsQuestsPanel::OnGameModeUnlock(const run::GameModeType& mode) {
  if (mode != run::GameModeType::survival) return;
  for (EventQuestSlot* slot : slots()) slot->ShowSlot();
  // No lock check here, unlike after a load, since this event is itself the unlock.
  title_->SetActive(!eventsQuests_.empty());
  RefreshLayout();
}

// The tab's column places what follows by this section's new height.
void EventsQuestsPanel::RefreshLayout() {
  // Without a RectTransform as parent, the section's own rect is rebuilt instead.
  auto* column = dynamic_cast<engine::RectTransform*>(transform().parent());
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column ? *column : *GetComponent<engine::RectTransform>());
}

std::vector<EventQuestSlot*> EventsQuestsPanel::slots() const {
  std::vector<EventQuestSlot*> list;
  for (const engine::Ref<engine::GameObject>& made : eventsQuests_) {
    if (auto* slot = made ? made->GetComponent<EventQuestSlot>() : nullptr) list.push_back(slot);
  }
  return list;
}

bool EventsQuestsPanel::isTitleShown() const { return title_->activeSelf(); }

}  // namespace progression
