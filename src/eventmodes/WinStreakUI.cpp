/*
 * Shows or hides the win-streak block of the pass screen. BindWidgets ties the members to layout
 * paths, and Set and Hide need those refs in place. Set fills the coin picture and both texts
 * before it switches the two panels on, so they never appear with an earlier event's values.
 */
#include "src/eventmodes/WinStreakUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace eventmodes {

void WinStreakUI::BindWidgets(engine::WidgetTable& t) {
  using P = WinStreakUI;
  t.Widget("bonusValuePanel", &P::bonusValuePanel_);
  t.Widget("bonusValuePanel/coin", &P::coin_);
  t.Widget("bonusValuePanel/value", &P::winStreakBonusValueText_);
  t.Widget("bonusCountPanel", &P::bonusCountPanel_);
  t.Widget("bonusCountPanel/count", &P::winStreakBonusCountText_);
}

void WinStreakUI::Set(const std::string& coinSprite, const std::string& bonusValue, const std::string& streakCount) {
  coin_->set_sprite(coinSprite);
  winStreakBonusValueText_->set_text("+" + bonusValue);
  winStreakBonusCountText_->set_text(streakCount);
  bonusValuePanel_->SetActive(true);
  bonusCountPanel_->SetActive(true);
}

void WinStreakUI::Hide() {
  bonusValuePanel_->SetActive(false);
  bonusCountPanel_->SetActive(false);
}

}  // namespace eventmodes
