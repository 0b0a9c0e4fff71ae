/*
 * Drives one friend's row through its states: online, offline, in the party, and waiting for an
 * answer to an invitation. FriendsList fills the row and then calls the Set methods and StartTimer
 * as its data changes, while clicks are published as events carrying the player's id. The running
 * countdown in timer_ is the state the methods share: while it is set, SetOnline and SetOffline
 * leave the invitation controls alone. The press menu offers the same actions as the buttons now
 * showing, so the two cannot disagree.
 */
#include "src/social/ui/FriendSlot.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/AccountLevelData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/GroupEvents.h"
#include "src/social/friends/FriendData.h"
#include "src/social/ui/AvatarIcon.h"
#include "src/ui/widgets/ContextMenu.h"
#include "src/ui/widgets/DrainFill.h"

namespace social {

void FriendSlot::BindWidgets(engine::WidgetTable& t) {
  using P = FriendSlot;
  t.Widget("playerName", &P::playerName_);
  t.Widget("levelText", &P::levelText_);
  t.Widget("progressBar/Fill", &P::progressBar_);
  t.Widget("icon", &P::icon_);
  t.Widget("onlineText", &P::onlineText_);
  t.Widget("offlineText", &P::offlineText_);
  t.Widget("inGroupText", &P::inGroupText_);
  t.Widget("waitingProgressBar", &P::waitingBar_);
  t.Widget("waitingProgressBar/Fill", &P::waitingProgressBar_);
  t.Widget("inviteButton", &P::inviteButton_);
  t.Widget("cancelInviteButton", &P::cancelInviteButton_);
  t.Click("inviteButton", &P::OnInviteClick);
  t.Click("cancelInviteButton", &P::OnCancelClick);
}

// No invitation is pending on a new row, so the countdown bar and the cancel button start hidden.
void FriendSlot::Awake() {
  waitingBar_->SetActive(false);
  cancelInviteButton_->SetActive(false);
}

void FriendSlot::Fill(const std::string& playerID, const FriendData& data, bool online) {
  playerID_ = playerID;
  playerName_->set_text(data.nickName.value_or(""));
  AvatarIcon::Show(*icon_, data.iconID);
  // Levels are stored from zero and shown from one: a stored 4 reads as 5. The lookup below still
  // takes the stored value.
  levelText_->set_text(std::to_string(data.level + 1) + "<size=25>lvl</size>");
  const int experience = core::AccountLevelData::Get().GetProgress(data.level);
  // The bar shows the share of the level's experience already earned: 30 of 120 fills 0.25. The
  // cast avoids integer division, and a level whose total is zero or less gives an empty bar
  // instead of a division by zero.
  progressBar_->set_fillAmount(experience > 0 ? data.progressVal / static_cast<float>(experience) : 0.0f);
  if (online) {
    SetOnline();
  } else {
    SetOffline();
  }
}

void FriendSlot::ShowStatus(bool online, bool inGroup) {
  onlineText_->SetActive(online);
  offlineText_->SetActive(!online);
  inGroupText_->SetActive(inGroup);
}

void FriendSlot::SetOnline() {
  // During a countdown the invitation is still open, so a change of presence must not bring the
  // invite button back.
  if (!timer_) {
    waitingBar_->SetActive(false);
    inviteButton_->SetActive(true);
  }
  ShowStatus(true, false);
  status_ = FriendStatus::online;
  // Moving to the top puts the latest updated row first: A and then B going online leaves B above
  // A.
  transform().SetAsFirstSibling();
}

// Offline friends keep their invite button: the invitation goes as a shared link.
void FriendSlot::SetOffline() {
  if (!timer_) {
    waitingBar_->SetActive(false);
    inviteButton_->SetActive(true);
  }
  ShowStatus(false, false);
  status_ = FriendStatus::offline;
  transform().SetAsLastSibling();
}

// Joining the party ends a pending invitation. The cancel button is hidden here as well, because
// StopTimer returns early when no countdown runs, and OnInviteClick shows that button without
// starting one.
void FriendSlot::SetInGroup() {
  StopTimer();
  ShowStatus(true, true);
  waitingBar_->SetActive(false);
  inviteButton_->SetActive(false);
  cancelInviteButton_->SetActive(false);
  status_ = FriendStatus::inGroup;
}

void FriendSlot::SetCurrentStatus() {
  StopTimer();
  // A row that was in the party becomes online here, since its stored status is not offline.
  if (status_ != FriendStatus::offline) {
    SetOnline();
  } else {
    SetOffline();
  }
}

void FriendSlot::StartTimer(float endTime) {
  // A second call during a countdown is ignored, so the first end time holds. An inactive row
  // starts nothing.
  if (!gameObject().activeInHierarchy() || timer_) return;
  inGroupText_->SetActive(false);
  waitingBar_->SetActive(true);
  inviteButton_->SetActive(false);
  timer_ = StartCoroutine(Countdown(endTime));
}

engine::Routine FriendSlot::Countdown(float endTime) {
  co_await ui::DrainFill(*waitingProgressBar_.get(), endTime);
  // The handle is cleared before SetCurrentStatus, whose StopTimer would otherwise stop the very
  // coroutine that is running. It also lets SetOnline or SetOffline show the invite button again.
  timer_ = {};
  waitingBar_->SetActive(false);
  cancelInviteButton_->SetActive(false);
  SetCurrentStatus();
}

void FriendSlot::StopTimer() {
  if (!timer_) return;
  StopCoroutine(timer_);
  timer_ = {};
  cancelInviteButton_->SetActive(false);
  waitingBar_->SetActive(false);
}

void FriendSlot::HideInvite() { inviteButton_->SetActive(false); }

// The pair tells the handlers whom to invite and whether the friend counts as reachable: true for
// online and in the party, false for offline.
void FriendSlot::OnInviteClick() {
  core::GlobalEventManager::Get().GetEvent<OnInvitePlayerToGroupClickEvent>().Publish(
      std::make_pair(playerID_, status_ != FriendStatus::offline));
  cancelInviteButton_->SetActive(true);
  inviteButton_->SetActive(false);
}

void FriendSlot::OnCancelClick() {
  core::GlobalEventManager::Get().GetEvent<OnCancelPlayerInviteClickEvent>().Publish(playerID_);
  StopTimer();
  // StopTimer does not bring the invite button back, so it is shown here.
  inviteButton_->SetActive(true);
}

std::vector<ui::ContectMenuItemDescription> FriendSlot::FillContexMenuItems() {
  std::vector<ui::ContectMenuItemDescription> items;
  // The menu can outlive the row, so its actions hold a Ref and do nothing once the row is gone.
  const engine::Ref<FriendSlot> self(this);
  if (inviteButton_->activeSelf()) {
    items.push_back({engine::Localization::Translate("tkInvite"), [self] {
                       if (FriendSlot* slot = self.get()) slot->OnInviteClick();
                     }});
  }
  if (cancelInviteButton_->activeSelf()) {
    items.push_back({engine::Localization::Translate("tkCancel"), [self] {
                       if (FriendSlot* slot = self.get()) slot->OnCancelClick();
                     }});
  }
  return items;
}

void FriendSlot::OnPointerDown(engine::PointerEventData&) {
  if (ui::ContextMenu* menu = ui::ContextMenu::Get()) menu->ShowContextMenu(FillContexMenuItems(), transform());
}

}  // namespace social
