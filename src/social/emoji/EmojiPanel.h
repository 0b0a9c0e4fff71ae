#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sequence;
class WidgetTable;
}  // namespace engine

namespace social {

class EmojiElement;

// The emoji button of the run HUD and the hub: it slides in a row with an element for each emoji
// of EmojiMap, and slides it away again on a second press or a pick.
class EmojiPanel final : public engine::Component {
 public:
  static constexpr float kAnimationDuration = 0.4f;
  static constexpr float kFadeDuration = 0.3f;
  // The row's closed place, below where it is laid out.
  static constexpr engine::Vector2 kClosedOffset{0, -40};
  static constexpr const char* kOpenPanelSprite = "emoji_smile";
  static constexpr const char* kClosePanelSprite = "CloseButton";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // The toggle: ignored while the row moves.
  void OnClick();
  void Show();
  void Hide();
  bool isOpen() const;
  bool isAnimation() const { return isAnimation_; }
  // The row's elements, in EmojiMap's order.
  EmojiElement* Element(int index) const;

 private:
  void OnEmojiSelect(const int& index);
  void Move(engine::Vector2 to, float alpha, bool opening);
  void SetToggleSprite(const char* sprite);

  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> icons_;
  engine::Ref<engine::Image> panelButtonImage_;
  engine::Vector2 startPosition_;
  engine::Vector2 endPosition_;
  bool isAnimation_ = false;
  std::shared_ptr<engine::Sequence> move_;
  core::Subscriptions subs_;
};

}  // namespace social
