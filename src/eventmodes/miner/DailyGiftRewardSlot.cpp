/*
 * Fills one reward's icon and count in a gift row. SetIcon has to come before SetIconScale,
 * because it resets the icon to its native size.
 */
#include "src/eventmodes/miner/DailyGiftRewardSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace eventmodes::miner {

void DailyGiftRewardSlot::BindWidgets(engine::WidgetTable& t) {
  using P = DailyGiftRewardSlot;
  t.Widget("icon", &P::icon_);
  t.Widget("countText", &P::countText_);
}

void DailyGiftRewardSlot::SetAnchoredPosition(engine::Vector2 position) {
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->set_anchoredPosition(position);
}

void DailyGiftRewardSlot::SetIcon(const std::string& sprite) {
  icon_->set_sprite(sprite);
  icon_->SetNativeSize();
}

void DailyGiftRewardSlot::SetIconPosition(engine::Vector2 position) { icon_->rectTransform().set_anchoredPosition(position); }

void DailyGiftRewardSlot::SetIconScale(float factor) {
  engine::RectTransform& rect = icon_->rectTransform();
  // Calls add up: a 100 x 80 icon scaled by 0.5 becomes 50 x 40, and a second call makes it 25 x
  // 20.
  rect.set_sizeDelta(rect.sizeDelta() * factor);
}

// The rich-text tag gives the "x" its own size, while the number keeps the text's.
void DailyGiftRewardSlot::SetCount(int count) { countText_->set_text("<size=30>x</size>" + std::to_string(count)); }

engine::Transform& DailyGiftRewardSlot::iconTransform() const { return icon_->transform(); }

}  // namespace eventmodes::miner
