/*
 * Toggles one player's element of a party panel through its canvas group and offers that player's
 * actions in the shared context menu. The first fill after a reset creates the menu callbacks, and
 * a reset hides the element and drops them. A press builds the item list from the state of that
 * moment, and a chosen item reaches the element again through a weak reference. Hovering hands the
 * name to one shared tooltip object, which holds a single text at a time and must be hidden before
 * it accepts another.
 */
#include "src/social/ui/GroupPanelElementController.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/settings/SoundInstanceEvent.h"
#include "src/social/ui/HubPartyLinks.h"
#include "src/ui/widgets/ContextMenu.h"

namespace social {

void GroupPanelElementController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &GroupPanelElementController::canvasGroup_);
  t.Widget("icon", &GroupPanelElementController::elementImage_);
  t.Widget("playerName", &GroupPanelElementController::playerNameText_);
}

// An element may be filled before Awake runs; it must then stay visible, so only an unfilled one
// is hidden here.
void GroupPanelElementController::Awake() {
  if (!isActive_) Hide();
}

void GroupPanelElementController::OnDestroy() { ResetPlayerElement(); }

// Refilling an active element updates the name, picture and ownership but keeps the callbacks.
// They need no rebuilding, because the handlers read playerName_ when they run: after filling with
// "A" and then "B" without a reset, a kick names "B".
void GroupPanelElementController::SetPlayerElement(const std::optional<std::string>& icon,
                                                   const std::string& playerName, bool isMyElement) {
  playerName_ = playerName;
  isMyElement_ = isMyElement;
  if (playerNameText_) playerNameText_->set_text(playerName);
  if (icon) SetIcon(*icon);
  // Fetched on every fill, ahead of the early return, so a refilled element also picks up the
  // current party controller.
  groupController_ = engine::Singleton<net::PlayersGroupController>::Get();
  if (isActive_) return;
  // The menu may outlive the element: its items hold the element weakly.
  const engine::Ref<GroupPanelElementController> self(this);
  kickAction_ = [self] {
    if (GroupPanelElementController* element = self.get()) element->KickPlayer();
  };
  sendMessageAction_ = [self] {
    if (GroupPanelElementController* element = self.get()) element->SendMessage();
  };
  addFriendAction_ = [self] {
    if (GroupPanelElementController* element = self.get()) element->AddFriend();
  };
  leaveAction_ = [self] {
    if (GroupPanelElementController* element = self.get()) element->LeaveFromGroup();
  };
  // Set once all four callbacks exist, so an active element never hands the menu an empty one.
  isActive_ = true;
  Show();
}

// The name and the ownership flag keep their old values, so isActive_ is what tells whether they
// still count. Calling this on an element that was never filled changes nothing but its
// visibility.
void GroupPanelElementController::ResetPlayerElement() {
  Hide();
  isActive_ = false;
  kickAction_ = nullptr;
  sendMessageAction_ = nullptr;
  addFriendAction_ = nullptr;
  leaveAction_ = nullptr;
}

// Visibility only: without isActive_ a shown element still gives no tooltip and no items for
// another player.
void GroupPanelElementController::Show() {
  if (engine::CanvasGroup* group = canvasGroup_.get()) {
    group->set_alpha(1);
    group->set_interactable(true);
    group->set_blocksRaycasts(true);
  }
}

// The game object stays active; only its drawing and input are switched off. This also runs from
// OnDestroy, when the group may already be gone, hence the null check.
void GroupPanelElementController::Hide() {
  if (engine::CanvasGroup* group = canvasGroup_.get()) {
    group->set_alpha(0);
    group->set_interactable(false);
    group->set_blocksRaycasts(false);
  }
}

void GroupPanelElementController::SetIcon(const std::string& sprite) {
  if (engine::Image* image = elementImage_.get()) image->set_sprite(sprite);
}

std::vector<ui::ContectMenuItemDescription> GroupPanelElementController::FillContexMenuItems() {
  return isMyElement_ ? FillMyMenuList() : FillOtherMenuList();
}

std::vector<ui::ContectMenuItemDescription> GroupPanelElementController::FillMyMenuList() {
  std::vector<ui::ContectMenuItemDescription> items;
  const net::PlayersGroupController* party = groupController_.get();
  // A reset clears leaveAction_, so testing it does here what the isActive_ test does for other
  // players.
  if (!party || !party->isPlayerInGroup() || !leaveAction_) return items;
  items.push_back({GetItemLocalization(leaveGroupLocalizeKey_), leaveAction_});
  return items;
}

// The order of the pushes is the order of the items passed to the menu. For a leader at portal
// number 0 looking at someone who is not a friend, with both friend links set, the list is send
// message, add friend, kick; at portal number 3 the kick is left out.
std::vector<ui::ContectMenuItemDescription> GroupPanelElementController::FillOtherMenuList() {
  std::vector<ui::ContectMenuItemDescription> items;
  if (!isActive_) return items;
  items.push_back({GetItemLocalization(sendMessageLocalizeKey_), sendMessageAction_});
  const HubPartyLinks& links = engine::Singleton<HubPartyLinks>::Get();
  // Offered only where a friend request can be sent, and not to a friend.
  if (links.sendAddFriendRequest && !(links.isFriendExist && links.isFriendExist(playerName_))) {
    items.push_back({GetItemLocalization(addFriendLocalizeKey_), addFriendAction_});
  }
  const net::PlayersGroupController* party = groupController_.get();
  if (party && party->isLeader() && net::CitadelPortals::GetCurrentPortalNumber() == 0) {
    items.push_back({GetItemLocalization(kickPlayerLocalizeKey_), kickAction_});
  }
  return items;
}

std::string GroupPanelElementController::GetItemLocalization(const std::string& term) {
  return engine::Localization::Translate(term);
}

void GroupPanelElementController::AddFriend() {
  const HubPartyLinks& links = engine::Singleton<HubPartyLinks>::Get();
  // The link is tested again because it may have been unset between building the menu and choosing
  // the item.
  if (links.sendAddFriendRequest) links.sendAddFriendRequest(playerName_);
}

void GroupPanelElementController::KickPlayer() {
  // The party is addressed by name, so the stored name is a key as well as a label.
  if (net::PlayersGroupController* party = groupController_.get()) party->KickPlayer(playerName_);
}

void GroupPanelElementController::LeaveFromGroup() {
  if (net::PlayersGroupController* party = groupController_.get()) party->LeaveGroup();
}

void GroupPanelElementController::OnPointerDown(engine::PointerEventData& data) {
  if (data.button != 1) return;
  ui::ContextMenu* menu = ui::ContextMenu::Get();
  if (!menu) return;
  // Closes whatever the shared menu was showing, perhaps for another element, before it is filled
  // for this one.
  menu->Hide();
  menu->ShowContextMenu(FillContexMenuItems(), transform());
}

void GroupPanelElementController::OnPointerEnter(engine::PointerEventData&) {
  if (!useTooltip_ || !isActive_) return;
  // The arguments are a local passed by pointer, so a subscriber must not keep that pointer after
  // Publish returns.
  core::SoundInstanceEventArgs sound("pointerEnter");
  core::GlobalEventManager::Get().GetEvent<core::SoundInstanceEvent>().Publish(&sound);
  if (GroupPanelPlayerTooltip* tooltip = GroupPanelPlayerTooltip::Get()) tooltip->ShowTooltip(playerName_, transform().position());
}

// isActive_ is not tested here: an element that is reset while hovered must still be able to take
// its tooltip down.
void GroupPanelElementController::OnPointerExit(engine::PointerEventData&) {
  if (!useTooltip_) return;
  if (GroupPanelPlayerTooltip* tooltip = GroupPanelPlayerTooltip::Get()) tooltip->HideTooltip();
}

void GroupPanelPlayerTooltip::BindWidgets(engine::WidgetTable& t) {
  t.Widget("back", &GroupPanelPlayerTooltip::backPanel_);
  t.Widget("back/text", &GroupPanelPlayerTooltip::tooltipText_);
}

GroupPanelPlayerTooltip* GroupPanelPlayerTooltip::Get() { return engine::Singleton<GroupPanelPlayerTooltip>::Get(); }

// Neither the picture nor the text may catch the pointer. A tooltip appearing under the cursor
// would otherwise take the hover from the element, causing an exit that hides it, then a new
// enter, and so on.
void GroupPanelPlayerTooltip::Awake() {
  if (engine::GameObject* back = backPanel_.get()) {
    if (auto* image = back->GetComponent<engine::Image>()) image->set_raycastTarget(false);
    back->SetActive(false);
  }
  if (engine::Text* text = tooltipText_.get()) text->set_raycastTarget(false);
  isEnable_ = false;
}

// The first caller wins until HideTooltip runs, so moving straight from one element to the next
// needs the exit handled before the enter.
void GroupPanelPlayerTooltip::ShowTooltip(const std::string& text, const engine::Vector3& position) {
  if (isEnable_) return;
  isEnable_ = true;
  if (tooltipText_) tooltipText_->set_text(text);
  if (backPanel_) backPanel_->SetActive(true);
  transform().set_position(position);
}

void GroupPanelPlayerTooltip::HideTooltip() {
  if (!isEnable_) return;
  isEnable_ = false;
  if (backPanel_) backPanel_->SetActive(false);
  if (tooltipText_) tooltipText_->set_text("");
}

}  // namespace social
