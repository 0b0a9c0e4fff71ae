#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Transform;
}

namespace run {

class PortalToLevel;

// Guards one hub portal. Once that portal's level is done its portal closes and the locker's top
// lifts into place: the first time as the hero comes back to the hub, at later visits at once.
// Whether it was lifted is kept on the device under "ObeliskLocker_" and the index.
class ObeliskLocker final : public engine::Component {
 public:
  struct Links {
    int index = 0;
    float animSpeed = 1.0f;  // units per second of the lift
    engine::Transform* lockerTop = nullptr;
    engine::Vector3 unlockPosition{0, 0, 0};  // its height is the lifted height
    PortalToLevel* portal = nullptr;
  };
  void Setup(const Links& links);

  void Awake() override;
  void Update() override;

  PortalToLevel* portal() const { return portal_.get(); }
  engine::Transform* lockerTop() const { return lockerTop_.get(); }
  bool isLifting() const { return lifting_; }
  // The portal closed, the top back where it started, the setting "lock".
  void ResetLocker();
  // A finished portal: its top snaps up if it was lifted before, else it lifts at the next return.
  void Unlock();

 private:
  std::string Key() const { return "ObeliskLocker_" + std::to_string(index_); }
  void OnReturnToCitadel();
  void SetTopHeight(float y);

  int index_ = 0;
  float animSpeed_ = 1.0f;
  engine::Ref<engine::Transform> lockerTop_;
  engine::Vector3 startPosition_{0, 0, 0};
  engine::Vector3 unlockPosition_{0, 0, 0};
  engine::Ref<PortalToLevel> portal_;
  engine::Signal<> onPlayerReturn_;
  bool lifting_ = false;
  core::Subscriptions subs_;
};

}  // namespace run
