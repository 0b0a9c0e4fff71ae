#pragma once
#include "engine/Component.h"

namespace engine {
class AspectRatioFitter;
class Image;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace ui {

// Makes a background picture cover the screen whatever the screen's shape: the picture spans the
// screen's height when the screen is taller than the picture, else its width, and keeps aspectRatio.
// The picture's own shape is its sprite's registered size.
class UIRectFitter final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void set_offset(float offset) { offset_ = offset; }
  void set_aspectRatio(float ratio) { aspectRatio_ = ratio; }

  void Awake() override;
  void Update() override { UpdateLayout(); }

  void UpdateLayout();

 private:
  float offset_ = 0;  // vertical shift of the picture
  engine::Image* back_ = nullptr;
  engine::AspectRatioFitter* fitter_ = nullptr;
  float aspectRatio_ = 2;  // width / height
  engine::RectTransform* rect_ = nullptr;
};

}  // namespace ui
