/*
 * Checks the in-app review flow against a review client whose two steps can be made to fail. The
 * log is the main evidence: listeners collect the lines while the manager runs, and the first and
 * last lines tell how far it came. A second test reaches the rating callback by its name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "services/ReviewClient.h"
#include "src/backend/config/GoogleReviewManager.h"
#include "tests/support/TestWorld.h"

namespace {

struct ReviewCase {
  const char* requestError;
  const char* launchError;
  // A failed request must prevent the launch, giving 0; a launch that fails still counts as 1.
  int launches;
  const char* lastLine;
};

TEST(GoogleReviewManagerTest, RunsTheTwoStepsAndLogsTheirErrors) {
  const ReviewCase cases[] = {
      {"", "", 1, "RequestReview end"},
      {"NETWORK_ERROR", "", 0, "requestFlowOperation error: NETWORK_ERROR"},
      {"", "INVALID_REQUEST", 1, "launchFlowOperation error: INVALID_REQUEST"},
  };
  for (const ReviewCase& c : cases) {
    // A new world for each case, so the counts of requests and launches are checked per case.
    testing_support::TestWorld world(1);
    engine::Context& ctx = world.client(0);
    engine::ContextScope scope(ctx);
    std::vector<std::string> lines;
    const auto listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
      // The listener may hear other contexts too, so only this client's lines are kept.
      if (m.context == &ctx) lines.emplace_back(m.message);
    });
    auto& client = services::ReviewClient::Get();
    client.set_requestError(c.requestError);
    client.set_launchError(c.launchError);
    auto& manager = engine::GameObject::Create("review").AddComponent<backend::GoogleReviewManager>();
    EXPECT_EQ(engine::Singleton<backend::GoogleReviewManager>::Get(), &manager);
    manager.ShowReview();
    ctx.RunFor(0.2);
    // The listener refers to the local lines, so it is removed before they go out of scope.
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(client.requests(), 1);
    EXPECT_EQ(client.launches(), c.launches) << c.lastLine;
    // Fatal on purpose: front() and back() are undefined on an empty vector.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "RequestReview");
    EXPECT_EQ(lines.back(), c.lastLine);
  }
}

TEST(GoogleReviewManagerTest, RatingCallbackIsCalledByName) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  std::string logged;
  const auto listener = engine::Log::AddListener([&](const engine::LogMessage& m) { logged = m.message; });
  auto& go = engine::GameObject::Create("review");
  go.AddComponent<backend::GoogleReviewManager>();
  EXPECT_EQ(go.SendMessage("OnAndroidRatingDialogCallback", std::string("3")), 1);
  engine::Log::RemoveListener(listener);
  EXPECT_EQ(logged, ">>>>>>>>>>>>>>>>>>>>index: 3");
}

}  // namespace
