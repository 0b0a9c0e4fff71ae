#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace progression {

struct BPRewardContent;
class BattlePassRewardSlot;

// The pass window's reward track: a sideways row of tier slots of the active pass, and for the
// seasonal pass a bonus slot past the last tier and a blank closing the row. Keeps every side's
// state in step with the pass, places the skip button, scrolls to the current tier or the hero
// reward, and claims rewards in tier order.
class BattlePassRewardsPanel final : public engine::Component {
 public:
  static constexpr const char* kSlotLayout = "BattlePassRewardSlot";
  static constexpr const char* kBonusSlotLayout = "BattlePassBonusSlot";
  static constexpr float SLOT_WIDTH = 442;
  // The track's slots are authored at this height; the body scales them to its own.
  static constexpr float kDesignHeight = 700;

  static void BindWidgets(engine::WidgetTable& t);
  static BattlePassRewardsPanel* Get();

  // The slot of the first tier whose free side can be claimed; none when none can.
  engine::Transform* GetFirstCanGetSlot();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void Show();
  void Hide();
  void UpdateSlots();
  void MoveToCurProgress();
  void MoveToHeroReward();

  const std::vector<engine::Ref<BattlePassRewardSlot>>& slots() const { return slots_; }
  BattlePassRewardSlot* bonusSlot() const { return bonusSlot_.get(); }
  engine::RectTransform* content() const { return content_.get(); }
  float startPos() const { return startPos_; }
  int heroRewardNumber() const { return heroRewardNumber_; }
  bool isClaiming(bool isBattlePassReward) const { return claiming_[isBattlePassReward ? 1 : 0]; }

 private:
  void OnDataUpdated();
  void OnActivate(const bool& isExplorer);
  void OnExplorerPassComplete();
  void OnLanguageChange();
  void OnGetRewardClick(const bool& isBattlePassReward);
  void FitToBody();

  void Build();
  BattlePassRewardSlot* AddSlot(const char* layout);
  void SetReward(BattlePassRewardSlot& slot, const BPRewardContent& tier) const;
  void UpdateSideStates();
  void AddBonusSlot();
  void UpdateBonusSlot();
  void MoveTo(int tier);

  // The claim of the next unclaimed tier of one track (BattlePassRewardClaim.cpp).
  engine::Routine WaitAndApplyReward(bool isBattlePassReward);
  void ApplyBPReward(int tier);
  void ApplyFreeReward(int tier);
  void ApplyBonusReward(bool isBattlePassReward);
  void ScrollToClaimed(int tier, bool isBattlePassReward);
  void EndClaim(bool isBattlePassReward);

  engine::Ref<engine::RectTransform> body_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::ScrollRect> scrollRect_;
  engine::Ref<engine::RectTransform> maskRectTransform_;
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::GameObject> currentRewardButton_;
  engine::Ref<engine::GameObject> uniqueRewardButton_;
  engine::Ref<engine::Text> curRewardNumber_;
  engine::Ref<engine::Image> buttonRewardImage_;
  std::vector<engine::Ref<BattlePassRewardSlot>> slots_;
  engine::Ref<BattlePassRewardSlot> bonusSlot_;
  // The bonus slot and the blank after it; gone with the row.
  std::vector<engine::Ref<engine::GameObject>> extras_;
  float startPos_ = -442;
  int heroRewardNumber_ = -1;
  bool claiming_[2] = {false, false};
  core::Subscriptions subs_;
};

}  // namespace progression
