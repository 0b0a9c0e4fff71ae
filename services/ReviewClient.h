#pragma once
#include <functional>
#include <string>

namespace services {

// The platform's in-app review client, as a stand-in. Each step answers at the start of the next
// frame with an error name, empty for success; tests script the errors and read the counts.
class ReviewClient {
 public:
  static ReviewClient& Get();

  // Asks for a review ticket.
  void RequestReviewFlow(std::function<void(const std::string& error)> done);
  // Shows the review dialog for the ticket asked for before; done runs when it closes.
  void LaunchReviewFlow(std::function<void(const std::string& error)> done);

  void set_requestError(std::string error) { requestError_ = std::move(error); }
  void set_launchError(std::string error) { launchError_ = std::move(error); }
  int requests() const { return requests_; }
  int launches() const { return launches_; }

 private:
  std::string requestError_;
  std::string launchError_;
  int requests_ = 0;
  int launches_ = 0;
};

}  // namespace services
