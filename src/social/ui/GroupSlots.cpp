/*
 * Lays out two party slots from the party's current state each time a change event arrives. Every
 * refresh reads the other members and the waiting invitations afresh and chooses the layout by
 * their counts, keeping no copy of its own. Each slot runs its own countdown, which a repeated
 * refresh leaves going.
 */
#include "src/social/ui/GroupSlots.h"

#include <string>
#include <vector>

#include "engine/ui/WidgetTable.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/ui/GroupSlot.h"

namespace social {
namespace {

int IconOf(const std::string& id) { return FriendsController::GetFriendData(id).iconID; }

void ToPending(GroupSlot& slot, const GroupController::PendingInvite& invite) {
  slot.StartTimer(invite.id, IconOf(invite.id), invite.wait, invite.endTime);
}

}  // namespace

void GroupSlots::BindWidgets(engine::WidgetTable& t) {
  t.Widget("slot1", &GroupSlots::slot1_);
  t.Widget("slot2", &GroupSlots::slot2_);
}

void GroupSlots::Awake() {
  subs_.Add<OnGroupChangeEvent>(this, &GroupSlots::Refresh);
  slot1_->SetEmptySlot();
  slot2_->HideSlot();
}

// Catches up with a party formed before Awake subscribed, whose change event was therefore missed.
void GroupSlots::Start() {
  if (GroupController::isInGroup()) Refresh();
}

void GroupSlots::OnDestroy() { subs_.Clear(); }

// Members take the places first. Counts that match no branch, such as three others, leave both
// slots as they were.
void GroupSlots::Refresh() {
  const std::vector<std::string> others = GroupController::GetOtherPlayers();
  const auto& pending = GroupController::GetWaitingPlayers();
  GroupSlot& first = *slot1_;
  GroupSlot& second = *slot2_;
  if (others.size() == 2) {
    first.SetSlotToPlayer(others[0], IconOf(others[0]));
    second.SetSlotToPlayer(others[1], IconOf(others[1]));
  } else if (others.size() == 1) {
    first.SetSlotToPlayer(others[0], IconOf(others[0]));
    // With one member there is a single place left, so only the first of several invitations
    // shows. With none waiting, the leader gets an empty place to invite into and an ordinary
    // member sees nothing there.
    if (!pending.empty()) {
      ToPending(second, pending.front());
    } else if (GroupController::IsLeader()) {
      second.SetEmptySlot();
    } else {
      second.HideSlot();
    }
  } else if (others.empty() && pending.empty()) {
    first.SetEmptySlot();
    second.HideSlot();
  } else if (others.empty() && pending.size() == 1) {
    ToPending(first, pending.front());
    second.SetEmptySlot();
  } else if (others.empty() && pending.size() == 2) {
    ToPending(first, pending[0]);
    ToPending(second, pending[1]);
  }
}

}  // namespace social
