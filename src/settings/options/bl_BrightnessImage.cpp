#include "src/settings/options/bl_BrightnessImage.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace settings {

void bl_BrightnessImage::Awake() {
  Alpha_ = gameObject().GetComponent<engine::CanvasGroup>();
  if (!Alpha_) Alpha_ = &gameObject().AddComponent<engine::CanvasGroup>();
  // A veil over the screen; the clicks go through it.
  Alpha_->set_interactable(false);
  Alpha_->set_blocksRaycasts(false);
}

void bl_BrightnessImage::Start() { transform().SetAsLastSibling(); }

void bl_BrightnessImage::SetValue(float value) {
  Value_ = value;
  Alpha_->set_alpha(1 - value);
}

}  // namespace settings
