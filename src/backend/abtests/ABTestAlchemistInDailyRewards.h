#pragma once
#include <memory>

#include "engine/Json.h"

namespace backend {

// The alchemist hero among the daily rewards: the variant, stored with the account, lets the
// daily rewards and the progress pass rewards take their test configuration, at most once per
// process.
class ABTestAlchemistInDailyRewards final : public std::enable_shared_from_this<ABTestAlchemistInDailyRewards> {
 public:
  static constexpr const char* key = "abTestAlchemistInDailyRewards";

  static bool IsTestActive();

  void SetTestParams(const engine::Json& doc);
  void CheckAndApplyTest();
  void OnCofigChanges();

 private:
  // Reads the remote variant; when it has one, applies a true one and stores it.
  void ReadRemoteVariant();
  static void ApplyTestConfig();
};

}  // namespace backend
