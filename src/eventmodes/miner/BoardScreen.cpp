/*
 * Turns a click on the board's picture into a pixel of the camera texture behind it.
 * OnPointerClick maps the screen point into the picture's rectangle, scales it by the size that
 * TextureSize finds, and passes the pixel to onBoardClick.
 */
#include "src/eventmodes/miner/BoardScreen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"

namespace eventmodes::miner {

void BoardScreen::BindWidgets(engine::WidgetTable& t) { t.Widget("", &BoardScreen::rawImage_); }

engine::RawImage* BoardScreen::rawImage() const { return rawImage_.get(); }

void BoardScreen::OnPointerClick(engine::PointerEventData& data) {
  engine::RawImage* image = rawImage_.get();
  if (!image) return;
  const std::optional<engine::Vector2> local = image->rectTransform().ScreenPointToLocalPoint(data.position);
  const engine::Rect rect = image->rectTransform().rect();
  if (!local || !rect.Contains(*local) || rect.width <= 0 || rect.height <= 0) return;
  // The texture's size is the board camera's screen; a picture without a target maps onto nothing.
  const engine::Vector2 size = TextureSize();
  if (size.x <= 0 || size.y <= 0) return;
  // The far edges belong to the picture too: keep them on its last pixel.
  const int pixelX = std::min(static_cast<int>(std::floor((local->x - rect.x) / rect.width * size.x)),
                              static_cast<int>(size.x) - 1);
  // For a rect from -100 with height 200 and a texture 400 high, local y 50 gives 150 / 200 * 400
  // = 300, while the edge at 100 gives 400 and is cut to 399.
  const int pixelY = std::min(static_cast<int>(std::floor((local->y - rect.y) / rect.height * size.y)),
                              static_cast<int>(size.y) - 1);
  // Stored before the callback, so a handler can already ask GetLastClickPosition for this click.
  lastClickPosition_ = data.position;
  if (onBoardClick) onBoardClick(pixelX, pixelY);
}

engine::Vector3 BoardScreen::GetLastClickPosition() const {
  return engine::Vector3(lastClickPosition_.x, lastClickPosition_.y, 0);
}

engine::Vector2 BoardScreen::TextureSize() const {
  const std::string& name = rawImage_->texture();
  for (const engine::Camera* camera : engine::Camera::targeted()) {
    const auto& target = camera->targetTexture();
    // The picture and the camera are matched by the texture's name alone.
    if (target->name == name) return camera->pixelSize();
  }
  return engine::Vector2(0);
}

}  // namespace eventmodes::miner
