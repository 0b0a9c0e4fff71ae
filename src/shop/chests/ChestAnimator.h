#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"

namespace engine {
class Tween;
}

namespace shop {

// The lid of a chest model: "Open" lifts and tips it; onOpenAnimationEnd runs when it is up.
class ChestAnimator final : public engine::Component {
 public:
  static constexpr float kOpenTime = 0.6f;

  void OpenChestAnimation();
  std::function<void()> onOpenAnimationEnd;
  bool isOpen() const { return isOpen_; }

  void OnDestroy() override;

 private:
  std::shared_ptr<engine::Tween> opening_;
  bool isOpen_ = false;
};

}  // namespace shop
