#pragma once
#include "engine/Component.h"
#include "realtime/RealtimeCallbacks.h"

namespace skills {

// The networked ring a leaping boss marks its landing with. Its creator names the hit radius as the
// first creation datum, so every client draws the ring the hit will have; without it the template's
// radius is drawn. The creator destroys it.
class AlertZoneController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  float radius() const { return radius_; }
  // Redraws the ring at this radius, on this client.
  void SetRadius(float radius);
  void SetTemplateRadius(float radius) { radius_ = radius; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

 private:
  void Draw();

  float radius_ = 1;
};

}  // namespace skills
