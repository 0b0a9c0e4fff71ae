/*
 * Draws a landing ring at the radius sent with its creation, and redraws it when the radius is
 * changed on this client.
 */
#include "src/skills/attackobjects/AlertZoneController.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/effects/LineRenderer.h"
#include "realtime/NetworkView.h"
#include "src/skills/attackobjects/StrikeRing.h"

namespace skills {

void AlertZoneController::SetRadius(float radius) {
  radius_ = radius;
  Draw();
}

void AlertZoneController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (view && !view->instantiationData().empty()) {
    const engine::Value& sent = view->instantiationData()[0];
    const float* radius = sent.as<float>();
    // A missing datum keeps the template's radius silently, a bad one keeps it with an error. Sent
    // 2.5 draws 2.5; 0, -1, NaN or a value that is no float is refused.
    if (radius && std::isfinite(*radius) && *radius > 0) {
      radius_ = *radius;
    } else {
      engine::Log::Error("AlertZoneController: the landing ring's radius is no positive number; the template's is drawn");
    }
  }
  Draw();
}

void AlertZoneController::Draw() {
  if (auto* line = GetComponent<engine::LineRenderer>()) StrikeRing::Draw(*line, radius_);
}

}  // namespace skills
