#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/shop/chests/TweenList.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

// The hero-parts card: a hero's picture and the parts won, spun in like an item card.
class HeroPartsChestReward final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override { tweens_.KillAll(); }
  void set_isForChest(bool v) { isForChest_ = v; }

  void SetHero(const std::string& icon, const std::string& background, const std::string& title, int parts);
  void Show();
  void Hide();
  void Interrupt();
  bool shown() const;
  bool animating() const { return animating_; }
  std::string countText() const;

 private:
  void End();

  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::GameObject> interruptButton_;
  engine::Ref<engine::RectTransform> slot_;
  engine::Ref<engine::Image> heroBg_;
  engine::Ref<engine::Image> heroIcon_;
  engine::Ref<engine::CanvasGroup> iconGroup_;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::CanvasGroup> titleGroup_;
  engine::Ref<engine::Text> pointsCount_;
  engine::Vector2 startPos_{};
  engine::Vector2 endPos_{};
  bool isForChest_ = true;
  bool animating_ = false;
  bool isSoundPlayed_ = false;
  TweenList tweens_;
};

}  // namespace shop
