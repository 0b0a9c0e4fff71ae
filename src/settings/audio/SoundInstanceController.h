#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct SoundInstanceEventArgs;
}

namespace settings {

// Plays the sounds asked for on the bus (the room search's cues) on its own object.
class SoundInstanceController final : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  void InstanceSound(core::SoundInstanceEventArgs* const& args);

 private:
  core::Subscriptions subs_;
};

}  // namespace settings
