#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace settings {

// The tutorial level's wall that keeps the hero in the practice yard; it goes once the
// move-while-shooting lesson is done.
class TutuorialBlockingWall final : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShootingTutorComplete();

  core::Subscriptions subs_;
};

}  // namespace settings
