#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace progression {

// The pass window's rewards and quests tabs with their marks: a completed quest waiting for its
// claim, new quests, and a pass reward ready to claim. The quests tab shows only while quests
// are unlocked.
class BattlePassTabs final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static BattlePassTabs* Get();
  // Sets the live tabs' rewards mark; nothing without tabs.
  static void SetRewardAlertActive(bool isActive);

  void Awake() override;

  void SetActiveAlert(bool val);
  void ShowNewQuestAlert();
  void OnRewardsClick();
  // Ignored while quests are locked.
  void OnQuestsClick();

  bool isAlertShown() const;
  bool isNewQuestAlertShown() const;
  bool isRewardsAlertShown() const;
  bool isQuestsTabShown() const;

 private:
  void UpdateCompleteQuestAlert();
  void OnQuestsDataUpdate();
  void OnQuestPanelOpen();
  void OnNewQuestGenerate();
  void HideNewQuestAlert();
  void ShowQuestsTab();
  void FollowQuestsUnlock();

  engine::Ref<engine::GameObject> questsGreenTab_;
  engine::Ref<engine::GameObject> rewardsGreenTab_;
  engine::Ref<engine::GameObject> alert_;
  engine::Ref<engine::GameObject> newQuestAlert_;
  engine::Ref<engine::GameObject> rewardsAlert_;
  engine::Ref<engine::GameObject> questsTitle_;
  engine::Ref<engine::GameObject> questsButton_;
  bool isAlertActive_ = false;
  core::Subscriptions subs_;
};

}  // namespace progression
