#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {
class ChangeScaleAnimation;
}

namespace shop {

// One day's tile of the daily rewards window; its button reports the tile to the window.
class DailyRewardSlot final : public engine::Component {
 public:
  static constexpr const char* doneBg = "DailyRewardDoneBg";
  static constexpr const char* nextBg = "DailyRewardNextBg";
  static constexpr const char* currentBg = "DailyRewardCurrentBg";
  static constexpr const char* finalBg = "DailyRewardFinalBg";

  static void BindWidgets(engine::WidgetTable& t);

  // The claimable day glows and pulses; the others rest.
  void SetCurrentBg();
  void SetNextBg();
  void SetDoneBg();
  void SetFinalBg();

  engine::Image* bg() const { return bg_.get(); }
  engine::Image* chestImage() const { return chestImage_.get(); }
  engine::Text* day() const { return day_.get(); }
  engine::Text* rewardName() const { return rewardName_.get(); }
  engine::Button* button() const { return button_.get(); }
  bool glowShown() const;

 private:
  void SetRestingBg(const char* sprite);
  void OnClick();

  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Image> chestImage_;
  engine::Ref<engine::Text> day_;
  engine::Ref<engine::Text> rewardName_;
  engine::Ref<engine::Button> button_;
  engine::Ref<ui::ChangeScaleAnimation> scaleAnimation_;
  engine::Ref<engine::GameObject> glow_;
};

}  // namespace shop
