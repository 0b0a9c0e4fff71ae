#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/progression/progresspass/LevelRewardsData.h"

namespace core {
struct ProgressReward;
}
namespace engine {
class GameObject;
class Image;
class LocalizedText;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace progression {

class RewardSlot;

// One world of the rewards window's line: its reward slots in order (slot j shows the world's
// entry j), its progress bar, the world's name and picture and, on the last world, the coming-soon
// slot. Of the three bars the first world uses bar 0, the last bar 2, the others the template's own.
class LevelRewardChunk final : public engine::Component {
 public:
  static constexpr int kBars = 3;

  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;

  // Slots beyond the world's entries are hidden.
  void SetSlots(const LevelRewardsData& world, int firstNumber);
  void UpdateSlots(const LevelRewardsData& world);
  void SetAsLast();
  void SetWorld(const std::string& term, const std::string& sprite);
  void FillBar(float amount);

  // The slot's centre from the chunk's left edge; -1 when no slot holds the reward.
  float GetSlotXPosition(const core::ProgressReward& reward) const;
  float GetLastSlotPosition() const;
  RewardSlot* GetSlot(const core::ProgressReward& reward) const;

  const std::vector<RewardSlot*>& slots() const { return slots_; }
  // The bar's fill when slot j is reached: the slot's centre along the bar.
  const std::vector<float>& barPoints() const { return barPoints_; }
  engine::Image* progressBar() const { return progressBar_.get(); }
  engine::GameObject* comingSoonSlot() const;
  engine::GameObject* firstDivider() const { return firstDivider_.get(); }
  bool isAllDone() const { return isAllDone_; }
  bool isLast() const { return isLast_; }

 private:
  void UseBar(int index);

  std::vector<RewardSlot*> slots_;
  std::vector<float> barPoints_;
  engine::Ref<engine::RectTransform> slotsRoot_, comingSoonSlot_;
  engine::Ref<engine::LocalizedText> worldLocalize_;
  engine::Ref<engine::Image> worldIcon_;
  engine::Ref<engine::GameObject> firstDivider_;
  engine::Ref<engine::Image> bg0_, bg1_, bg2_, bar0_, bar1_, bar2_;
  engine::Ref<engine::Image> progressBar_;
  bool isAllDone_ = false;
  bool isLast_ = false;
};

}  // namespace progression
