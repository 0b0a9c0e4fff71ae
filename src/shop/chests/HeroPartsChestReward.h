#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/shop/chests/TweenList.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sequence;
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

// The hero-parts card: a hero's icon on its quality background, its points title and "x" + count.
// It flies in from startPos to endPos, turns and fades its parts in; its full-card button skips to
// the end. The end announces itself to the chest opening, or to the hero parts window.
class HeroPartsChestReward final : public engine::Component {
 public:
  static constexpr const char* kItemSound = "epicItem";
  static constexpr float kFlyTime = 0.5f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;
  void set_isForChest(bool v) { isForChest_ = v; }

  void SetHero(const std::string& icon, const std::string& background, const std::string& title, int parts);
  // Shows the card and plays its fly-in.
  void Show();
  void Hide();
  // Kills the running animation without completing it and ends it at once.
  void InterruptAnimation();
  bool shown() const;
  bool animating() const { return animating_; }
  std::string countText() const;
  engine::Vector2 endPos() const { return endPos_; }
  engine::RectTransform* slot() const { return slot_.get(); }

 private:
  void OnSlotUp();
  void AnimationEnd();
  void SetPartsAlpha(float alpha);

  engine::Ref<engine::Image> heroIcon_;
  engine::Ref<engine::Image> heroBg_;
  engine::Ref<engine::Text> heroesPointsTitle_;
  engine::Ref<engine::Text> pointsCountText_;
  engine::Ref<engine::GameObject> interruptButton_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  bool isForChest_ = true;
  engine::Ref<engine::RectTransform> slot_;
  engine::Ref<engine::CanvasGroup> iconCanvasGroup_;
  engine::Ref<engine::CanvasGroup> titleCanvasGroup_;
  engine::Ref<engine::CanvasGroup> countCanvasGroup_;
  engine::Vector2 startPos_{};
  engine::Vector2 endPos_{};
  bool isSoundPlayed_ = false;
  bool animating_ = false;
  TweenList tweens_;
  std::shared_ptr<engine::Sequence> sequence_;
};

}  // namespace shop
