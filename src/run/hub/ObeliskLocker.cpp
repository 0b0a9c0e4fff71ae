/*
 * Moves a portal's lock piece from its start height to its unlock height and remembers in the
 * device settings that it was unlocked. The first Unlock only arms a one-time listener; the return
 * event then sets lifting_, and Update carries out the motion frame by frame. Setup comes first,
 * since it supplies the index for the settings key and the start position that a reset restores.
 */
#include "src/run/hub/ObeliskLocker.h"

#include <algorithm>
#include <memory>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/hub/PortalToLevel.h"

namespace run {

namespace {
constexpr const char* kLock = "lock";
constexpr const char* kUnlock = "unlock";
}  // namespace

void ObeliskLocker::Setup(const Links& links) {
  index_ = links.index;
  animSpeed_ = links.animSpeed;
  lockerTop_ = links.lockerTop;
  // Taken from where the top stands now, so Setup must run while it is still in its lowered place.
  if (lockerTop_) startPosition_ = lockerTop_->position();
  unlockPosition_ = links.unlockPosition;
  portal_ = links.portal;
}

void ObeliskLocker::Awake() { subs_.Add<core::ReturnToCitadelEvent>(this, &ObeliskLocker::OnReturnToCitadel); }

void ObeliskLocker::OnReturnToCitadel() { onPlayerReturn_.Emit(); }

void ObeliskLocker::SetTopHeight(float y) {
  if (!lockerTop_) return;
  engine::Vector3 p = lockerTop_->position();
  p.y = y;
  lockerTop_->set_position(p);
}

void ObeliskLocker::ResetLocker() {
  if (portal_) portal_->gameObject().SetActive(false);
  lifting_ = false;
  // Drops a lift that is armed but not yet begun, or the freshly reset locker would rise at the
  // next return.
  onPlayerReturn_.UnsubscribeAll();
  if (lockerTop_) lockerTop_->set_position(startPosition_);
  engine::DeviceSettings::SetString(Key(), kLock);
}

void ObeliskLocker::Unlock() {
  // A setting never written reads as "lock", so a new device takes the slow path first.
  if (engine::DeviceSettings::GetString(Key(), kLock) != kLock) {
    SetTopHeight(unlockPosition_.y);
    return;
  }
  // Saved when the lift is armed, not when it ends, so a later Unlock snaps the top up even if the
  // lift never played.
  engine::DeviceSettings::SetString(Key(), kUnlock);
  if (portal_) portal_->gameObject().SetActive(false);
  // One lift, at the next return only.
  auto id = std::make_shared<std::uint64_t>(0);
  *id = onPlayerReturn_.Subscribe([this, id] {
    // The id is known only after Subscribe has returned, so the listener reads it through the
    // shared pointer.
    onPlayerReturn_.Unsubscribe(*id);
    lifting_ = true;
  });
}

void ObeliskLocker::Update() {
  if (!lifting_ || !lockerTop_) return;
  // The cap ends the lift exactly at the target: from 2.9 towards 3.0 at speed 1, a 0.25 second
  // frame gives 3.15, cut to 3.0.
  const float y = std::min(lockerTop_->position().y + animSpeed_ * engine::Time::deltaTime(), unlockPosition_.y);
  SetTopHeight(y);
  if (y >= unlockPosition_.y) lifting_ = false;
}

}  // namespace run
