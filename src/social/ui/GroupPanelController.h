#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace social {

class GroupPanelElementController;
class InviteButtonSlotController;
class PlayerSlotController;

// The hub's party panel: the player's own element and the member slots of the name-based room
// party, each free, waiting for an invited player, or showing a member; the party-invite button
// and one invite button per slot open the online players window to pick whom to invite, and show
// only where that window is.
class GroupPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static GroupPanelController* Get();

  void Start() override;

  void FillPlayerPanel();
  // Places every team mate in a slot and frees the slots of players who left.
  void UpdatePanel();
  bool IsSlotExists(const std::string& playerName) const;
  void ShowInviteButton();
  void HideInviteButton();
  void InvitePlayer();
  void InvitePlayerOnSlot(int slotId);
  void OnPlayerNameGet(int slotId, const std::string& playerName);
  // slotId −1: the first free slot; no such slot: only the invited list grows.
  void AddPlayerWaitPanel(const std::string& playerName, int slotId);
  void RemovePlayerWaitPanel(const std::string& playerName);
  const std::vector<std::string>& GetInvitedPlayers() const { return invitedPlayers_; }
  PlayerSlotController* FindPlayersSlot(const std::string& playerName) const;
  PlayerSlotController* GetFirstEmptySlot();
  PlayerSlotController* GetSlotById(int slotId);
  int GetActiveSlotsCount() const;
  std::vector<PlayerSlotController*> GetUnusedSlots(const std::vector<std::string>& names) const;
  void UpdateInviteButton();

  // The member slots in slot order, made when the panel starts.
  const std::vector<engine::Ref<InviteButtonSlotController>>& topSlots() const { return topSlots_; }
  GroupPanelElementController* userElement() const { return userElementController_.get(); }
  engine::GameObject* inviteButton() const { return inviteButton_.get(); }
  bool inviteButtonShown() const;

 private:
  engine::Routine WaitForRoom();
  // The online players window is there to pick from.
  static bool CanPickWhomToInvite();
  void HideSlot(PlayerSlotController& slot);

  int slotCount_ = 2;  // authored
  engine::Ref<engine::Text> userNameText_;
  engine::Ref<GroupPanelElementController> userElementController_;
  engine::Ref<engine::RectTransform> elementPanelRectTransform_;
  engine::Ref<engine::Transform> slotsContent_;
  engine::Ref<engine::Transform> inviteButtonsContent_;
  engine::Ref<engine::GameObject> inviteButton_;
  engine::Ref<engine::CanvasGroup> inviteButtonCanvasGr_;
  std::vector<std::string> invitedPlayers_;
  std::vector<engine::Ref<InviteButtonSlotController>> topSlots_;
};

}  // namespace social
