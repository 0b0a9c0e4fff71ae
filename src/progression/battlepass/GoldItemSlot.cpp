/*
 * Only ties the picture and owned mark to their widgets; whoever holds the slot fills them through
 * its getters.
 */
#include "src/progression/battlepass/GoldItemSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"

namespace progression {

void GoldItemSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("icon", &GoldItemSlot::icon_);
  t.Widget("itemGotPanel", &GoldItemSlot::itemGotPanel_);
}

}  // namespace progression
