/*
 * Lights and unlights a product slot by setting alpha on its two canvas groups and colour on its
 * coin and price. The public methods are fixed combinations of four private setters, each of which
 * passes over a part that was not given, so a slot may lack some of them.
 */
#include "src/shop/ShopSlotSelect.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace shop {

void ShopSlotSelect::Set(engine::CanvasGroup* frame, engine::CanvasGroup* highlight, engine::Image* coinImage,
                         engine::Text* priceText, engine::Color highlinedColor) {
  cnavasGrFrame_ = frame;
  backGrCnvsGr_ = highlight;
  coinImage_ = coinImage;
  priceText_ = priceText;
  highlinedColor_ = highlinedColor;
  // The resting colours are read here, so the parts must be unlit when Set is called; otherwise
  // the lit colour would become the one they go back to.
  if (priceText) defColor_ = priceText->color();
  // The coin keeps its own tint when it is not lit.
  if (coinImage) coinColor_ = coinImage->color();
  SetFrame(false);
  SetHighlight(false);
}

void ShopSlotSelect::SetFrame(bool on) {
  if (cnavasGrFrame_) cnavasGrFrame_->set_alpha(on ? 1.0f : 0.0f);
}
void ShopSlotSelect::SetHighlight(bool on) {
  if (backGrCnvsGr_) backGrCnvsGr_->set_alpha(on ? 1.0f : 0.0f);
}
void ShopSlotSelect::SetCoin(bool lit) {
  if (coinImage_) coinImage_->set_color(lit ? highlinedColor_ : coinColor_);
}
void ShopSlotSelect::SetPrice(bool lit) {
  if (priceText_) priceText_->set_color(lit ? highlinedColor_ : defColor_);
}

// Frame and highlight exclude each other: a gamepad gets alpha 1 on the frame and 0 on the
// highlight, a pointer the reverse.
void ShopSlotSelect::Enable(bool isGamepad) {
  SetFrame(isGamepad);
  SetHighlight(!isGamepad);
  SetCoin(true);
  SetPrice(true);
}

void ShopSlotSelect::Disable() {
  SetFrame(false);
  SetHighlight(false);
  SetCoin(false);
  SetPrice(false);
}

// The price keeps its present colour in the paired calls.
void ShopSlotSelect::EnableFrameAndCoin() {
  SetFrame(true);
  SetCoin(true);
}
void ShopSlotSelect::DisableFrameAndCoin() {
  SetFrame(false);
  SetCoin(false);
}
void ShopSlotSelect::EnableHighlightAndCoin() {
  SetHighlight(true);
  SetCoin(true);
}
void ShopSlotSelect::DisableHighlightAndCoin() {
  SetHighlight(false);
  SetCoin(false);
}
void ShopSlotSelect::EnableFrame() { SetFrame(true); }
void ShopSlotSelect::DisableFrame() { SetFrame(false); }
void ShopSlotSelect::EnableHighlight() { SetHighlight(true); }
void ShopSlotSelect::DisableHighlight() { SetHighlight(false); }

}  // namespace shop
