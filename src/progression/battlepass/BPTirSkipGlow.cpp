/*
 * Switches one shared glow image on and off; Awake must run first, since it fills in the image and
 * the instance.
 */
#include "src/progression/battlepass/BPTirSkipGlow.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"

namespace progression {

BPTirSkipGlow* BPTirSkipGlow::Get() { return engine::Singleton<BPTirSkipGlow>::Get(); }

void BPTirSkipGlow::Awake() {
  engine::Singleton<BPTirSkipGlow>::Remembered() = this;
  // Remembered here so that parent() still gives this place after the glow is moved.
  parent_ = transform().parent();
  image_ = gameObject().GetComponent<engine::Image>();
}

void BPTirSkipGlow::Show() {
  if (image_) image_->set_enabled(true);
}

void BPTirSkipGlow::Hide() {
  if (image_) image_->set_enabled(false);
}

bool BPTirSkipGlow::isShown() const { return image_ && image_->enabled(); }

}  // namespace progression
