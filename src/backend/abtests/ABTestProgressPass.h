#pragma once
#include <memory>
#include <optional>

#include "engine/Json.h"

namespace backend {

// Which rewards configuration the progress pass uses; the remote configuration may change it.
class ABTestProgressPass final : public std::enable_shared_from_this<ABTestProgressPass> {
 public:
  void SetTestParams(const engine::Json& doc);
  void CheckAndApplyTest();
  bool IsTestConfig() const;
  const std::optional<engine::Json>& GetTestConfig() const;

 private:
  int configNumber_ = 0;
  bool isActive_ = false;
  std::optional<engine::Json> testConfig_;
};

}  // namespace backend
