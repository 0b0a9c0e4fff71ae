#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// The main menu's top bar: the player's name and the rewards button; windows over the menu tell it
// whether they are open.
class TopPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // Whether the rewards window is open.
  void SetRewardsState(bool state) { isRewardsOpen_ = state; }
  bool isRewardsOpen() const { return isRewardsOpen_; }
  engine::Text* playerNameText() const { return playerNameText_.get(); }

 private:
  void OpenRewards();
  void OnNameConfirmed(const std::string& name);

  engine::Ref<engine::Text> playerNameText_;
  bool isRewardsOpen_ = false;
  core::Subscriptions subs_;
};

}  // namespace ui
