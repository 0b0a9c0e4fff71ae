/*
 * Redraws a party panel from GroupController's state each time the group-change event arrives.
 * Refresh first puts the member rows and invite buttons into their empty state, then fills them
 * for one of three cases: no group, the own player leads, or the own player is a member. A slot
 * click opens the panel when there is a group and otherwise publishes the same event as the invite
 * buttons.
 */
#include "src/social/ui/GroupPanel.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconsData.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/PlayerName.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/ui/GroupPanelSlot.h"

namespace social {
namespace {

int OwnIcon() { return backend::NetworkPrefs::GetInt(backend::AccountIconsData::iconIDKey); }

void FillWith(GroupPanelSlot& slot, const std::string& id) {
  const FriendData data = FriendsController::GetFriendData(id);
  // A friend record without a nickname gives an empty name. The own icon comes from the stored
  // preferences and not from the record.
  slot.Fill(id, data.nickName.value_or(""), id == backend::NetworkPrefs::accountID() ? OwnIcon() : data.iconID);
  slot.gameObject().SetActive(true);
}

}  // namespace

void GroupPanel::BindWidgets(engine::WidgetTable& t) {
  using P = GroupPanel;
  t.Widget("content", &P::content_);
  t.Widget("content/leaderSlot", &P::leaderSlot_);
  t.Widget("content/playerSlot1", &P::playerSlot1_);
  t.Widget("content/playerSlot2", &P::playerSlot2_);
  t.Widget("content/inviteButton", &P::inviteButton_);
  t.Widget("content/inviteButton2", &P::inviteButton2_);
  t.Click("content/inviteButton", &P::OnInviteButton);
  t.Click("content/inviteButton2", &P::OnInviteButton);
  t.Click("content/closeButton", &P::Hide);
}

void GroupPanel::Awake() {
  subs_.Add<OnGroupChangeEvent>(this, &GroupPanel::Refresh);
  subs_.Add<OnGroupSlotClickEvent>(this, &GroupPanel::OnGroupSlotClick);
  ShowOwnLeaderRow();
  playerSlot1_->gameObject().SetActive(false);
  playerSlot2_->gameObject().SetActive(false);
}

void GroupPanel::Start() {
  // Catches up with a group formed before Awake subscribed, whose change event did not reach this
  // panel.
  if (GroupController::isInGroup()) Refresh();
}

void GroupPanel::OnDestroy() { subs_.Clear(); }

// Does not redraw: Refresh is tied to the change event and not to visibility, so it also updates
// the rows while the content is hidden.
void GroupPanel::Show() { content_->SetActive(true); }
void GroupPanel::Hide() { content_->SetActive(false); }
bool GroupPanel::isShown() const { return content_->activeSelf(); }

void GroupPanel::ShowOwnLeaderRow() {
  leaderSlot_->Fill(backend::NetworkPrefs::accountID(), PlayerName::GetName(), OwnIcon());
  leaderSlot_->SetButtons(false, false, false);
}

void GroupPanel::Refresh() {
  GroupPanelSlot* rows[2] = {playerSlot1_.get(), playerSlot2_.get()};
  engine::GameObject* invites[2] = {inviteButton_.get(), inviteButton2_.get()};
  // Without this reset a row filled for a larger party would stay visible after a player leaves.
  for (int i = 0; i < 2; ++i) {
    rows[i]->gameObject().SetActive(false);
    invites[i]->SetActive(true);
  }
  if (!GroupController::isInGroup()) {
    ShowOwnLeaderRow();
    Hide();
    return;
  }
  const std::vector<std::string> others = GroupController::GetOtherPlayers();
  if (GroupController::IsLeader()) {
    ShowOwnLeaderRow();
    // Replaces the all-false flags just set by ShowOwnLeaderRow. The third flag is set here and
    // for id == own below, so it marks the own row within a group.
    leaderSlot_->SetButtons(false, false, true);
    for (std::size_t i = 0; i < others.size() && i < 2; ++i) {
      FillWith(*rows[i], others[i]);
      rows[i]->SetButtons(false, true, false);
      invites[i]->SetActive(false);
    }
    const auto& pending = GroupController::GetWaitingPlayers();
    // Exactly one member leaves rows[1] free; with two, the loop above has taken it. Only the
    // first pending invitation is shown, however many wait.
    if (others.size() == 1 && !pending.empty()) {
      FillWith(*rows[1], pending.front().id);
      rows[1]->SetButtons(true, false, false);
      invites[1]->SetActive(false);
      rows[1]->StartTimer(pending.front().endTime);
    }
    return;
  }
  // Undoes the reset for a player who does not lead: no invite button shows, even beside an empty
  // row.
  for (engine::GameObject* invite : invites) invite->SetActive(false);
  const std::string leader = GroupController::GetLeaderID();
  FillWith(*leaderSlot_, leader);
  leaderSlot_->SetButtons(false, false, false);
  const std::string own = backend::NetworkPrefs::accountID();
  std::size_t row = 0;
  for (const std::string& id : GroupController::GetPlayers()) {
    // Rows are counted apart from the players, so the leader's place in the list leaves no gap:
    // for A, L, B with leader L, A gets row 0 and B row 1. Further players get no row.
    if (id == leader || row >= 2) continue;
    FillWith(*rows[row], id);
    rows[row]->SetButtons(false, false, id == own);
    ++row;
  }
}

void GroupPanel::OnInviteButton() {
  core::GlobalEventManager::Get().GetEvent<OnInviteClickEvent>().Publish();
  Hide();
}

void GroupPanel::OnGroupSlotClick() {
  if (GroupController::isInGroup()) {
    Show();
  } else {
    core::GlobalEventManager::Get().GetEvent<OnInviteClickEvent>().Publish();
  }
}

}  // namespace social
