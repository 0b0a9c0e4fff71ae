/*
 * Fills and shows a window about one item reward when its click event arrives. The event's
 * arguments are kept while the window is open, because the Get button needs their track later.
 * That button does not grant anything itself: it publishes a claim event for the track and closes
 * the window.
 */
#include "src/progression/battlepass/BattlePassItemInfo.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemProgressList.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/Items.h"
#include "src/items/info/ItemLevelOneStats.h"
#include "src/items/info/StatRowsView.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace progression {

using engine::Localization;

void BattlePassItemInfo::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &BattlePassItemInfo::windowAnimation_);
  t.Widget("Window/Frame/getButton", &BattlePassItemInfo::getButton_);
  t.Widget("Window/Frame/okButton", &BattlePassItemInfo::okButton_);
  t.Widget("Window/Frame/bg", &BattlePassItemInfo::bg_);
  t.Widget("Window/Frame/bg/icon", &BattlePassItemInfo::icon_);
  t.Widget("Window/Frame/progressBar", &BattlePassItemInfo::progressBar_);
  t.Widget("Window/Frame/progressText", &BattlePassItemInfo::progressText_);
  t.Widget("Window/Frame/itemName", &BattlePassItemInfo::itemName_);
  t.Widget("Window/Frame/quantityText", &BattlePassItemInfo::quantityText_);
  t.Widget("Window/Frame/levelText", &BattlePassItemInfo::levelText_);
  t.Widget("Window/Frame/statsContent", &BattlePassItemInfo::statsContent_);
  t.Click("Window/Frame/getButton", &BattlePassItemInfo::OnGetClick);
  t.Click("Window/Frame/okButton", &BattlePassItemInfo::Hide);
  t.Click("Window/Frame/closeButton", &BattlePassItemInfo::Hide);
}

void BattlePassItemInfo::Awake() {
  windowAnimation_->HideInstantly();
  subs_.Add<OnBattlePassItemInfoClickEvent>(this, &BattlePassItemInfo::Show);
}

void BattlePassItemInfo::Show(const BattlePassItemInfoArgs& args) {
  // The item pointer is checked before anything changes, so a bad request leaves the stored
  // arguments and the window as they were.
  if (!args.item) {
    engine::Log::Error("Battle pass item info asked without an item; nothing shown");
    return;
  }
  args_ = args;
  const core::Item& item = *args.item;
  // Exactly one of the two buttons is visible: Get when the reward can be claimed now, OK
  // otherwise.
  okButton_->SetActive(!args.canGet);
  getButton_->SetActive(args.canGet);
  if (item.itemsQualityData) bg_->set_sprite(item.GetBackGround());
  icon_->set_sprite(item.icon);
  const int held = items::Items::GetItemsCount(item);
  // The first entry of the item's progress list gives the count to reach; an item with no list or
  // an empty one gets 0.
  const int needed = item.progress && item.progress->Count() > 0 ? item.progress->Item(0).itemsCount : 0;
  // 3 held of 10 needed fill 0.3 of the bar. When needed is 0 the bar stays empty and the division
  // is skipped.
  progressBar_->set_fillAmount(needed > 0 ? static_cast<float>(held) / static_cast<float>(needed) : 0);
  progressText_->set_text(std::to_string(held) + "/" + std::to_string(needed));
  levelText_->set_text("1 <size=20>" + Localization::Translate("tkLvl") + "</size>");
  itemName_->set_text(Localization::Translate(item.name));
  // This is the amount in the reward, while the progress text above counts what the player already
  // holds.
  quantityText_->set_text(Localization::Translate("tkQuantity") + " " + std::to_string(args.count));
  items::ShowStatRows(statsContent_.get(), items::RewardItemStats(item));
  shown_ = true;
  windowAnimation_->PlayShowAnimation();
}

void BattlePassItemInfo::OnGetClick() {
  // Uses the track from the last Show, so true claims the premium reward and false the free one.
  core::GlobalEventManager::Get().GetEvent<OnGetBattlePassRewarClick>().Publish(args_.isBattlePassReward);
  Hide();
}

void BattlePassItemInfo::Hide() {
  shown_ = false;
  windowAnimation_->PlayHideAnimation();
}

}  // namespace progression
