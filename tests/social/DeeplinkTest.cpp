/*
 * Checks how invite links are read: first the extraction and percent coding of a query value, then
 * how activated links are sorted into a friend's id and a group invitation, each held until
 * cleared.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Context.h"
#include "src/social/DeeplinkManager.h"
#include "tests/support/TestWorld.h"

namespace deeplink_tests {

using social::DeeplinkManager;

TEST(InviteLinkQuery, TheFirstDecodedDataPieceIsTheValue) {
  struct Case {
    const char* address;
    std::optional<std::string> data;
  };
  // Pieces are split at "&" and empty ones skipped. Names are decoded before comparing, so
  // "d%61ta" matches, and "#data=8" lies outside the query. A bare "data" gives an empty string, a
  // missing one nullopt.
  const Case cases[] = {
      {"https://x.io/vlm_add_friend.html?data=12345", "12345"},
      {"https://x.io/p.html?a=1&&data=a%3Ainvite%3AAnn%3A1.0.0&data=2", "a:invite:Ann:1.0.0"},
      {"https://x.io/p.html?d%61ta=7#data=8", "7"},
      {"https://x.io/p.html?data", ""},
      {"https://x.io/p.html?data=two+words", "two words"},
      {"https://x.io/p.html?data=100%+sure", "100% sure"},
      {"https://x.io/p.html?other=1", std::nullopt},
      {"https://x.io/p.html", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DeeplinkManager::GetQueryParam(c.address, "data"), c.data) << c.address;
  // A space becomes %20, not "+", and é becomes its two UTF-8 bytes, C3 and A9.
  EXPECT_EQ(DeeplinkManager::Encode("a:b c~d.é"), "a%3Ab%20c~d.%C3%A9");
  EXPECT_EQ(DeeplinkManager::DecodeQueryComponent(DeeplinkManager::Encode("a:b c~d.é")), "a:b c~d.é");
}

TEST(InviteLinkQuery, EachKindWaitsForItsOwnConsumer) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  DeeplinkManager::OnDeepLinkActivated("velmora://open?data=12345");
  DeeplinkManager::OnDeepLinkActivated("velmora://open?data=a%3Ainvite%3AAnn%3A1.0.0");
  // Neither an empty value nor a text that is no link may replace what the first two links stored.
  DeeplinkManager::OnDeepLinkActivated("velmora://open?data");
  DeeplinkManager::OnDeepLinkActivated("no link at all?data=666");
  EXPECT_EQ(DeeplinkManager::FriendID(), "12345");
  EXPECT_EQ(DeeplinkManager::GroupInviteData(), "a:invite:Ann:1.0.0");
  DeeplinkManager::ClearGroupInviteData();
  EXPECT_EQ(DeeplinkManager::FriendID(), "12345") << "the party's consumer leaves a friend link alone";
  EXPECT_EQ(DeeplinkManager::GroupInviteData(), "");
}

}  // namespace deeplink_tests
