#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace skills {

// The lifetime of a networked attack object: after destroyTime it runs onDestroy and removes the
// object, over the network on the client that owns it, or back to its pool for a local one. The
// other clients lose it with its owner's removal, so onDestroy fires on one client only.
class DestroyAfterTime final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void SetDestroyTime(float seconds) { destroyTime_ = seconds; }
  float destroyTime() const { return destroyTime_; }
  // Counts down on every client that shows the object, each handing its copy back to the pool.
  void SetLocalControl(bool local) { isLocalControl_ = local; }
  // Zones and holes add their end steps here.
  void SetOnDestroy(std::function<void()> onDestroy) { onDestroy_ = std::move(onDestroy); }

  void OnEnable() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

 private:
  engine::Routine LocalCountdown();
  engine::Routine NetworkCountdown();

  float destroyTime_ = 1;
  bool isLocalControl_ = false;
  std::function<void()> onDestroy_;
};

}  // namespace skills
