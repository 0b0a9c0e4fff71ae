/*
 * Ties one rank row's label, picture and reward slots to widgets by path, and picks an item
 * picture by quality.
 */
#include "src/events/GameEventRewardPackSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace events {

void GameEventRewardPackSlot::BindWidgets(engine::WidgetTable& t) {
  using S = GameEventRewardPackSlot;
  t.Widget("rankImage", &S::rankImage_);
  t.Widget("rankText", &S::rankText_);
  t.Widget("rewards/heroCopiesSlot", &S::heroCopiesSlot_);
  t.Widget("rewards/randomItemSlot", &S::randomItemSlot_);
  t.Widget("rewards/goldSlot", &S::goldSlot_);
  t.Widget("rewards/crystalsSlot", &S::crystalsSlot_);
  t.Widget("rewards/ingotsSlot", &S::ingotsSlot_);
  // Each text or icon path runs through its slot's path above, so a slot renamed in the layout has
  // to change in both lines.
  t.Widget("rewards/heroCopiesSlot/text", &S::heroCopiesText_);
  t.Widget("rewards/randomItemSlot/itemIcon", &S::itemIcon_);
  t.Widget("rewards/goldSlot/text", &S::goldText_);
  t.Widget("rewards/crystalsSlot/text", &S::crystalsText_);
  t.Widget("rewards/ingotsSlot/text", &S::ingotsText_);
}

// The result points at the caller's own string, not at a copy, so the arguments must outlive it; a
// temporary made from a literal would leave it dangling.
const std::string* GameEventRewardPackSlot::ItemIcon(core::ItemQuality quality, const std::string& gold,
                                                   const std::string& epic, const std::string& rare,
                                                   const std::string& common) {
  switch (quality) {
    case core::ItemQuality::gold: return &gold;
    case core::ItemQuality::epic: return &epic;
    case core::ItemQuality::rare: return &rare;
    case core::ItemQuality::common: return &common;
    // The caller has to check for null before reading the icon.
    default: return nullptr;
  }
}

}  // namespace events
