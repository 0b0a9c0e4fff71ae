/*
 * Checks the messaging channel between two clients: how requests are numbered, how a command looks
 * on the wire, and how clients reconnect when the server is down or refuses them. Retry times come
 * from TokenRequests, which listens for the log line of each token request and notes that client's
 * clock. RetriesAfter turns them into offsets, which ExpectEverySixSeconds compares with a
 * six-second rhythm.
 */
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/messaging/CentrifugeChatClient.h"
#include "src/social/messaging/CentrifugeEvents.h"
#include "src/social/messaging/CentrifugeManager.h"
#include "tests/support/SocialWorld.h"

namespace {

using social::CentrifugeManager;
using Message = std::pair<std::string, std::string>;

// The stepped clock's readings at each token request of each client.
class TokenRequests {
 public:
  explicit TokenRequests(testing_support::SocialWorld& social) : social_(social) {
    listener_ = engine::Log::AddListener([this](const engine::LogMessage& m) {
      // The text must match the client's log line exactly. A line without a context cannot be
      // matched to a client and is dropped.
      if (m.message != "Auth cent for chat" || m.context == nullptr) return;
      std::lock_guard lock(mutex_);
      for (int i = 0; i < 2; ++i) {
        if (m.context == &social_.client(i)) times_[i].push_back(m.context->time().time);
      }
    });
  }
  // The listener holds this object's address, so it must be removed before the object goes.
  ~TokenRequests() { engine::Log::RemoveListener(listener_); }

  // Returns a copy made under the lock, so the caller can read it while further lines are logged.
  std::vector<double> times(int i) {
    std::lock_guard lock(mutex_);
    return times_[i];
  }

 private:
  testing_support::SocialWorld& social_;
  std::mutex mutex_;
  std::vector<double> times_[2];
  std::uint64_t listener_;
};

class MessagingChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(social.RunUntilOnline(0));
    ASSERT_TRUE(social.RunUntilOnline(1));
  }

  std::int32_t MessageNum(int i) {
    return social.In(i, [] { return CentrifugeManager::chatClient()->messageNum(); });
  }

  double Now(int i) { return social.client(i).time().time; }

  // Every client's token requests in the seconds after fault, as offsets from its first one.
  std::vector<std::vector<double>> RetriesAfter(const std::function<void()>& fault, double seconds) {
    // Recording starts before the fault, so the first request after it becomes offset zero.
    TokenRequests requests(social);
    fault();
    social.world.RunFor(seconds);
    std::vector<std::vector<double>> offsets;
    for (int i = 0; i < 2; ++i) {
      std::vector<double> times = requests.times(i);
      // The first time is read afresh from requests, because times.front() becomes 0 after the
      // first subtraction. With no requests the loop does not run, and front() is not called on an
      // empty list.
      for (double& t : times) t -= requests.times(i).front();
      offsets.push_back(times);
    }
    return offsets;
  }

  static void ExpectEverySixSeconds(const std::vector<double>& offsets, std::size_t count) {
    // Stops here on a wrong count, so the loop below cannot index past the end.
    ASSERT_EQ(offsets.size(), count);
    for (std::size_t k = 0; k < count; ++k) EXPECT_NEAR(offsets[k], 6.0 * static_cast<double>(k), 0.05) << k;
  }

  testing_support::SocialWorld social;
};

TEST_F(MessagingChannelTest, RequestIdsStartAtOneAndCountOnAcrossReconnections) {
  // connect (1) and the own channel's subscription (2).
  EXPECT_EQ(MessageNum(0), 3);
  social.local.messaging().Stop();
  // The client must be seen offline first, or the wait for online could end at once on the old
  // connection.
  ASSERT_TRUE(social.RunUntil([&] { return !social.IsOnline(0); }));
  social.local.messaging().Start();
  // Seven seconds cover one full six-second retry interval and leave some room for connecting.
  ASSERT_TRUE(social.RunUntilOnline(0, 7.0));
  // The count goes on from 3: the new connect takes 3, the new subscription 4, and 5 is next.
  EXPECT_EQ(MessageNum(0), 5);
  // Online once the new subscription is answered; the dropped socket's requests wait for nothing.
  EXPECT_EQ(social.In(0, [] { return CentrifugeManager::chatClient()->pendingCount(); }), 0);
}

TEST_F(MessagingChannelTest, SendCommandPublishesTheWireFormIntoTheReceiversChannel) {
  std::vector<Message> heard;
  social.In(1, [&] {
    core::GlobalEventManager::Get().GetEvent<social::OnCentrifugePrivateMessageGetEvent>().Subscribe(
        social::OnCentrifugePrivateMessageGetEvent::Handler::Bind(&heard, [&heard](const Message& m) { heard.push_back(m); }));
  });
  const std::string receiver = social.accountID(1);
  social.In(0, [&] {
    // Empty data adds no separator, so this arrives as plain "leave"; the next one arrives as
    // "leave|1+2".
    CentrifugeManager::SendCommand(receiver, "leave", "");
    CentrifugeManager::SendCommand(receiver, "leave", "1+2");
  });
  ASSERT_TRUE(social.RunUntil([&] { return heard.size() == 2; }));
  const std::string sender = social.accountID(0);
  EXPECT_EQ(heard[0], Message(sender, "leave"));
  EXPECT_EQ(heard[1], Message(sender, "leave|1+2"));
}

TEST_F(MessagingChannelTest, ADownServerIsAskedForEverySixSecondsAndTheClientsComeBackWithinSix) {
  // Thirteen seconds hold the attempts at 0, 6 and 12 seconds, and end before the one at 18.
  const auto retries = RetriesAfter([&] { social.local.messaging().Stop(); }, 13.0);
  ExpectEverySixSeconds(retries[0], 3);
  ExpectEverySixSeconds(retries[1], 3);
  EXPECT_FALSE(social.IsOnline(0));

  social.local.messaging().Start();
  const double back = Now(0);
  // The server may return just after a failed attempt, so a client can need nearly the whole six
  // seconds. The limit is a little longer, and the check below holds the tighter bound.
  ASSERT_TRUE(social.RunUntil([&] { return social.IsOnline(0) && social.IsOnline(1); }, 6.5));
  EXPECT_LE(Now(0) - back, 6.0 + 0.05);
}

TEST_F(MessagingChannelTest, ARefusedHandshakeIsRetriedTheSameWay) {
  social.local.messaging().RefuseHandshakes(403);
  // Down and up again at once: every reconnection meets the refusal.
  const auto retries = RetriesAfter(
      [&] {
        social.local.messaging().Stop();
        social.local.messaging().Start();
      },
      13.0);
  ExpectEverySixSeconds(retries[0], 3);
  ExpectEverySixSeconds(retries[1], 3);
  // Zero lifts the refusal, and the next regular retry should then succeed.
  social.local.messaging().RefuseHandshakes(0);
  EXPECT_TRUE(social.RunUntil([&] { return social.IsOnline(0) && social.IsOnline(1); }, 6.5));
}

}  // namespace
