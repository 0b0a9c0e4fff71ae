#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace eventmodes::miner {

// A won pickaxe's icon: fades in while it bursts out in a random direction, waits, then flies to
// the pickaxes counter and is gone. With the defaults it arrives 1.5 s after Run.
class PickaxeAnimation final : public engine::Component {
 public:
  static constexpr const char* kArriveSound = "goldPickUp";

  static void BindWidgets(engine::WidgetTable& t);

  void SetDestination(engine::Vector3 destination) { destination_ = destination; }
  // onArrive (may be empty) runs when the icon reaches the destination, before it is destroyed.
  void Run(std::function<void()> onArrive);

  engine::Vector3 destination() const { return destination_; }
  float appearDistance() const { return appearDistance_; }
  float appearDistanceOffset() const { return appearDistanceOffset_; }
  // The burst point of the last Run.
  engine::Vector3 burstPoint() const { return burstPoint_; }

 private:
  void Arrive();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  float appearTime_ = 1.0f;
  float appearDistance_ = 10.0f;
  float appearDistanceOffset_ = 2.0f;
  float moveDelayTime_ = 0.25f;
  float moveTime_ = 0.25f;
  engine::Ease appearEase_ = engine::Ease::OutSine;
  engine::Ease endMoovingEase_ = engine::Ease::InSine;
  engine::Vector3 destination_{0.0f, 0.0f, 0.0f};
  engine::Vector3 burstPoint_{0.0f, 0.0f, 0.0f};
  std::function<void()> onArrive_;
};

}  // namespace eventmodes::miner
