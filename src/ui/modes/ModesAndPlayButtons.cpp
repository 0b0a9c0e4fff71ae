/*
 * Swaps the play button for one of two waiting signs according to the party's state. Start handles
 * a party that already exists when the scene opens, while the two group events handle changes
 * afterwards. The leader's wait is a polling coroutine; a member's wait lasts until the group is
 * reset.
 */
#include "src/ui/modes/ModesAndPlayButtons.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/WidgetTable.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"

namespace ui {

void ModesAndPlayButtons::BindWidgets(engine::WidgetTable& t) {
  t.Widget("WaitForStart", &ModesAndPlayButtons::waitForStart_);
  t.Widget("WaitForPlayers", &ModesAndPlayButtons::waitForPlayers_);
}

void ModesAndPlayButtons::Awake() {
  // The play button is not a child of this object, so it is looked up by name under the shared
  // parent instead of being bound as a widget.
  if (engine::Transform* parent = transform().parent()) {
    if (engine::Transform* play = parent->Find("playButtonCanvas")) playButton_ = &play->gameObject();
  }
  // A missing button is logged and not fatal: each later use tests the reference, and the waiting
  // signs still work.
  if (!playButton_) engine::Log::Error("ModesAndPlayButtons: no play button beside it");
  waitForStart_->SetActive(false);
  waitForPlayers_->SetActive(false);
  subs_.Add<social::OnInviteAcceptClickEvent>(this, &ModesAndPlayButtons::OnInviteGroupAcceptClick);
  subs_.Add<social::OnGroupResetEvent>(this, &ModesAndPlayButtons::OnPlayersGroupReset);
}

void ModesAndPlayButtons::Start() {
  if (!social::GroupController::isInGroup()) return;
  if (social::GroupController::IsLeader()) {
    StartCoroutine(CheckGroupPlayers());
  } else {
    // A member already in a party gets the same state as one who has just accepted an invitation.
    OnInviteGroupAcceptClick();
  }
}

void ModesAndPlayButtons::OnInviteGroupAcceptClick() {
  if (playButton_) playButton_->SetActive(false);
  waitForStart_->SetActive(true);
}

void ModesAndPlayButtons::OnPlayersGroupReset() {
  if (playButton_) playButton_->SetActive(true);
  waitForStart_->SetActive(false);
}

// The count is read before the first wait, so with nobody in a run the button comes back at once.
// Otherwise it is read again every 5 seconds, and the button may return up to that long after the
// last member leaves.
engine::Routine ModesAndPlayButtons::CheckGroupPlayers() {
  if (playButton_) playButton_->SetActive(false);
  waitForPlayers_->SetActive(true);
  while (social::GroupController::GetPlayersInGame() >= 1) co_await engine::WaitForSeconds{checkPlayersInterval};
  if (playButton_) playButton_->SetActive(true);
  waitForPlayers_->SetActive(false);
}

bool ModesAndPlayButtons::isPlayButtonShown() const { return playButton_ && playButton_->activeSelf(); }
bool ModesAndPlayButtons::isWaitingForStart() const { return waitForStart_->activeSelf(); }
bool ModesAndPlayButtons::isWaitingForPlayers() const { return waitForPlayers_->activeSelf(); }

}  // namespace ui
