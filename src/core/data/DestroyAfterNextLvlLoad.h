#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace core {

// Returns its object to its pool when the next level starts, when the object is active and
// locally controlled.
class DestroyAfterNextLvlLoad final : public engine::Component {
 public:
  void set_isLocalControl(bool local) { isLocalControl_ = local; }

  void Awake() override;

 private:
  void OnStartNextLevel();
  bool isLocalControl_ = false;
  core::Subscriptions subs_;
};

}  // namespace core
