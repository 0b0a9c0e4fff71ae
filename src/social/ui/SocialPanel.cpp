/*
 * Runs the social screen's buttons and its nickname row. An invite click event opens the screen,
 * and showing or hiding it also enters or removes its canvas group in the menu's active screens.
 * Typed ids and ids from friend links go through the same add-friend path, so both meet the same
 * checks. The saved "NicknameChanged" value decides whether renaming is offered, and a confirmed
 * name refreshes that row.
 */
#include "src/social/ui/SocialPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "services/Clipboard.h"
#include "services/ShareSheet.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/DeeplinkManager.h"
#include "src/social/GroupEvents.h"
#include "src/social/NameEntryEvents.h"
#include "src/social/PlayerName.h"
#include "src/social/friends/FriendsController.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "src/ui/menu/WarningPanel.h"
#include "src/ui/widgets/SButton.h"

namespace social {

void SocialPanel::BindWidgets(engine::WidgetTable& t) {
  using P = SocialPanel;
  t.Widget("", &P::canvasGroup_);
  t.Widget("Frame/inputField", &P::inputField_);
  t.Widget("Frame/changeNameButton", &P::changeNameButton_);
  t.Widget("Frame/nickname", &P::nickname_);
  t.Widget("Frame/changeNameButton/nicknameGear", &P::nicknameGear_);
  t.Click("Frame/addFriendButton", &P::OnAddFriendClick);
  t.Click("Frame/shareMyIDButton", &P::OnShareMyIdClick);
  t.Click("Frame/shareDeeplinkButton", &P::OnShareDeeplinkClick);
  t.Click("Frame/changeNameButton", &P::OnChangeNameClick);
  t.Click("Frame/closeButton", &P::Hide);
}

void SocialPanel::Awake() {
  // A run paused the presence polling; the menu wants it back.
  FriendsController::SetCanGetOnline(true);
  // The subscriptions are made in Awake and cleared in OnDestroy, so the panel hears events while
  // its canvas group is hidden.
  subs_.Add<OnInviteClickEvent>(this, &SocialPanel::Show);
  subs_.Add<ConfirmNameEvent>(this, &SocialPanel::OnConfirmName);
  // Hides the group directly instead of through Hide, because the panel has not been added to the
  // active screens yet.
  canvasGroup_->SetShown(false);
  UpdateChangeNameButton();
}

void SocialPanel::Start() {
  // Handles a link that arrived before this panel existed; the subscription below covers links
  // that are activated later.
  CheckDeeplinkFriend();
  const engine::Ref<SocialPanel> self(this);
  linkListener_ = DeeplinkManager::SubscribeLinkActivated([self] {
    if (SocialPanel* panel = self.get()) panel->CheckDeeplinkFriend();
  });
}

void SocialPanel::OnDestroy() {
  subs_.Clear();
  // An id of 0 means Start never subscribed, for example when the object is destroyed before its
  // first Start.
  if (linkListener_ != 0) DeeplinkManager::UnsubscribeLinkActivated(linkListener_);
}

void SocialPanel::Show() {
  canvasGroup_->SetShown(true);
  ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
}

void SocialPanel::Hide() {
  canvasGroup_->SetShown(false);
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
}

bool SocialPanel::isShown() const { return canvasGroup_->shown(); }

void SocialPanel::UpdateChangeNameButton() {
  // Zero means the rename is still unused. The button and its gear follow the same flag, so they
  // cannot disagree.
  const bool canRename = backend::NetworkPrefs::GetInt("NicknameChanged") == 0;
  changeNameButton_->SetInteractable(canRename);
  nicknameGear_->SetActive(canRename);
  nickname_->set_text(PlayerName::GetName());
}

// The friend link's consumer empties only its own kind: a party link waits for the party.
void SocialPanel::CheckDeeplinkFriend() {
  if (DeeplinkManager::FriendID().empty()) return;
  // The id goes through the input field because OnAddFriendClick reads it from there. A link with
  // the player's own id therefore gets the same warning as a typed one.
  inputField_->set_text(DeeplinkManager::FriendID());
  OnAddFriendClick();
  // Cleared once used, or the next link activation would send the same request again.
  DeeplinkManager::ClearFriendID();
}

void SocialPanel::OnAddFriendClick() {
  const std::string id = inputField_->text();
  // The text is copied first and the field emptied before the check, so a refused id does not stay
  // in the field either.
  inputField_->set_text("");
  if (id.empty() || id == backend::NetworkPrefs::accountID()) {
    if (ui::WarningPanel* warning = ui::WarningPanel::Get()) warning->ShowInvalidID();
    return;
  }
  FriendsController::AddMyRequestFriend(id);
}

void SocialPanel::OnShareMyIdClick() {
  const std::string id = backend::NetworkPrefs::accountID();
  const std::string name = PlayerName::GetName();
  // The clipboard gets the bare id, ready to paste into a friend's input field, while the share
  // sheet gets a sentence with name and id.
  services::Clipboard::Get().Copy(id);
  services::ShareSheet::Get().Share({.body = "Add " + name + " as a friend in Velmora. \n" + name + "'s ID: " + id});
}

void SocialPanel::OnShareDeeplinkClick() {
  DeeplinkManager::AddMeAsFriend(PlayerName::GetName(), backend::NetworkPrefs::accountID());
}

void SocialPanel::OnChangeNameClick() {
  // Tested again on the click, since the button's state is refreshed only in Awake and after a
  // confirmed name.
  if (backend::NetworkPrefs::GetInt("NicknameChanged") == 0) {
    core::GlobalEventManager::Get().GetEvent<OnClickChangePlayerName>().Publish();
  }
}

}  // namespace social
