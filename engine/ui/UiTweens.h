#pragma once
#include <memory>

#include "engine/Math.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Tween;

// Playing tweens of UI properties, linked to their component.
class UiTweens {
 public:
  static std::shared_ptr<Tween> AnchorPos(RectTransform& rect, Vector2 to, float duration);
  static std::shared_ptr<Tween> AnchorPosX(RectTransform& rect, float to, float duration);
  static std::shared_ptr<Tween> AnchorPosY(RectTransform& rect, float to, float duration);
  static std::shared_ptr<Tween> SizeDelta(RectTransform& rect, Vector2 to, float duration);
  // The rectangle's height through its size delta.
  static std::shared_ptr<Tween> Height(RectTransform& rect, float to, float duration);
  static std::shared_ptr<Tween> Fade(CanvasGroup& group, float to, float duration);
  static std::shared_ptr<Tween> Fade(Graphic& graphic, float to, float duration);
  // Z rotation in degrees along the shortest path.
  static std::shared_ptr<Tween> RotateZ(RectTransform& rect, float degrees, float duration);
};

}  // namespace engine
