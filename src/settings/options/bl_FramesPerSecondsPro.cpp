/*
 * Writes a smoothed frame rate into a text label on each update.
 */
#include "src/settings/options/bl_FramesPerSecondsPro.h"

#include "engine/Format.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace settings {

void bl_FramesPerSecondsPro::set_FPSText(engine::Text* text) { FPSText_ = text; }

void bl_FramesPerSecondsPro::Update() {
  if (!FPSText_) return;
  // Moves a tenth of the way: from 0.020 towards 0.030 gives 0.021.
  deltaTime_ += (engine::Time::deltaTime() - deltaTime_) * 0.1f;
  FPSText_->set_text(engine::Format("FPS: {0:0.}", 1.0f / deltaTime_));
}

}  // namespace settings
