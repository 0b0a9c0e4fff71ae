/*
 * Runs the review prompt as a coroutine in two steps, a request and then a launch, each of which
 * waits for its callback before the run goes on. An empty error text means success; a failed
 * request is logged and ends the run before the launch.
 */
#include "src/backend/config/GoogleReviewManager.h"

#include <functional>
#include <memory>
#include <optional>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "services/ReviewClient.h"

namespace backend {

void GoogleReviewManager::BindMethods(engine::MethodTable& t) {
  t.Method("OnAndroidRatingDialogCallback", &GoogleReviewManager::OnAndroidRatingDialogCallback);
}

void GoogleReviewManager::Awake() { engine::Singleton<GoogleReviewManager>::Remembered() = this; }

void GoogleReviewManager::ShowReview() { StartCoroutine(ReviewCoroutine()); }

engine::Routine GoogleReviewManager::ReviewCoroutine() {
  engine::Log::Info("RequestReview");
  // Written by the callback and read by the coroutine: no value means no answer yet, an empty
  // string means success, other text is the error. Shared ownership keeps the slot alive for
  // whichever side lets go last.
  auto requested = std::make_shared<std::optional<std::string>>();
  services::ReviewClient::Get().RequestReviewFlow([requested](const std::string& error) { *requested = error; });
  const std::function<bool()> requestAnswered = [requested] { return requested->has_value(); };
  co_await engine::WaitUntil{requestAnswered};
  if (!(*requested)->empty()) {
    engine::Log::Error("requestFlowOperation error: " + **requested);
    co_return;
  }
  // A fresh slot, because the first one already holds a value and would end the second wait at
  // once.
  auto launched = std::make_shared<std::optional<std::string>>();
  services::ReviewClient::Get().LaunchReviewFlow([launched](const std::string& error) { *launched = error; });
  const std::function<bool()> dialogClosed = [launched] { return launched->has_value(); };
  co_await engine::WaitUntil{dialogClosed};
  if (!(*launched)->empty()) {
    engine::Log::Error("launchFlowOperation error: " + **launched);
  } else {
    engine::Log::Info("RequestReview end");
  }
}

void GoogleReviewManager::OnAndroidRatingDialogCallback(std::string userAction) {
  int index = 0;
  engine::TryParseInt(userAction, index);
  engine::Log::Info(">>>>>>>>>>>>>>>>>>>>index: " + std::to_string(index));
}

}  // namespace backend
