#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class RawImage;
class WidgetTable;
}  // namespace engine

namespace eventmodes::miner {

// The picture of the board camera's texture: turns a click on it into that texture's pixel, which
// is the board camera's screen point.
class BoardScreen final : public engine::Component, public engine::IPointerClickHandler {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Pixel x, pixel y of the texture; the panel points it at the controller.
  std::function<void(int, int)> onBoardClick;

  void OnPointerClick(engine::PointerEventData& data) override;

  // The screen position of the click being handled (or the last one inside the picture), z 0.
  engine::Vector3 GetLastClickPosition() const;

  // The picture on the same object.
  engine::RawImage* rawImage() const;

 private:
  // The pixel size of the camera target the picture names; zero when no enabled camera draws it.
  engine::Vector2 TextureSize() const;

  engine::Ref<engine::RawImage> rawImage_;
  engine::Vector2 lastClickPosition_{0, 0};
};

}  // namespace eventmodes::miner
