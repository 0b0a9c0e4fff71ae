/*
 * Keeps the tab of incoming requests and the badge on its button. Rows come from the controller at
 * Start and from request events later; they leave when the player answers or the requester
 * withdraws. Both removals meet in RemoveRow, which also refreshes the badge. The badge counts the
 * rows in slots_, whereas the menu's FriendsButton counts the controller's requests, so the two
 * can differ while a new requester's details are loading.
 */
#include "src/social/ui/FriendsRequests.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/friends/FriendsEvents.h"
#include "src/social/ui/FriendRequestSlot.h"
#include "src/social/ui/FriendsWindowEvents.h"

namespace social {

void FriendsRequests::BindWidgets(engine::WidgetTable& t) {
  using P = FriendsRequests;
  t.Widget("content", &P::content_);
  t.Widget("content/Scroll/slotsContent", &P::slotsContent_);
  t.Widget("friendsRequestsButton/greenButtonBg", &P::highlight_);
  t.Widget("friendsRequestsButton/alert", &P::alert_);
  t.Widget("friendsRequestsButton/alert/alertValue", &P::alertValue_);
  t.Click("friendsRequestsButton", &P::Show);
}

void FriendsRequests::Awake() {
  tab_.Bind(content_.get(), highlight_.get());
  subs_.Add<OnFriendsListButtonClickEvent>(this, &FriendsRequests::Hide);
  subs_.Add<OnFriendsInvitesButtonClickEvent>(this, &FriendsRequests::Hide);
  subs_.Add<OnFriendRequestAddEvent>(this, &FriendsRequests::OnRequestAdd);
  subs_.Add<OnAcceptFriendRequestClickEvent>(this, &FriendsRequests::OnAnswered);
  subs_.Add<OnDeclineFriendRequestClickEvent>(this, &FriendsRequests::OnAnswered);
  subs_.Add<OnWithdrawFriendRequestEvent>(this, &FriendsRequests::OnWithdraw);
}

void FriendsRequests::Start() {
  for (const std::string& id : FriendsController::GetFriendsRequests()) AddRow(id);
  // Needed even with no requests, since this is what hides the badge at the start.
  UpdateAlert();
}

void FriendsRequests::OnDestroy() { subs_.Clear(); }

void FriendsRequests::Show() {
  // The list and invites tabs close on this event; this tab does not listen to it and so stays
  // open.
  core::GlobalEventManager::Get().GetEvent<OnFriendsRequestsButtonClickEvent>().Publish();
  tab_.Open();
}

void FriendsRequests::AddRow(const std::string& id) {
  engine::GameObject* go = engine::Layouts::Instantiate("FriendRequestSlot", slotsContent_.get());
  FriendRequestSlot* row = go ? go->GetComponent<FriendRequestSlot>() : nullptr;
  if (!row) {
    engine::Log::Error("FriendsRequests: no FriendRequestSlot layout with its FriendRequestSlot");
    return;
  }
  row->Fill(id, FriendsController::GetFriendData(id));
  slots_.emplace_back(row);
}

// The row follows only once the requester's details are known.
void FriendsRequests::OnRequestAdd(const std::string& id) {
  // The reply may come after the tab is gone, so the callback keeps a Ref and stops when it is
  // empty.
  const engine::Ref<FriendsRequests> self(this);
  FriendsController::GetPlayerInfo(id, [self](const FriendData&, const std::string& accountId) {
    FriendsRequests* requests = self.get();
    if (!requests) return;
    requests->AddRow(accountId);
    // The badge follows AddRow because it counts rows: refreshed earlier, it would miss the new
    // one.
    requests->UpdateAlert();
  });
}

// The event carries the row itself, so no search by id is needed.
void FriendsRequests::OnAnswered(FriendRequestSlot* const& row) { RemoveRow(row); }

void FriendsRequests::OnWithdraw(const std::string& id) {
  // The test of r skips Refs that no longer hold a row before GetID is called.
  const auto found = std::find_if(slots_.begin(), slots_.end(), [&](const auto& r) { return r && r->GetID() == id; });
  // A request withdrawn before its row was added finds nothing; the null then merely refreshes the
  // badge.
  RemoveRow(found == slots_.end() ? nullptr : found->get());
}

void FriendsRequests::RemoveRow(FriendRequestSlot* row) {
  if (row) {
    // The entry goes before the object is destroyed, so slots_ keeps no Ref to a dying row and the
    // count below is already right.
    std::erase_if(slots_, [row](const auto& r) { return r.get() == row; });
    engine::Destroy(row->gameObject());
  }
  UpdateAlert();
}

void FriendsRequests::UpdateAlert() {
  // Three rows show the badge with 3; an empty list hides it.
  alert_->SetActive(!slots_.empty());
  alertValue_->set_text(std::to_string(slots_.size()));
}

}  // namespace social
