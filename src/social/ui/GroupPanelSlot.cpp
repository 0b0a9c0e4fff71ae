/*
 * Runs one row of the party panel and turns its clicks into events, leaving changes to the party
 * to the subscribers. The owner fills the row, sets its buttons and starts the countdown in
 * separate calls, none of which resets the others. The context menu reuses the same private
 * handlers as the buttons and takes its offers partly from which buttons are active. Widgets are
 * used without null checks, so they must be bound before any call.
 */
#include "src/social/ui/GroupPanelSlot.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/ui/AvatarIcon.h"
#include "src/ui/widgets/ContextMenu.h"
#include "src/ui/widgets/DrainFill.h"

namespace social {

void GroupPanelSlot::BindWidgets(engine::WidgetTable& t) {
  using P = GroupPanelSlot;
  t.Widget("playerName", &P::playerName_);
  t.Widget("icon", &P::icon_);
  t.Widget("timerBar", &P::timerBarRoot_);
  t.Widget("timerBar/Fill", &P::timerBar_);
  t.Widget("cancelButton", &P::cancelButton_);
  t.Widget("excludeButton", &P::excludeButton_);
  t.Widget("leaveButton", &P::leaveButton_);
  t.Click("cancelButton", &P::Cancel);
  t.Click("excludeButton", &P::Exclude);
  t.Click("leaveButton", &P::Leave);
}

void GroupPanelSlot::Awake() { timerBarRoot_->SetActive(false); }

void GroupPanelSlot::Fill(const std::string& playerID, const std::string& playerName, int iconID) {
  playerID_ = playerID;
  playerName_->set_text(playerName);
  AvatarIcon::Show(*icon_, iconID);
}

// These flags also decide the menu for another player's row, so a change here alters both.
void GroupPanelSlot::SetButtons(bool cancel, bool exclude, bool leave) {
  cancelButton_->SetActive(cancel);
  excludeButton_->SetActive(exclude);
  leaveButton_->SetActive(leave);
}

// A countdown under way keeps going: the panel asks again at every party change.
void GroupPanelSlot::StartTimer(float endTime) {
  if (timer_) return;
  timer_ = StartCoroutine(Countdown(endTime));
}

// Running out only hides the bar; no event is sent. Clearing the handle at the end lets StartTimer
// accept a new countdown.
engine::Routine GroupPanelSlot::Countdown(float endTime) {
  timerBarRoot_->SetActive(true);
  co_await ui::DrainFill(*timerBar_.get(), endTime);
  timerBarRoot_->SetActive(false);
  timer_ = {};
}

// A stopped coroutine never reaches its own last lines, so the bar and the handle are put right
// here. It also works when no countdown is running.
void GroupPanelSlot::StopTimer() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
  timerBarRoot_->SetActive(false);
}

void GroupPanelSlot::Cancel() {
  core::GlobalEventManager::Get().GetEvent<OnCancelPlayerInviteClickEvent>().Publish(playerID_);
  StopTimer();
}

void GroupPanelSlot::Exclude() {
  core::GlobalEventManager::Get().GetEvent<OnExcludeFromGroupClickEvent>().Publish(playerID_);
}

// Leadership is read at the click, not when the row was filled, so a change of leader in between
// is respected.
void GroupPanelSlot::Leave() {
  auto& bus = core::GlobalEventManager::Get();
  if (GroupController::IsLeader()) {
    bus.GetEvent<OnDisbandGroupClickEvent>().Publish();
  } else {
    bus.GetEvent<OnLeaveFromGroupClickEvent>().Publish(playerID_);
  }
}

std::vector<ui::ContectMenuItemDescription> GroupPanelSlot::FillContexMenuItems() {
  std::vector<ui::ContectMenuItemDescription> items;
  const engine::Ref<GroupPanelSlot> self(this);
  // Captures by reference only for the length of this call. The stored callback copies the weak
  // reference and the method pointer, so it may outlive both this frame and the row.
  const auto add = [&](const char* term, void (GroupPanelSlot::*handler)()) {
    items.push_back({engine::Localization::Translate(term), [self, handler] {
                       if (GroupPanelSlot* slot = self.get()) (slot->*handler)();
                     }});
  };
  // The own row returns early and so never offers a friend request to oneself. It goes by party
  // membership and ignores the state of the leave button.
  if (playerID_ == backend::NetworkPrefs::accountID()) {
    if (GroupController::isInGroup()) add("tkLeave", &GroupPanelSlot::Leave);
    return items;
  }
  // For another player who is not in the friend lists, SetButtons(false, true, false) gives add
  // friend and exclude; for a friend it gives exclude alone. A row without an id gets no friend
  // item.
  if (!playerID_.empty() && !FriendsController::IsFriendInLists(playerID_)) add("tkAddFriend", &GroupPanelSlot::AddFriend);
  if (cancelButton_->activeSelf()) add("tkCancel", &GroupPanelSlot::Cancel);
  if (excludeButton_->activeSelf()) add("tkExclude", &GroupPanelSlot::Exclude);
  return items;
}

void GroupPanelSlot::OnPointerDown(engine::PointerEventData& data) {
  if (data.button != 1) return;
  ui::ContextMenu* menu = ui::ContextMenu::Get();
  if (!menu) return;
  menu->Hide();
  menu->ShowContextMenu(FillContexMenuItems(), transform());
}

void GroupPanelSlot::AddFriend() { FriendsController::AddMyRequestFriend(playerID_); }

}  // namespace social
