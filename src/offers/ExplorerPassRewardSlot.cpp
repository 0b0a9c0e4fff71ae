/*
 * Draws one reward by choosing, from its kind, which image is visible and what the count text
 * says. Gold and chests put a sprite on the common icon, while hero skins and items hide that icon
 * and turn on an image of their own.
 */
#include "src/offers/ExplorerPassRewardSlot.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/items/Reward.h"

namespace offers::ExplorerPass {

void RewardSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("icon", &RewardSlot::icon_);
  t.Widget("goldItemImage", &RewardSlot::goldItemImage_);
  t.Widget("heroImage", &RewardSlot::heroImage_);
  t.Widget("count", &RewardSlot::count_);
}

// The size tag is left open, as the count ends the text.
void RewardSlot::ShowIcon(const std::string& sprite, int count) {
  icon_->set_sprite(sprite);
  // A count of 500 gives "x<size=40>500", so the x keeps the text's own size and the number takes
  // 40.
  count_->set_text("x<size=40>" + std::to_string(count));
}

void RewardSlot::SetSlot(const items::Reward& reward, const std::string& goldSprite) {
  switch (reward.rewardType) {
    case core::RewardType::gold:
      ShowIcon(goldSprite, reward.count);
      break;
    case core::RewardType::chest:
      // The chest's config supplies the icon; when the lookup finds none, neither icon nor count
      // is touched.
      if (const core::Chest* chest = core::Chest::Get(reward.chest)) {
        ShowIcon(chest->icon, reward.count);
      } else {
        engine::Log::Error("Explorer pass reward slot: no chest " + reward.chest + "; the slot stays as it is");
      }
      break;
    case core::RewardType::heroSkin:
      icon_->gameObject().SetActive(false);
      heroImage_->gameObject().SetActive(true);
      // A skin has no quantity to show, so the authored count text is blanked.
      count_->set_text("");
      break;
    case core::RewardType::item:
      icon_->gameObject().SetActive(false);
      goldItemImage_->gameObject().SetActive(true);
      count_->set_text("x<size=40>" + std::to_string(reward.count));
      break;
    default:
      break;
  }
}

}  // namespace offers::ExplorerPass
