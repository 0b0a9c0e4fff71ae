#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "src/social/FriendListController.h"

namespace engine {
class Transform;
class WidgetTable;
}  // namespace engine

namespace social {

class FriendListLineController;

// The hub's panel of desktop-store friends: one line per friend, those playing this application
// first, then those in another game, then the rest. Every refreshListTime it asks the store again
// and hands the presence map to its listeners (the online players window).
class FriendPanelController final : public engine::Component {
 public:
  static constexpr float kRefreshListTime = 5.0f;
  static constexpr const char* kLineTemplate = "FriendListLine";

  static void BindWidgets(engine::WidgetTable& t);
  // The scene's panel, or none.
  static FriendPanelController* Get();

  void Start() override;

  // Loads the store's friends into the registry, makes their lines and starts the refreshes.
  void LoadAndFillPanel();
  // Null without a registry.
  const FriendListController::Presence* GetOnlinePlayers() const;
  // Empty without a registry.
  const std::vector<std::string>& GetTotalFriendList() const;
  // In the order they were made.
  const std::vector<engine::Ref<FriendListLineController>>& lines() const { return lineRefs_; }

  // Receives the presence map of each refresh; null when there is none.
  engine::Signal<const FriendListController::Presence*> onListRefresh;

 private:
  engine::Routine UpdateFriends();
  // Statuses from the store, then the lines in their groups' order.
  void RefreshLines();

  engine::Ref<engine::Transform> linesField_;
  std::vector<engine::Ref<FriendListLineController>> lineRefs_;
  engine::Color onlineColor_{0.36f, 0.85f, 0.42f, 1.0f};
  engine::Color offlineColor_{0.54f, 0.61f, 0.70f, 1.0f};
  engine::Color inGameColor_{0.95f, 0.72f, 0.30f, 1.0f};
};

}  // namespace social
