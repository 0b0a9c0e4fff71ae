#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/items/Reward.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace player {
struct HeroConfig;
}
namespace ui {
class ChangeScaleAnimation;
class SButton;
}  // namespace ui

namespace eventmodes::miner {

// One level's reward on the rewards line: its picture and amount, the level caption, a claim
// button that pulses while the reward can be claimed, a check once claimed and the bar to the next.
class EventRewardSlot final : public engine::Component {
 public:
  // The chests of these levels stand out.
  static constexpr int kBigChestLevels[] = {9, 18};
  static constexpr float kBigChestScale = 1.4f;
  static constexpr float kBigChestRise = 8.5f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // level counts from 1; onClaimClick gets this slot's transform on each click.
  void SetReward(const items::Reward& reward, int level, std::function<void(engine::Transform&)> onClaimClick);
  void AllowPickReward();
  void SetClaimed();
  void FillProgressbar();
  void HideProgressBar();
  void SetHeroReward(const player::HeroConfig& hero);
  void SetHeroSkinReward(const std::string& icon, const std::string& skinName);
  engine::RectTransform& GetRectTransform() const;

  const items::Reward& reward() const { return reward_; }
  bool IsPulsing() const;
  bool IsClaimable() const;
  bool IsCheckerShown() const;
  float ProgressFill() const;
  bool IsProgressBarShown() const;
  const engine::Image& chestRewardImage() const { return *chestRewardImage_; }
  const engine::Text& rewardText() const { return *rewawardText_; }
  const engine::Text& levelText() const { return *levelText_; }

 private:
  void OnClaimClick();

  engine::Ref<engine::Image> chestRewardImage_;
  engine::Ref<engine::GameObject> goldReward_;
  engine::Ref<engine::GameObject> crystalsReward_;
  engine::Ref<engine::GameObject> ingotsReward_;
  engine::Ref<engine::Image> heroRewardImage_;
  engine::Ref<engine::Image> skinRewardImage_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::GameObject> progressBarPanel_;
  engine::Ref<engine::GameObject> checker_;
  engine::Ref<ui::ChangeScaleAnimation> scaleAnimation_;
  engine::Ref<engine::Text> rewawardText_;
  engine::Ref<engine::Text> levelText_;
  engine::Ref<ui::SButton> applyRewardButton_;
  std::function<void(engine::Transform&)> onClaimClick_;
  items::Reward reward_;
};

}  // namespace eventmodes::miner
