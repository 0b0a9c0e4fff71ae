#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace modes {

// The survival level's one extra life when the level health runs out: for crystalsCost crystals
// or a rewarded advertisement, within a countdown that stands while the shop or the
// not-enough-crystals panel is open. The second run-out, or no choice, loses the run.
class SurvivalModeExtraLifePanel final : public engine::Component {
 public:
  static constexpr float kShowDelay = 2.0f;   // seconds from the run-out to the offer
  static constexpr float kImmuneTime = 4.0f;  // seconds the revived hero takes no damage

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void OnADButtonClick();
  void OnCrystalsButtonClick();
  void OnCloseButtonClick() { Defeat(); }

  bool isShown() const;
  bool isShopShown() const;
  bool isSecondTimeShow() const { return isSecondTimeShow_; }
  float curTime() const { return curTime_; }
  int crystalsCost() const { return crystalsCost_; }
  const engine::Text* timerText() const { return timerText_.get(); }
  const engine::Image* progressBar() const { return progressBar_.get(); }

 private:
  void OnHealthOver();
  void GrantLife();
  void Defeat();
  void Hide();
  void StopTimer();
  engine::Routine ShowLater();
  engine::Routine Countdown();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::CanvasGroup> canvasShop_;
  engine::Ref<ui::SButton> crystalsButton_;
  engine::Ref<ui::SButton> ADButton_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Image> progressBar_;
  int crystalsCost_ = 30;
  float time_ = 5.0f;
  float curTime_ = 0.0f;
  bool isSecondTimeShow_ = false;
  bool isOver_ = false;
  engine::Coroutine timer_;
  engine::Coroutine showing_;
  core::Subscriptions subs_;
};

}  // namespace modes
