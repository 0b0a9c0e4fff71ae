/*
 * Records a picked-up scheme as found by writing 1 under its key, through a single subscription
 * that is dropped at despawn and taken again on reuse.
 */
#include "src/run/UnblockSchemeController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/run/PickUp.h"

namespace run {

void UnblockSchemeController::BindMethods(engine::MethodTable& t) {
  t.Method("OnDespawned", &UnblockSchemeController::OnDespawned);
}

void UnblockSchemeController::Listen() {
  if (!pickup_) pickup_ = GetComponent<PickUp>();
  // Start and OnEnable both lead here; a nonzero id means already subscribed, so the later call
  // adds nothing.
  if (pickup_ && pickupId_ == 0) pickupId_ = pickup_->pickUpAction().Subscribe([this] { OnSchemePickup(); });
}

void UnblockSchemeController::OnSchemePickup() {
  if (schemeOrTomeTemplate_) backend::NetworkPrefs::SetInt(kFoundPrefix + schemeOrTomeTemplate_->name(), 1);
}

void UnblockSchemeController::OnDespawned() {
  if (pickup_ && pickupId_ != 0) pickup_->pickUpAction().Unsubscribe(pickupId_);
  pickupId_ = 0;
}

}  // namespace run
