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

// A mode run's one chance to play on once its limit is reached (the time over, the level health
// gone): for crystalsCost crystals or a rewarded advertisement, within a countdown that stands while
// the shop or the not-enough-crystals panel is open. The second time, or no choice, loses the run.
class ContinueOfferPanel : public engine::Component {
 public:
  static constexpr float kShowDelay = 2.0f;   // seconds from the limit to the offer
  static constexpr float kImmuneTime = 4.0f;  // seconds the hero playing on takes no damage

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // Button actions.
  void OnADButtonClick();
  void OnCrystalsButtonClick();
  void OnCloseButtonClick() { Lose(); }

  bool isShown() const;
  bool isShopShown() const;
  bool isSecondTimeShow() const { return isSecondTimeShow_; }
  float curTime() const { return curTime_; }
  int crystalsCost() const { return crystalsCost_; }
  engine::Text* timerText() const { return timerText_.get(); }
  engine::Image* progressBar() const { return progressBar_.get(); }

 protected:
  // The limit reached: the hero is held and the offer shows after the delay; the second time loses.
  void OnLimitReached();
  core::Subscriptions subs_;

 private:
  // What playing on gives, once the hero is free again.
  virtual void OnPlayOn() = 0;
  // Whether the advertisement's button plays on without an advertisement.
  virtual bool IsFree() const { return false; }
  // Analytics of a watched advertisement.
  virtual void SendAdsWatched() const = 0;

  void PlayOn();
  void Lose();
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
  float time_ = 5.0f;  // seconds the panel waits for a choice
  float curTime_ = 0.0f;
  bool isSecondTimeShow_ = false;
  bool isOver_ = false;
  engine::Coroutine timer_;
  engine::Coroutine showing_;
};

}  // namespace modes
