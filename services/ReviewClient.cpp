/*
 * Counts each request or launch at once and posts its answer to the main thread; the lambda copies
 * the scripted error at the call, so an error set later affects only later calls.
 */
#include "services/ReviewClient.h"

#include "engine/Context.h"

namespace services {

ReviewClient& ReviewClient::Get() { return engine::ClientStatic<ReviewClient>(); }

void ReviewClient::RequestReviewFlow(std::function<void(const std::string& error)> done) {
  ++requests_;
  engine::Current().PostToMainThread([done = std::move(done), error = requestError_] { done(error); });
}

void ReviewClient::LaunchReviewFlow(std::function<void(const std::string& error)> done) {
  ++launches_;
  engine::Current().PostToMainThread([done = std::move(done), error = launchError_] { done(error); });
}

}  // namespace services
