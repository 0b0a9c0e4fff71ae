/*
 * Fills one catalogue button and adds the item when it is pressed. SetItem stores the item's id,
 * and the click subscription made in Awake leads to OnClick, which reads that id at press time.
 */
#include "src/devtools/cheats/ItemCheat.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/items/Items.h"
#include "src/ui/widgets/SButton.h"

namespace devtools {

void ItemCheat::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ItemCheat::button_);
  t.Widget("bg", &ItemCheat::bg_);
  t.Widget("icon", &ItemCheat::icon_);
  t.Widget("mapText", &ItemCheat::mapText_);
}

void ItemCheat::Awake() {
  if (button_) subscription_ = button_->OnButtonClicked().Subscribe([this] { OnClick(); });
}

void ItemCheat::OnDestroy() {
  // The click callback holds a bare this, so the subscription must end with the component.
  if (button_ && subscription_) button_->OnButtonClicked().Unsubscribe(subscription_);
  subscription_ = 0;
}

void ItemCheat::SetItem(const core::Item& item) {
  itemID_ = item.ID;
  if (icon_) icon_->set_sprite(item.icon);
  if (bg_ && item.itemsQualityData) bg_->set_sprite(item.GetBackGround());
  // An item of level 0 shows 1.
  if (mapText_) mapText_->set_text(std::to_string(item.level + 1));
}

void ItemCheat::OnClick() { items::Items::AddItem(itemID_, 1); }

}  // namespace devtools
