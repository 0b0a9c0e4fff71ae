/*
 * Keeps the tab of sent friend requests in step with the controller. Start builds rows for the
 * requests already known, and a new one gets its row after the addressee's details arrive. A row
 * goes when the addressee becomes a friend or declines, or when RemoveRow is called from outside.
 * Opening this tab publishes an event that closes the other two, and their events close this one.
 */
#include "src/social/ui/FriendsInvites.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/friends/FriendsEvents.h"
#include "src/social/ui/FriendInviteSlot.h"
#include "src/social/ui/FriendsWindowEvents.h"

namespace social {

void FriendsInvites::BindWidgets(engine::WidgetTable& t) {
  using P = FriendsInvites;
  t.Widget("content", &P::content_);
  t.Widget("content/Scroll/slotsContent", &P::slotsContent_);
  t.Widget("friendsInvitesButton/greenButtonBg", &P::highlight_);
  t.Click("friendsInvitesButton", &P::Show);
}

void FriendsInvites::Awake() {
  // The tab is bound before the subscriptions, since their events can call Hide at once.
  tab_.Bind(content_.get(), highlight_.get());
  subs_.Add<OnFriendsListButtonClickEvent>(this, &FriendsInvites::Hide);
  subs_.Add<OnFriendsRequestsButtonClickEvent>(this, &FriendsInvites::Hide);
  subs_.Add<OnMyFriendRequestAddEvent>(this, &FriendsInvites::OnMyRequestAdd);
  subs_.Add<OnNewFriendAddEvent>(this, &FriendsInvites::RemoveRow);
  subs_.Add<OnDeclineFriendRequestEvent>(this, &FriendsInvites::RemoveRow);
}

void FriendsInvites::Start() {
  for (const std::string& id : FriendsController::GetMyFriendsRequests()) AddRow(id);
}

void FriendsInvites::OnDestroy() { subs_.Clear(); }

void FriendsInvites::Show() {
  // This tab does not subscribe to its own event, so publishing it closes the others without
  // closing this one.
  core::GlobalEventManager::Get().GetEvent<OnFriendsInvitesButtonClickEvent>().Publish();
  tab_.Open();
}

void FriendsInvites::AddRow(const std::string& id) {
  engine::GameObject* go = engine::Layouts::Instantiate("FriendInviteSlot", slotsContent_.get());
  // A missing layout and a layout without the component end the same way: an error is logged and
  // no row is kept.
  FriendInviteSlot* row = go ? go->GetComponent<FriendInviteSlot>() : nullptr;
  if (!row) {
    engine::Log::Error("FriendsInvites: no FriendInviteSlot layout with its FriendInviteSlot");
    return;
  }
  row->Fill(id, FriendsController::GetFriendData(id), *this);
  slots_.emplace_back(row);
}

void FriendsInvites::OnMyRequestAdd(const std::string& id) {
  // The details may arrive after the tab is destroyed. The callback therefore holds a Ref and adds
  // the row only if the tab still exists.
  const engine::Ref<FriendsInvites> self(this);
  FriendsController::GetPlayerInfo(id, [self](const FriendData& data, const std::string& accountId) {
    engine::Log::Info("OnGetFriendDataSucess: " + data.nickName.value_or("") + ", " + std::to_string(data.level) +
                      ", " + std::to_string(data.progressVal) + ", " + std::to_string(data.iconID));
    if (FriendsInvites* invites = self.get()) invites->AddRow(accountId);
  });
}

void FriendsInvites::RemoveRow(const std::string& id) {
  for (auto it = slots_.begin(); it != slots_.end(); ++it) {
    FriendInviteSlot* row = it->get();
    if (!row || row->GetID() != id) continue;
    // Erasing invalidates the iterator, so the loop has to end here. The pointer was copied out
    // beforehand and still serves to destroy the object. An id without a row leaves the list
    // unchanged.
    slots_.erase(it);
    engine::Destroy(row->gameObject());
    return;
  }
}

}  // namespace social
