#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace social {

class GroupPanelSlot;

// The menu's party panel: the leader's row and two member rows, an invitee with its countdown in
// the second row while the leader has one member, and an invite button on each empty member
// place. It shows the party controller's state and keeps none of its own.
class GroupPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool isShown() const;
  GroupPanelSlot* leaderSlot() const { return leaderSlot_.get(); }
  GroupPanelSlot* playerSlot(int i) const { return (i == 0 ? playerSlot1_ : playerSlot2_).get(); }
  engine::GameObject* inviteButton(int i) const { return (i == 0 ? inviteButton_ : inviteButton2_).get(); }

 private:
  void Refresh();
  void ShowOwnLeaderRow();
  void OnInviteButton();
  void OnGroupSlotClick();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<GroupPanelSlot> leaderSlot_;
  engine::Ref<GroupPanelSlot> playerSlot1_;
  engine::Ref<GroupPanelSlot> playerSlot2_;
  engine::Ref<engine::GameObject> inviteButton_;
  engine::Ref<engine::GameObject> inviteButton2_;
  core::Subscriptions subs_;
};

}  // namespace social
