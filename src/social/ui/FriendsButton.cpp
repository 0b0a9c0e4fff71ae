/*
 * Keeps the badge on the friends button in step with the number of unanswered requests. The count
 * is never stored: an added, withdrawn, accepted or declined request makes UpdateAlert ask
 * FriendsController again. The first count comes from a coroutine started in Start, and a click is
 * published as an event that FriendsList answers by opening its tab.
 */
#include "src/social/ui/FriendsButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/GroupEvents.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/friends/FriendsEvents.h"
#include "src/social/ui/FriendsWindowEvents.h"

namespace social {

void FriendsButton::BindWidgets(engine::WidgetTable& t) {
  using P = FriendsButton;
  t.Widget("requestsAlert", &P::requestsAlert_);
  t.Widget("requestsAlert/requestsCountText", &P::requestsCountText_);
  t.Click("", &P::OnClick);
}

void FriendsButton::Awake() {
  subs_.Add<OnFriendRequestAddEvent>(this, &FriendsButton::OnRequestChange);
  subs_.Add<OnWithdrawFriendRequestEvent>(this, &FriendsButton::OnRequestChange);
  subs_.Add<OnAcceptFriendRequestClickEvent>(this, &FriendsButton::OnAnswered);
  subs_.Add<OnDeclineFriendRequestClickEvent>(this, &FriendsButton::OnAnswered);
  // Hidden until the first count, so no placeholder number shows.
  requestsAlert_->SetActive(false);
}

void FriendsButton::Start() { StartCoroutine(UpdateAfterStart()); }

// The event manager is global, so the handlers must go before this component does.
void FriendsButton::OnDestroy() { subs_.Clear(); }

// The requests load with the store; a second gives them time.
engine::Routine FriendsButton::UpdateAfterStart() {
  co_await engine::WaitForSeconds{1.0f};
  UpdateAlert();
}

void FriendsButton::UpdateAlert() {
  const auto count = FriendsController::GetFriendsRequests().size();
  // Two requests show the badge with 2; none hides it, with 0 written to the hidden text.
  requestsAlert_->SetActive(count >= 1);
  requestsCountText_->set_text(std::to_string(count));
}

// The menu's friends button opens the social screen on its friends list.
void FriendsButton::OnClick() { core::GlobalEventManager::Get().GetEvent<OnInviteClickEvent>().Publish(); }

}  // namespace social
