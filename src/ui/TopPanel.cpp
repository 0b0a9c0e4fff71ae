/*
 * Holds the menu's top bar at a position that depends on which windows are open. Awake reads the
 * offsets and the player's name, and Start records the resting position. Each window's setter
 * stores its flag and recomputes the held position, which Update then puts back every frame if
 * something has moved the bar.
 */
#include "src/ui/TopPanel.h"

#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/NameEntryEvents.h"
#include "src/social/PlayerName.h"
#include "src/ui/menu/MenuFrameData.h"

namespace ui {

void TopPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &TopPanel::canvasGroup_);
  t.Widget("", &TopPanel::rectTransform_);
  t.Widget("Account/playerName", &TopPanel::playerNameText_);
  t.Click("rewardsButton", &TopPanel::OpenRewards);
}

void TopPanel::Awake() {
  engine::Singleton<TopPanel>::Remembered() = this;
  const MenuFrameData::TopPanelOffsets& offsets = MenuFrameData::Get().topPanel;
  shopOffset_ = offsets.shopOffset;
  rewardsOffset_ = offsets.rewardsOffset;
  battlepassOffset_ = offsets.battlepassOffset;
  subs_.Add<social::ConfirmNameEvent>(this, &TopPanel::OnNameConfirmed);
  // The event only brings later names, so the current one is written here.
  OnNameConfirmed(social::PlayerName::GetName());
}

void TopPanel::Start() {
  const engine::Vector2 at = rectTransform_->anchoredPosition();
  defaultX_ = at.x;
  defaultY_ = at.y;
  // A window that opened before the first frame has already set where the bar is held.
  if (isBattlePassOpen_ || isShopOpen_ || isRewardsOpen_) UpdateOffset();
  else anchoredPosition_ = at;
  OnPanelRefresh();
}

void TopPanel::Update() { OnPanelRefresh(); }

void TopPanel::OnDestroy() {
  engine::Ref<TopPanel>& instance = engine::Singleton<TopPanel>::Remembered();
  // Clears the shared reference only if it still points here; another panel may have registered
  // since.
  if (instance.get() == this) instance = {};
}

void TopPanel::Show() { canvasGroup_->set_alpha(1); }

void TopPanel::Hide() { canvasGroup_->set_alpha(0); }

// The flag set here is the battle pass one, which takes precedence in UpdateOffset.
void TopPanel::SetBattleState(bool state) {
  isBattlePassOpen_ = state;
  UpdateOffset();
}

void TopPanel::SetShopState(bool isOpen) {
  isShopOpen_ = isOpen;
  UpdateOffset();
}

void TopPanel::SetRewardsState(bool state) {
  isRewardsOpen_ = state;
  UpdateOffset();
}

// The held position follows the offset, so the per-frame placement keeps it.
void TopPanel::UpdateOffset() {
  float shift = 0;
  if (isBattlePassOpen_) shift = battlepassOffset_;
  else if (isShopOpen_) shift = shopOffset_;
  else if (isRewardsOpen_) shift = rewardsOffset_;
  // The shift is added to the resting x, not to the current one, so repeated calls do not add up.
  // With a resting x of 10, a battle pass offset of -200 and a shop offset of -100, both windows
  // open give -190, not -290.
  anchoredPosition_ = engine::Vector2(defaultX_ + shift, defaultY_);
  OnPanelRefresh();
}

void TopPanel::OnPanelRefresh() {
  // Writes only on a difference, so a bar already in place costs one comparison a frame.
  if (rectTransform_->anchoredPosition() != anchoredPosition_) rectTransform_->set_anchoredPosition(anchoredPosition_);
}

void TopPanel::OpenRewards() {
  SetRewardsState(true);
  core::GlobalEventManager::Get().GetEvent<backend::OpenRewardWindowEvent>().Publish();
}

void TopPanel::OnNameConfirmed(const std::string& name) { playerNameText_->set_text(name); }

}  // namespace ui
