#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace effects {
class FxController;
}

namespace settings {

// A networked effect that ends itself: its owner starts the particles on every client and, after
// lifeTime seconds, stops and destroys it, then runs onDestroy. A door passage does not cut it short.
class WhaitAndDestroyFx final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void set_lifeTime(float seconds) { lifeTime_ = seconds; }
  void set_onDestroy(std::function<void()> onDestroy) { onDestroy_ = std::move(onDestroy); }

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

 private:
  engine::Routine WaitAndDestroy();

  float lifeTime_ = 10;
  std::function<void()> onDestroy_;
  engine::Ref<effects::FxController> fxController_;
};

}  // namespace settings
