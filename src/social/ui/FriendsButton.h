#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace social {

class FriendRequestSlot;

// The badge on the menu's friends button: how many friend requests wait for an answer.
class FriendsButton final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void UpdateAlert();
  engine::GameObject* requestsAlert() const { return requestsAlert_.get(); }
  engine::Text* requestsCountText() const { return requestsCountText_.get(); }

 private:
  void OnClick();
  void OnAnswered(FriendRequestSlot* const&) { UpdateAlert(); }
  void OnRequestChange(const std::string&) { UpdateAlert(); }
  engine::Routine UpdateAfterStart();

  engine::Ref<engine::GameObject> requestsAlert_;
  engine::Ref<engine::Text> requestsCountText_;
  core::Subscriptions subs_;
};

}  // namespace social
