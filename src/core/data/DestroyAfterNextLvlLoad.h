#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace core {

// Returns its object to its pool when the next level starts, when the object is active and
// locally controlled.
class DestroyAfterNextLvlLoad final : public engine::Component {
 public:
  bool isLocalControl = false;

  void Awake() override;

 private:
  void OnStartNextLevel();
  core::Subscriptions subs_;
};

}  // namespace core
