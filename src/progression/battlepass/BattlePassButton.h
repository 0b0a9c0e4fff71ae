#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace progression {

// The pass's button in the menu's left bar: the pass name, the tier reached, the tokens towards the
// next tier and the rewards ready to claim, with the quest marks; a click opens the pass window.
// After a run it first shows the state before the pass banked the run's tokens, then lets them fly
// in one by one, its shown values catching up with the pass as they land.
class BattlePassButton final : public engine::Component {
 public:
  static constexpr const char* kBgGoldSprite = "BattlePassButtonGold";
  static constexpr const char* kExplorerSprite = "ExplorerPassTicket";
  // Seconds between the last landing (or the screen change without tokens) and the end's news.
  static constexpr float kEndDelay = 0.5f;

  static void BindWidgets(engine::WidgetTable& t);
  static BattlePassButton* Get();

  void Awake() override;
  void Start() override;

  void UpdateButtonUI();
  void PlayNewTokensAnimation(int prevTir, int prevTokensCount, int newTokensCount, int prevRewardsCount);
  void StartGetTokensAnimation(int tokensGetted, engine::Vector3 point, std::function<void()> onSpawnEnd);
  void OnTokenFlyEnd(int price, bool isLast);
  void OnNoNewTokens();
  // Outside adventure mode the run's tokens wait for the mode's screen to name their start point.
  void PlayTokensAnimation(engine::Vector3 point);
  // A new quest waits in the quests tab; its mark replaces the rewards mark.
  void ShowQuestsAlert();

  int curTokens() const { return curTokens_; }
  int curTirNumber() const { return curTirNumber_; }
  int rewardsCount() const { return rewardsCount_; }
  bool isAlertActive() const { return isAlertActive_; }

 private:
  void UpdateUI();
  void SetSeasonName();
  void OnSeasonUpdate();
  void OnBattlePassActivate(bool isExplorerPass);
  void OnClosePanel();
  void OnNewQuestGenerate();
  void OnQuestPanelOpen();
  void OnQuestsDataUpdate();
  void OpenPanel();
  bool ShownAtLastTier() const;
  int ShownTierCost() const;
  engine::Routine WaitAndFly(int newTokensCount);
  engine::Routine WaitScreenChange();
  engine::Routine EndAnimation();
  void BackUnderParent();

  engine::Ref<engine::GameObject> alert_;
  engine::Ref<engine::GameObject> questsAlert_;
  engine::Ref<engine::GameObject> completeQuestAlert_;
  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Image> ticket_;
  engine::Ref<engine::GameObject> glow_;
  engine::Ref<engine::Text> alertNumber_;
  engine::Ref<engine::Text> season_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Text> level_;
  engine::Ref<engine::Text> progress_;
  engine::Ref<engine::Transform> tokenPointTransform_;
  engine::Ref<engine::Transform> tokensSpawnPoint_;
  std::string bgSprite_;
  std::string batllePassTicketSprite_;
  int curTokens_ = 0;
  int curTirNumber_ = 0;
  int rewardsCount_ = 0;
  bool isAlertActive_ = false;
  bool canPlayTokensAnimation_ = false;
  engine::Vector3 tokenSpawnPoint_{};
  engine::Ref<engine::Transform> parent_;
  core::Subscriptions subs_;
};

}  // namespace progression
