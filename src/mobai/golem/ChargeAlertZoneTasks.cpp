/*
 * Two tasks that each cache a component on awake and call it once per start; a mob lacking the
 * component is passed over silently.
 */
#include "src/mobai/golem/ChargeAlertZoneTasks.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/AlertZoneChargeController.h"
#include "src/skills/attackobjects/ChargeAlertZone.h"

namespace mobai {

void ShowChargeAlertZone::Load(engine::bt::TaskReader& reader) { reader.Field("time", time_); }

void ShowChargeAlertZone::OnAwake() { zone_ = gameObject().GetComponent<skills::ChargeAlertZone>(); }

void ShowChargeAlertZone::OnStart() {
  if (skills::ChargeAlertZone* zone = zone_.get()) zone->ShowAlertZone(time_.Value());
}

// Looks for AlertZoneChargeController, not the ChargeAlertZone that the show task calls, so the
// two tasks are not a pair.
void HideChargeAlertZone::OnAwake() { zone_ = gameObject().GetComponent<mobskills::AlertZoneChargeController>(); }

void HideChargeAlertZone::OnStart() {
  if (mobskills::AlertZoneChargeController* zone = zone_.get()) zone->HideAlertZone();
}

}  // namespace mobai
