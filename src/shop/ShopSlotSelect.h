#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace shop {

// The selection look of a product slot: a frame (a pad's selection), a background highlight (the
// pointer's), and the coin and price in the highlight colour. The slot's owner says which parts a
// selection lights.
class ShopSlotSelect final : public engine::Component {
 public:
  static constexpr engine::Color kHighlinedColor{1.0f, 0.88f, 0.4f, 1.0f};

  // The parts it drives; the price's and the coin's colours now are the ones they go back to.
  void Set(engine::CanvasGroup* frame, engine::CanvasGroup* highlight, engine::Image* coinImage,
           engine::Text* priceText, engine::Color highlinedColor = kHighlinedColor);

  void Enable(bool isGamepad);
  void Disable();
  void EnableFrameAndCoin();
  void DisableFrameAndCoin();
  void EnableHighlightAndCoin();
  void DisableHighlightAndCoin();
  void EnableFrame();
  void DisableFrame();
  void EnableHighlight();
  void DisableHighlight();

 private:
  void SetFrame(bool on);
  void SetHighlight(bool on);
  void SetCoin(bool lit);
  void SetPrice(bool lit);

  engine::Ref<engine::CanvasGroup> cnavasGrFrame_;
  engine::Ref<engine::CanvasGroup> backGrCnvsGr_;
  engine::Ref<engine::Image> coinImage_;
  engine::Ref<engine::Text> priceText_;
  engine::Color highlinedColor_ = kHighlinedColor;
  engine::Color defColor_{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color coinColor_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace shop
