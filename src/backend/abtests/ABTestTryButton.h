#pragma once
#include <memory>

#include "engine/Json.h"

namespace backend {

// Whether the hero windows offer the try button; taken anew from the remote configuration.
class ABTestTryButton final : public std::enable_shared_from_this<ABTestTryButton> {
 public:
  void SetTestParams(const engine::Json& doc);
  void CheckAndApplyTest();
  static bool IsTryButtonActive();

 private:
  bool isActive_ = false;
};

}  // namespace backend
