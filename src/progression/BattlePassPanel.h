#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class WidgetTable;
}

namespace progression {

class QuestsPanel;

// The battle pass window with its rewards (the description over the tiers' row) and quests tabs,
// and the menu's button that opens it;
// the button's mark tells of a quest waiting for its claim.
class BattlePassPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // Counts the games in which the buy panel may show, while it has never shown.
  static void UpdateBattlePassShowBuyPanelCounter();

  void Awake() override;

  engine::GameObject* content() const { return content_.get(); }
  bool isAlertShown() const { return alert_->activeSelf(); }

  void Hide();
  void ShowRewardsTab();
  // Ignored while quests are locked.
  void ShowQuestsTab();

 private:
  void Open();
  void UpdateAlert();
  void HideAlert();
  QuestsPanel* quests() const;

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> alert_;
  engine::Ref<engine::GameObject> description_;
  engine::Ref<engine::GameObject> rewardsBody_;
  engine::Ref<engine::GameObject> questsBody_;
  core::Subscriptions subs_;
};

}  // namespace progression
