#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/RewardEnums.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Tween;
class WidgetTable;
}  // namespace engine

namespace progression {

struct LevelRewardData;
class ProgressPassSlot;

// The main menu's progress pass screen: one sideways track of reward slots, a first slot, then
// every reward of the worlds shown, the final world's new map as the last slot. The track slides so
// that the current (or next) reward sits mid-screen. After a run it opens itself when the furthest
// reachable reward moved since it last did, and the entry sequence goes on once it closes (at once
// when nothing moved). The reward numbers are device settings.
class ProgressPassPanel final : public engine::Component {
 public:
  static constexpr const char* kRewardNumberKey = "PlayerPrefsRewardNumber";
  static constexpr const char* kLastRewardNumberKey = "PlayerPrefsLastRewardNumber";
  static constexpr const char* kFirstSlot = "ProgressPassFirstSlot";
  static constexpr const char* kLastSlot = "ProgressPassLastSlot";

  static void BindWidgets(engine::WidgetTable& t);

  // The slot layout for a reward type, the premium variant while the premium pass test is on; null
  // for a type without one.
  static const char* GetPrefab(core::ProgressRewardType type);
  static int GetRewardNumber();
  static int GetLastRewardNumber();
  static void SetRewardNumber(int number);
  static void SetLastRewardNumber(int number);
  // Run once by the next close, then cleared.
  static std::function<void()> onPanelClose;

  ProgressPassPanel();
  ~ProgressPassPanel() override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnOpenProgressPassClick();
  void OnCloseClick();
  // Refreshes every slot's marks from its state, recomputes linePoint and records the reward number.
  void UpdateSlots(bool isScrolling);
  void ScrollToCurrent();

  bool isOpen() const;
  float linePoint() const { return linePoint_; }
  const std::vector<engine::Ref<ProgressPassSlot>>& slots() const { return slots_; }
  ProgressPassSlot* nextRewardSlot() const { return nextRewardSlot_.get(); }
  ProgressPassSlot* currentRewardSlot() const { return currentRewardSlot_.get(); }
  engine::RectTransform* rewardsLine() const { return rewardsLine_.get(); }

 private:
  // Builds the track from the pass's entries; nothing while the pass has none.
  void Build();
  ProgressPassSlot* AddSlot(const char* layout, const LevelRewardData& entry, int number, float x);
  // The track's entries went away with the save they came from.
  void DropSlots();
  void OnScrollEnd();
  engine::Routine WaitAnUpdateLine();
  engine::Routine WaitAndUpdateSlots(bool isScrolling);
  void OnContinuePlayPanelChecked();
  void OnLevelsRewardChange(const bool& isScrolling);
  void OnPremiumRewardsChange();
  void OnLanguageChange();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::RectTransform> mainCanvasRectTransform_;
  engine::Ref<engine::RectTransform> rewardsLine_;
  engine::Ref<engine::RectTransform> slotsContent_;
  std::vector<engine::Ref<ProgressPassSlot>> slots_;
  engine::Ref<ProgressPassSlot> nextRewardSlot_;
  engine::Ref<ProgressPassSlot> currentRewardSlot_;
  std::shared_ptr<engine::Tween> slide_;
  float linePoint_ = 0;
  bool isNewRewards_ = false;
  core::Subscriptions subs_;
};

}  // namespace progression
