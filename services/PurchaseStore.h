#pragma once
#include <functional>
#include <string>
#include <vector>

namespace services {

// Stand-in for the platform's in-app purchase store, in front of every priced offer. Each purchase
// is recorded and answered at the start of the next frame with the outcome the test or the
// developer set (success by default).
class PurchaseStore {
 public:
  enum class Result { Success, Cancelled, Failed };

  static PurchaseStore& Get();

  void Purchase(const std::string& productId, std::function<void(Result)> done);

  void set_result(Result result) { result_ = result; }
  const std::vector<std::string>& purchases() const { return purchases_; }

 private:
  Result result_ = Result::Success;
  std::vector<std::string> purchases_;
};

}  // namespace services
