/*
 * Declares the tab whose rows follow the sent requests: Start adds those already known, and event
 * handlers add or remove rows afterwards.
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
class Transform;
class WidgetTable;
}  // namespace engine

namespace social {

class FriendInviteSlot;

// The sent friend requests tab: a row per request until it is answered or withdrawn.
class FriendsInvites final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide() { tab_.Close(); }
  // Public, unlike AddRow, so that code given this tab, such as a row receiving it as its owner in
  // Fill, can drop a row by id.
  void RemoveRow(const std::string& id);
  const std::vector<engine::Ref<FriendInviteSlot>>& slots() const { return slots_; }

 private:
  void AddRow(const std::string& id);
  void OnMyRequestAdd(const std::string& id);

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> highlight_;
  engine::Ref<engine::Transform> slotsContent_;
  SocialTab tab_;
  // Kept in order of creation; an entry is erased before its row is destroyed.
  std::vector<engine::Ref<FriendInviteSlot>> slots_;
  core::Subscriptions subs_;
};

}  // namespace social
