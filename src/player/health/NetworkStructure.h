#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/NetworkObserver.h"

namespace player {

class Health;

// A destructible structure's hit points and last hitting player in its networked object's state:
// the owner writes them, every other client takes them.
class NetworkStructure final : public engine::Component, public realtime::NetworkObserver {
 public:
  void Awake() override;
  void OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) override;

 private:
  engine::Ref<Health> health_;
};

}  // namespace player
