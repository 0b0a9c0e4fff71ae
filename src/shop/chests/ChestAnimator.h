#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {
class MethodTable;
class Tween;
}  // namespace engine

namespace shop {

// The lid of a chest model: "Open" lifts and tips it; onOpenAnimationEnd runs when it is up. The
// opening clip's moments arrive by name and are handed on to whoever hooked them.
class ChestAnimator final : public engine::Component {
 public:
  static constexpr float kOpenTime = 0.6f;
  static void BindMethods(engine::MethodTable& t);

  void OpenChestAnimation();
  engine::Signal<>& onOpenAnimationEnd() { return onOpenAnimationEnd_; }
  bool isOpen() const { return isOpen_; }

  // Called by the opening clip.
  void OnOpenAnimationEnd() { onOpenAnimationEnd_.Emit(); }
  void OnOpenAnimationPoint() {}

  void OnDestroy() override;

 private:
  std::shared_ptr<engine::Tween> opening_;
  engine::Signal<> onOpenAnimationEnd_;
  bool isOpen_ = false;
};

}  // namespace shop
