#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/social/ui/SocialTab.h"

namespace engine {
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine

namespace social {

class FriendSlot;

// The friends tab of the social screen: a FriendSlot row per friend, online ones above offline
// ones, each showing whether the friend is in the party or has a pending invitation.
class FriendsList final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide() { tab_.Close(); }
  bool isShown() const { return tab_.isOpen(); }
  // The rows in list order, top first.
  std::vector<FriendSlot*> rows() const;

 private:
  FriendSlot* AddRow(const std::string& id);
  void OnNewFriend(const std::string& id);
  void RefreshParty();
  void RefreshOnline();
  void OnJoinedParty();
  void OnFriendsDelete();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> highlight_;
  engine::Ref<engine::Transform> slotsContent_;
  SocialTab tab_;
  std::vector<engine::Ref<FriendSlot>> slots_;
  core::Subscriptions subs_;
};

}  // namespace social
