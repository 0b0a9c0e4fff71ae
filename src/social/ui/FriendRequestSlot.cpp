/*
 * Fills the row for one incoming friend request and passes its two buttons on as answers. Fill has
 * to run before a press, because the id it stores is what FriendsController receives. Both answers
 * go to the controller first and are then published with the row itself, which the requests tab
 * uses to remove it.
 */
#include "src/social/ui/FriendRequestSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/ui/AvatarIcon.h"
#include "src/social/ui/FriendsWindowEvents.h"

namespace social {

void FriendRequestSlot::BindWidgets(engine::WidgetTable& t) {
  using P = FriendRequestSlot;
  t.Widget("icon", &P::icon_);
  t.Widget("friendName", &P::friendName_);
  t.Click("acceptButton", &P::Accept);
  t.Click("declineButton", &P::Decline);
}

void FriendRequestSlot::Fill(const std::string& id, const FriendData& data) {
  id_ = id;
  // A missing nickname leaves the name blank.
  friendName_->set_text(data.nickName.value_or(""));
  AvatarIcon::Show(*icon_, data.iconID);
}

// The controller drops the request first, so the badges counted by the event's handlers see it gone.
void FriendRequestSlot::Accept() {
  FriendsController::AcceptRequest(id_);
  core::GlobalEventManager::Get().GetEvent<OnAcceptFriendRequestClickEvent>().Publish(this);
}

// Same order as Accept: FriendsButton recounts the controller's requests while handling this
// event, so the request must be gone by then.
void FriendRequestSlot::Decline() {
  FriendsController::DeclineRequest(id_);
  core::GlobalEventManager::Get().GetEvent<OnDeclineFriendRequestClickEvent>().Publish(this);
}

}  // namespace social
