/*
 * Declares the tab that turns incoming requests into rows and counts them on its badge, with the
 * answer and withdrawal handlers sharing one way to remove a row.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/social/ui/SocialTab.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace social {

class FriendRequestSlot;

// The incoming friend requests tab: a row per request, and a badge on the tab with their number.
class FriendsRequests final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide() { tab_.Close(); }
  bool isShown() const { return tab_.isOpen(); }
  // Recounts slots_, so it belongs after a change to the list, not before.
  void UpdateAlert();
  const std::vector<engine::Ref<FriendRequestSlot>>& slots() const { return slots_; }
  engine::GameObject* alert() const { return alert_.get(); }
  engine::Text* alertValue() const { return alertValue_.get(); }

 private:
  void AddRow(const std::string& id);
  // Adds the row later, from a callback, so slots() may not contain it when this returns.
  void OnRequestAdd(const std::string& id);
  void OnAnswered(FriendRequestSlot* const& row);
  void OnWithdraw(const std::string& id);
  // Accepts null, which removes nothing but still refreshes the badge.
  void RemoveRow(FriendRequestSlot* row);

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> highlight_;
  engine::Ref<engine::Transform> slotsContent_;
  engine::Ref<engine::GameObject> alert_;
  engine::Ref<engine::Text> alertValue_;
  SocialTab tab_;
  // The source of the badge's number; entries are erased before their rows are destroyed.
  std::vector<engine::Ref<FriendRequestSlot>> slots_;
  core::Subscriptions subs_;
};

}  // namespace social
