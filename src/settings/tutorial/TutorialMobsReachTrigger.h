#pragma once
#include "engine/Component.h"

namespace engine {
class Collider;
}

namespace settings {

// The tutorial level's trigger before its first mobs: the first hero collider that stays inside
// reports the arrival once, and the trigger goes.
class TutorialMobsReachTrigger final : public engine::Component {
 public:
  void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace settings
