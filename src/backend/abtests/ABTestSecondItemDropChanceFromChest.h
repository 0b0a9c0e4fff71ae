#pragma once
#include "engine/Json.h"

namespace backend {

// The chance that a chest gives a second item.
class ABTestSecondItemDropChanceFromChest final {
 public:
  void SetTestParams(const engine::Json& doc);
  void CheckAndApplyTest();
  static float GetDropChance();
};

}  // namespace backend
