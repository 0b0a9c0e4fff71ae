#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine

namespace ui {
class WindowUIAnimation;
}

namespace events {

struct GameEventFriendInvite;
class GameEventFriendSlot;

// The friends to invite into a party for the current event, rebuilt on every opening from the
// party's event strip; inviting one closes the list.
class GameEventFriendsPanel final : public engine::Component {
 public:
  static constexpr const char* kSlotLayout = "GameEventFriendSlot";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void OnGameEventInviteFriendsButtonClick();
  void SetFriends();
  void OnGroupChange();
  void OnGameEventFriendInviteClick(const GameEventFriendInvite& invite);
  void OnCloseButtonClick() { Hide(); }
  void Show();
  void Hide();
  bool isShown() const;

  const std::vector<engine::Ref<GameEventFriendSlot>>& slots() const { return slots_; }

 private:
  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::Transform> slotsContent_;
  std::vector<engine::Ref<GameEventFriendSlot>> slots_;
  core::Subscriptions subs_;
};

}  // namespace events
