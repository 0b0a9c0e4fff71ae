/*
 * One row of the sent friend requests: Fill stores the account id and the owning window, and the
 * button's Withdraw uses both.
 */
#include "src/social/ui/FriendInviteSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/ui/AvatarIcon.h"
#include "src/social/ui/FriendsInvites.h"

namespace social {

void FriendInviteSlot::BindWidgets(engine::WidgetTable& t) {
  using P = FriendInviteSlot;
  t.Widget("icon", &P::icon_);
  t.Widget("friendName", &P::friendName_);
  t.Click("withdrawButton", &P::Withdraw);
}

void FriendInviteSlot::Fill(const std::string& id, const FriendData& data, FriendsInvites& owner) {
  id_ = id;
  owner_ = &owner;
  // A player without a known name gets an empty label.
  friendName_->set_text(data.nickName.value_or(""));
  AvatarIcon::Show(*icon_, data.iconID);
}

void FriendInviteSlot::Withdraw() {
  FriendsController::WithdrawInvite(id_);
  // The request is withdrawn even if the window is gone; only the row's removal needs it.
  if (FriendsInvites* owner = owner_.get()) owner->RemoveRow(id_);
}

}  // namespace social
