/*
 * Runs the menu button that leads to the game events list. Two conditions shape both its look and
 * its press: whether game events are unlocked, and whether the player is in a party. The look is
 * set in Awake and refreshed by the mode and group events, while OnClick asks for both conditions
 * afresh instead of trusting the look.
 */
#include "src/events/GameEventsButton.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/events/GameEventsWindowEvents.h"
#include "src/run/GameModeEvents.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/ui/widgets/PopupAnimation.h"

namespace events {

void GameEventsButton::BindWidgets(engine::WidgetTable& t) {
  using P = GameEventsButton;
  t.Click("", &P::OnClick);
  t.Widget("icon", &P::icon_);
  t.Widget("grayBg", &P::grayBg_);
  t.Widget("grayIcon", &P::grayIcon_);
  t.Widget("locker", &P::locker_);
  t.Widget("popupUnlockMode", &P::popupUnlockMode_);
  t.Widget("popup", &P::popup_);
}

void GameEventsButton::Awake() {
  // Looked up by hand because the badge may be absent; the Ref then stays empty and OnClick takes
  // the plain path.
  if (engine::Transform* badge = transform().Find("questsEventNotification")) questsEventNotification_ = &badge->gameObject();
  // The hints wait closed for a press.
  for (ui::PopupAnimation* hint : {popupUnlockMode_.get(), popup_.get()}) {
    if (hint) hint->transform().set_localScale(engine::Vector3(0.0f));
  }
  subs_.Add<OnGameEventPanelOpenClickEvent>(this, &GameEventsButton::OnClick);
  subs_.Add<run::OnGameModeUnlockEvent>(this, &GameEventsButton::OnGameModeUnlock);
  subs_.Add<social::OnGroupChangeEvent>(this, &GameEventsButton::OnGroupChange);
  subs_.Add<social::OnGroupResetEvent>(this, &GameEventsButton::OnGroupReset);
  SetGrey(social::GroupController::isInGroup());
  SetLocked(false);
  // The lock outranks the party look: a locked button is shown with the locker and without grey,
  // even in a party.
  if (!GameEventsManager::Get().IsUnlocked()) {
    SetGrey(false);
    SetLocked(true);
  }
}

void GameEventsButton::OnDestroy() { subs_.Clear(); }

bool GameEventsButton::isLocked() const { return locker_->activeSelf(); }

bool GameEventsButton::isGrey() const { return grayBg_->activeSelf(); }

void GameEventsButton::SetGrey(bool grey) {
  grayBg_->SetActive(grey);
  grayIcon_->SetActive(grey);
}

void GameEventsButton::SetLocked(bool locked) {
  icon_->SetActive(!locked);
  locker_->SetActive(locked);
}

void GameEventsButton::OnClick() {
  // The lock is tested first, so a locked button pressed in a party shows the unlock hint, not the
  // party one.
  if (!GameEventsManager::Get().IsUnlocked()) {
    popupUnlockMode_->ShowAnimation();
    return;
  }
  if (social::GroupController::isInGroup()) {
    popup_->ShowAnimation();
    return;
  }
  auto& open = core::GlobalEventManager::Get().GetEvent<OnGameEventsButtonClickEvent>();
  engine::GameObject* badge = questsEventNotification_.get();
  if (badge && badge->activeInHierarchy()) {
    // With the badge visible, the list is told to scroll to x = -1950. The value must travel as an
    // int, because the list panel reads it with any_cast<int> and ignores other types.
    open.Publish(std::any(kQuestsEventScrollX));
    return;
  }
  open.Publish();
}

// The unlock's hearers record it in the same publication; the look follows a frame later.
void GameEventsButton::OnGameModeUnlock(const run::GameModeType&) { StartCoroutine(UpdateLockNextFrame()); }

engine::Routine GameEventsButton::UpdateLockNextFrame() {
  co_await engine::NextFrame{};
  // The unlocked mode need not be one that opens game events, so the look changes only if they are
  // now open.
  if (!GameEventsManager::Get().IsUnlocked()) co_return;
  SetGrey(social::GroupController::isInGroup());
  SetLocked(false);
}

void GameEventsButton::OnGroupChange() {
  if (!gameObject().activeInHierarchy()) return;
  SetGrey(social::GroupController::isInGroup());
  // This path can only put the lock on; lifting it is left to UpdateLockNextFrame and
  // OnGroupReset.
  if (!GameEventsManager::Get().IsUnlocked()) SetLocked(true);
}

void GameEventsButton::OnGroupReset() {
  if (!gameObject().activeInHierarchy()) return;
  SetGrey(false);
  SetLocked(!GameEventsManager::Get().IsUnlocked());
}

}  // namespace events
