/*
 * Shows the angle reached so far, then advances it by speed times the frame's duration.
 */
#include "src/ui/menu/LoadingSpinner.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace ui {

void LoadingSpinner::Update() {
  transform().set_localEulerAngles(engine::Vector3(0.0f, 0.0f, angle_));
  angle_ += speed_ * engine::Time::deltaTime();
}

}  // namespace ui
