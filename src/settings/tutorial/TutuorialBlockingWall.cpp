/*
 * Switches the wall's whole object off when the shooting lesson's completion event arrives; the
 * subscription lasts from Awake to OnDestroy.
 */
#include "src/settings/tutorial/TutuorialBlockingWall.h"

#include "engine/GameObject.h"
#include "src/backend/tutorial/TutorialEvents.h"

namespace settings {

void TutuorialBlockingWall::Awake() {
  subs_.Add<backend::OnShootingTutorCompleteEvent>(this, &TutuorialBlockingWall::OnShootingTutorComplete);
}

void TutuorialBlockingWall::OnDestroy() { subs_.Clear(); }

void TutuorialBlockingWall::OnShootingTutorComplete() { gameObject().SetActive(false); }

}  // namespace settings
