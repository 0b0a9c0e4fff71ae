/*
 * Each frame this casts a ray forward from the camera, distanceToPlayer_ long, and calls
 * MakeTransparent on the AutoFadeObjects found through each hit collider's object; hits without a
 * collider are skipped.
 */
#include "src/effects/fx/ClearSightCamera.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "src/effects/fx/AutoFadeObject.h"

namespace effects {

void ClearSightCamera::Update() {
  const std::vector<engine::RaycastHit> hits =
      engine::Physics::RaycastAll(transform().position(), transform().forward(), distanceToPlayer_);
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.collider) continue;
    faders_.clear();
    hit.collider->gameObject().GetComponentsInChildren(faders_);
    for (AutoFadeObject* fader : faders_) fader->MakeTransparent();
  }
}

}  // namespace effects
