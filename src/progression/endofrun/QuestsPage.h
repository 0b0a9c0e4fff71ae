#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class WidgetTable;
}

namespace progression {

class StatisticPanelQuestSlot;

// One page of the end-of-run quest list: three quest rows.
class QuestsPage final : public engine::Component {
 public:
  static constexpr int kSlots = 3;
  static void BindWidgets(engine::WidgetTable& t);
  // i from 0 to kSlots - 1.
  StatisticPanelQuestSlot& Slot(int i) const;

 private:
  engine::Ref<StatisticPanelQuestSlot> slot0_;
  engine::Ref<StatisticPanelQuestSlot> slot1_;
  engine::Ref<StatisticPanelQuestSlot> slot2_;
};

}  // namespace progression
