/*
 * Drives a progress ring through its image's fill and its canvas group's alpha, skipping whichever
 * of the two is not set.
 */
#include "src/hud/InteractImage.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace hud {

void InteractImage::Setup(engine::Image* progressBar, engine::CanvasGroup* canvasGroup) {
  progressBar_ = progressBar;
  canvasGroup_ = canvasGroup;
}

void InteractImage::FillProgress(float amount) {
  if (progressBar_) progressBar_->set_fillAmount(amount);
  if (canvasGroup_) canvasGroup_->set_alpha(1.0f);
}

void InteractImage::ResetProgress() {
  if (progressBar_) progressBar_->set_fillAmount(0.0f);
}

void InteractImage::Hide() {
  if (!canvasGroup_) return;
  canvasGroup_->set_alpha(0.0f);
  // FillProgress brings back only the alpha, so a ring shown again still lets pointers through.
  canvasGroup_->set_interactable(false);
  canvasGroup_->set_blocksRaycasts(false);
}

}  // namespace hud
