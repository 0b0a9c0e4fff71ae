#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace shop {

// The bounce of a token chest's picture once its bank covers the price.
class TokenChestAnimation final : public engine::Component {
 public:
  static constexpr float scale = 1.2f;
  static constexpr float increaseScaleTime = 0.3f;
  static constexpr float returnScaleTime = 0.3f;

  void Awake() override;
  // With playOneTime a bounce that played before does not play again.
  void PlayCanOpenAnimation(bool playOneTime);
  bool canOpenAnimationPlayed() const { return canOpenAnimationPlayed_; }

 private:
  engine::Routine Bounce();

  float startScale_ = 1.0f;
  bool canOpenAnimationPlayed_ = false;
};

// The short notice that the tokens do not cover the price: it pops in, stays 2 s and goes.
class TokenChestNotification final : public engine::Component {
 public:
  static constexpr float startScale = 0.5f;
  static constexpr float maxScale = 1.15f;
  static constexpr float scaleTime = 0.2f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  // Ignored while it plays.
  void PlayAppearAnimation();
  bool isPlaying() const { return isPlaying_; }
  bool isShown() const;

 private:
  engine::Routine Appear();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  bool isPlaying_ = false;
};

}  // namespace shop
