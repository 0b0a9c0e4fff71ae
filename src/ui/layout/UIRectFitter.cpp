/*
 * Refits the background picture on every Update, so a resized window or a changed offset or ratio
 * takes effect without any notification.
 */
#include "src/ui/layout/UIRectFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void UIRectFitter::BindWidgets(engine::WidgetTable& t) { t.Widget("", &UIRectFitter::back_); }

void UIRectFitter::Awake() {
  if (!back_) return;
  rect_ = &back_->rectTransform();
  // Layout files have no fitter of their own; the fitter is this component's part.
  fitter_ = GetComponent<engine::AspectRatioFitter>();
  // After this line fitter_ is set whenever rect_ is, which is why UpdateLayout tests rect_ alone.
  if (!fitter_) fitter_ = &gameObject().AddComponent<engine::AspectRatioFitter>();
}

void UIRectFitter::UpdateLayout() {
  if (!rect_) return;
  const engine::Vector2 picture = engine::Image::SpriteSize(back_->sprite());
  const float pictureRatio = picture.x > 0 ? picture.y / picture.x : 1;
  const float screenRatio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  // Both ratios are height over width, unlike aspectRatio_. A 2000x1000 picture (0.5) on a
  // 1920x1080 screen (0.5625) spans the height; at aspectRatio_ 2 it is 2160 wide and overhangs
  // the sides.
  if (pictureRatio < screenRatio) {
    fitter_->set_aspectMode(engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
    rect_->set_anchorMin({0.5f, 0});
    rect_->set_anchorMax({0.5f, 1});
  } else {
    fitter_->set_aspectMode(engine::AspectRatioFitter::AspectMode::WidthControlsHeight);
    rect_->set_anchorMin({0, 0.5f});
    rect_->set_anchorMax({1, 0.5f});
  }
  fitter_->set_aspectRatio(aspectRatio_);
  rect_->set_pivot({0.5f, 0.5f});
  rect_->set_sizeDelta({0, 0});
  rect_->set_anchoredPosition({0, offset_});
  fitter_->Fit();
}

}  // namespace ui
