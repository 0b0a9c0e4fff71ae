#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace modes {
struct ExpeditionReward;
}

namespace ui {

class ChangeScaleAnimation;
class ExpeditionProgress;
class SButton;

// One stage's reward on the expedition track: passed and unclaimed it glows and pulses, claimed it
// turns green with a check.
class ExpeditionRewardSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void SetExpeditionProgress(ExpeditionProgress& track) { expeditionProgress_ = &track; }
  void SetReward(const modes::ExpeditionReward& reward);
  void SetGetted();
  void SetCanGet();
  void SetCurrent();
  // The last slot has no connector.
  void HideProgressBar();

  bool IsClaimed() const;
  bool IsClaimable() const;
  bool IsClickable() const;
  bool IsPulsing() const;
  bool HasConnector() const;
  engine::Image& rewardImage() const { return *rewardImage_; }
  engine::Text& rewardText() const { return *rewardText_; }

  void OnButtonClick();

 private:
  engine::Ref<SButton> button_;
  engine::Ref<engine::Image> rewardImage_;
  engine::Ref<engine::GameObject> greenBg_;
  engine::Ref<engine::GameObject> glowBg_;
  engine::Ref<engine::GameObject> checker_;
  engine::Ref<engine::Text> rewardText_;
  engine::Ref<engine::GameObject> progress_;
  engine::Ref<engine::GameObject> progressBar_;
  engine::Ref<engine::GameObject> glow_;
  engine::Ref<engine::GameObject> claimPanel_;
  engine::Ref<ChangeScaleAnimation> scaleAnimation_;
  engine::Ref<ExpeditionProgress> expeditionProgress_;
};

// The current expedition's reward track, one slot per stage, claimed in order; the coming-soon
// panel once every expedition is finished.
class ExpeditionProgress final : public engine::Component {
 public:
  static constexpr const char* slotPrefab = "ExpeditionRewardSlot";

  static void BindWidgets(engine::WidgetTable& t);

  // Builds the track the first time only.
  void UpdateProgress();
  // Claims the first unclaimed reward, whichever passed slot was clicked.
  void GetReward();

  bool IsComingSoonShown() const;
  const std::vector<engine::Ref<ExpeditionRewardSlot>>& slots() const { return slots_; }

 private:
  void Build();
  void SpawnSlots();
  void ClearSlots();
  // Looks of the slots for the stage and reward numbers now.
  void ApplyLooks();
  engine::Routine WaitAndUpdateSlots();
  engine::Routine WaitAndChangeExpedition();

  engine::Ref<engine::GameObject> cominSoonPanel_;
  engine::Ref<engine::RectTransform> content_;
  std::vector<engine::Ref<ExpeditionRewardSlot>> slots_;
  bool isUpdated_ = false;
};

}  // namespace ui
