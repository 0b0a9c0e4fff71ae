#pragma once
#include "engine/Component.h"

namespace core {

// Returns its object to its pool when the next level starts, when the object is active and
// locally controlled.
class DestroyAfterNextLvlLoad final : public engine::Component {
 public:
  bool isLocalControl = false;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnStartNextLevel();
};

}  // namespace core
