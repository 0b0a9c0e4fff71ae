/*
 * Shows a party slot as free, waiting for an invited player, or taken, and runs the waiting time.
 * A slot stores its owner's name and drives its panels from it, so SetSlot must come before
 * EnableWaitPanel or UpdateSlot. Changes are passed on to the slot that Binding() returns, which
 * keeps the two in step. A timer that runs out only reports a rejected join to the party
 * controller; the wait panel closes through StopTimer. The invite variant adds a hero icon and a
 * button that shows while the slot is free.
 */
#include "src/social/ui/PlayerSlotController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/social/ui/GroupPanelController.h"
#include "src/social/ui/GroupPanelElementController.h"
#include "src/social/ui/PlayersHeroIconController.h"

namespace social {

void PlayerWaitPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &PlayerWaitPanelController::canvasGroup_);
  t.Widget("timer", &PlayerWaitPanelController::timerImage_);
  t.Widget("playerName", &PlayerWaitPanelController::nameText_);
}

void PlayerWaitPanelController::Awake() { Hide(); }

void PlayerWaitPanelController::StartTimer(const std::string& playerName) {
  // While a wait runs, a second call is ignored, even with another name; StopTimer has to come
  // first.
  if (isActive_) return;
  playerName_ = playerName;
  timerCoroutine_ = StartCoroutine(Timer(playerName));
}

// The name is taken by value so that it lives in the routine's own frame; a reference could dangle
// after the first co_await.
engine::Routine PlayerWaitPanelController::Timer(std::string playerName) {
  Show();
  isActive_ = true;
  if (nameText_) nameText_->set_text(playerName);
  net::PlayersGroupController* party = engine::Singleton<net::PlayersGroupController>::Get();
  const float waitJoinTime = party ? party->waitJoinTime() : net::PlayersGroupController::kWaitJoinTime;
  const float end = engine::Time::time() + waitJoinTime;
  const float step = waitJoinTime / 100;
  float fill = 0;
  if (timerImage_) timerImage_->set_fillAmount(fill);
  // The clock ends the loop; the fill is only for display and has no say in when the wait is over.
  while (end > engine::Time::time()) {
    fill += step * 0.45f * engine::Time::deltaTime();
    if (timerImage_) timerImage_->set_fillAmount(fill);
    co_await engine::NextFrame{};
  }
  // The panel stays up two seconds longer, so a wait time of 10 reports the rejection after about
  // 12.
  co_await engine::WaitForSeconds{2};
  // The handle is cleared before the report because OnJoinReject may lead to StopTimer, which
  // would otherwise stop the routine that is making the call. isActive_ stays true, so the slot
  // counts as active until StopTimer runs.
  timerCoroutine_ = {};
  if (net::PlayersGroupController* group = engine::Singleton<net::PlayersGroupController>::Get()) {
    group->OnJoinReject(playerName);
  }
}

void PlayerWaitPanelController::StopTimer() {
  if (!isActive_) return;
  // Once the time has run out the handle is empty, but the panel is still up and must be hidden,
  // so only the stop depends on the handle.
  if (timerCoroutine_) StopCoroutine(timerCoroutine_);
  timerCoroutine_ = {};
  isActive_ = false;
  Hide();
}

void PlayerWaitPanelController::Show() {
  if (engine::CanvasGroup* group = canvasGroup_.get()) {
    group->set_alpha(1);
    group->set_interactable(true);
    group->set_blocksRaycasts(true);
  }
}

// Alpha alone would leave an invisible panel that still takes clicks, so input is switched off
// with it.
void PlayerWaitPanelController::Hide() {
  if (engine::CanvasGroup* group = canvasGroup_.get()) {
    group->set_alpha(0);
    group->set_interactable(false);
    group->set_blocksRaycasts(false);
  }
}

void PlayerSlotController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("waitPanel", &PlayerSlotController::waitPanel_);
  t.Widget("playerPanel", &PlayerSlotController::playerPanel_);
}

void PlayerSlotController::SetSlot(const std::string& playerName) {
  // If the bound slot points back here, the forwarded call finds its visit not first and returns,
  // so the two do not call each other without end.
  Visit visit(*this, kSet);
  if (!visit.first()) return;
  owner_ = playerName;
  if (PlayerSlotController* binding = Binding()) binding->SetSlot(playerName);
}

void PlayerSlotController::EnableWaitPanel() {
  Visit visit(*this, kEnableWait);
  if (!visit.first()) return;
  if (PlayerWaitPanelController* wait = waitPanel_.get()) wait->StartTimer(owner_);
  if (PlayerSlotController* binding = Binding()) binding->EnableWaitPanel();
}

void PlayerSlotController::DisableWaitPanel() {
  Visit visit(*this, kDisableWait);
  if (!visit.first()) return;
  if (PlayerWaitPanelController* wait = waitPanel_.get()) wait->StopTimer();
  if (PlayerSlotController* binding = Binding()) binding->DisableWaitPanel();
}

void PlayerSlotController::UpdateSlot() {
  Visit visit(*this, kUpdate);
  if (!visit.first()) return;
  // The wait ends before the player panel is filled. It has its own kind of visit, so it can run
  // inside this one.
  DisableWaitPanel();
  if (GroupPanelElementController* element = playerPanel_.get()) element->SetPlayerElement(std::nullopt, owner_, false);
  if (PlayerSlotController* binding = Binding()) binding->UpdateSlot();
}

void PlayerSlotController::DisableSlot() {
  Visit visit(*this, kDisable);
  if (!visit.first()) return;
  owner_.clear();
  if (GroupPanelElementController* element = playerPanel_.get()) element->ResetPlayerElement();
  DisableWaitPanel();
  if (PlayerSlotController* binding = Binding()) binding->DisableSlot();
}

PlayerSlotController* PlayerSlotController::TryGetSlot(const std::string& playerName) {
  // A cleared slot has an empty owner, so an empty name matches it.
  return playerName == owner_ ? this : nullptr;
}

PlayerSlotController* PlayerSlotController::GetSlotById(int id) { return id == slotId_ ? this : nullptr; }

bool PlayerSlotController::IsPlayerPanelActive() const {
  const GroupPanelElementController* element = playerPanel_.get();
  return element && element->IsActive();
}

bool PlayerSlotController::IsSlotActive() const {
  const PlayerWaitPanelController* wait = waitPanel_.get();
  // The slot counts as active from the start of the wait, not only once the player has joined, so
  // the invite button stays hidden meanwhile.
  return IsPlayerPanelActive() || (wait && wait->IsActive());
}

void InviteButtonSlotController::BindWidgets(engine::WidgetTable& t) {
  // The base call binds the two panels that the inherited methods use.
  PlayerSlotController::BindWidgets(t);
  t.Widget("playerPanel/icon", &InviteButtonSlotController::heroIconController_);
}

void InviteButtonSlotController::SetInviteButton(engine::GameObject* button) {
  inviteButton_ = button;
  // This is cleared before the null check, so a null button leaves no group of the former one
  // behind.
  canvasGroup_ = nullptr;
  if (!button) return;
  canvasGroup_ = button->GetComponent<engine::CanvasGroup>();
  if (auto* clicks = button->GetComponent<engine::Button>()) engine::Listen(clicks->onClick(), this, &InviteButtonSlotController::Invite);
}

void InviteButtonSlotController::UpdateSlot() {
  PlayerSlotController::UpdateSlot();
  PlayersHeroIconController* hero = heroIconController_.get();
  if (!hero) return;
  // The icon may arrive after the slot is gone, so the callback checks its Ref before it passes
  // the icon to the player panel.
  hero->Activate(
      [self = engine::Ref<InviteButtonSlotController>(this)](const std::string& icon) {
        InviteButtonSlotController* slot = self.get();
        if (GroupPanelElementController* element = slot ? slot->GetPlayerPanel() : nullptr) element->SetIcon(icon);
      },
      GetPlayerName());
}

void InviteButtonSlotController::DisableSlot() {
  // The icon controller is stopped before the base clears the owner it was activated for.
  if (PlayersHeroIconController* hero = heroIconController_.get()) hero->Deactivate();
  PlayerSlotController::DisableSlot();
}

// The slot's other methods here do not call this, so it has to run after a change for the button
// to match the slot.
void InviteButtonSlotController::CheckAndSetVisibleButton() {
  if (IsSlotActive()) {
    HideButtonElenets();
  } else {
    ShowButtonElenets();
  }
}

void InviteButtonSlotController::HideButtonElenets() {
  if (engine::GameObject* button = inviteButton_.get()) button->SetActive(false);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(0);
}

void InviteButtonSlotController::ShowButtonElenets() {
  if (engine::GameObject* button = inviteButton_.get()) button->SetActive(true);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(1);
}

void InviteButtonSlotController::Invite() {
  // Only the slot's id goes along; the choice of player is left to the panel.
  if (GroupPanelController* panel = GroupPanelController::Get()) panel->InvitePlayerOnSlot(slotId());
}

}  // namespace social
