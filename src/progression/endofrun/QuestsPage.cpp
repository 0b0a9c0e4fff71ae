/*
 * Binds the page's three quest rows from its widgets and hands them out by index, where 0 is
 * slot0, 1 is slot1 and anything else slot2.
 */
#include "src/progression/endofrun/QuestsPage.h"

#include "engine/ui/WidgetTable.h"
#include "src/progression/endofrun/StatisticPanelQuestSlot.h"

namespace progression {

void QuestsPage::BindWidgets(engine::WidgetTable& t) {
  t.Widget("slot0", &QuestsPage::slot0_);
  t.Widget("slot1", &QuestsPage::slot1_);
  t.Widget("slot2", &QuestsPage::slot2_);
}

StatisticPanelQuestSlot& QuestsPage::Slot(int i) const { return i == 0 ? *slot0_ : i == 1 ? *slot1_ : *slot2_; }

}  // namespace progression
