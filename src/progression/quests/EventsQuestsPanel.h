#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace progression {

class EventQuestSlot;

// The quests tab's section of survival event quests under its title: a slot for each running
// event with a reward ladder and for each announced one, rebuilt whenever the events are read.
// While the survival mode is locked the slots are made hidden; its unlock shows them.
class EventsQuestsPanel final : public engine::Component {
 public:
  static constexpr const char* kSlotTemplate = "EventQuestSlot";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // The slots in order: the running events first, then the announced ones.
  std::vector<EventQuestSlot*> slots() const;
  bool isTitleShown() const;

 private:
  void OnGameEventsLoaded();
  void OnGameModeUnlock(const run::GameModeType& mode);
  EventQuestSlot* AddSlot();
  void RefreshLayout();

  engine::Ref<engine::GameObject> title_;
  std::vector<engine::Ref<engine::GameObject>> eventsQuests_;
  core::Subscriptions subs_;
};

}  // namespace progression
