#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace events {

struct QuestsGameEventData;
class QuestEventQuestSlot;

// The quests event window's list: one row per quest in quest-number order, grouped by day, scrolled
// to the last open day; rows of days not yet begun count down to their day, and the day's start
// is announced with OnQuestsEventTimerEndEvent so the controller opens it.
class QuestsEventQuestsPanel final : public engine::Component {
 public:
  static constexpr float kDayTimerStep = 1.0f;
  static constexpr float kScrollStep = 50.0f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void InstantiateSlots(const std::shared_ptr<QuestsGameEventData>& data);
  void UpdateUI(const std::shared_ptr<QuestsGameEventData>& data);

  bool built() const { return built_; }
  const std::vector<engine::Ref<QuestEventQuestSlot>>& slots() const { return slots_; }
  QuestEventQuestSlot* slot(int questNumber) const;
  engine::RectTransform& content() const { return *content_; }

 private:
  engine::Routine DayTimer();
  engine::Routine ScrollTo(int firstRow);

  std::string slotPrefab_ = "QuestEventQuestSlot";
  engine::Ref<engine::RectTransform> viewport_;
  engine::Ref<engine::RectTransform> content_;
  std::vector<engine::Ref<QuestEventQuestSlot>> slots_;
  // Days not begun at the first opening, with their rows' quest numbers.
  std::map<int, std::vector<int>> waitingDays_;
  std::shared_ptr<QuestsGameEventData> data_;
  bool built_ = false;
};

}  // namespace events
