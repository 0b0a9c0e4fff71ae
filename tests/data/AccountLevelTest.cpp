/*
 * Tests the account level badge and the stored values behind it. Level and progress are kept in
 * NetworkPrefs, and AccountLevel reads them, compares progress with the level table and updates
 * the badge's text and bar. The fixture makes a test world with one of its clients current and a
 * table of three levels, and MakeBadge builds a badge wired to both.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/account/AccountLevelEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/data/AccountLevelData.h"
#include "src/core/events/GlobalEventManager.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::AccountLevel;
using backend::NetworkPrefs;

struct AccountLevelFixture : ::testing::Test {
  AccountLevelFixture() {
    core::GlobalEventManager::Get();  // outlives the store's queue
    for (int exp : {100, 200, 300}) data.list.push_back(core::AccountProgressData{exp, {}});
  }
  AccountLevel& MakeBadge() {
    engine::GameObject& go = engine::GameObject::Create("Badge");
    AccountLevel& badge = go.AddComponent<AccountLevel>();
    badge.SetLevelData(data);
    badge.SetLevelText(&go.AddComponent<engine::Text>());
    badge.SetBar(&engine::GameObject::Create("Bar").AddComponent<engine::Image>());
    return badge;
  }

  testing_support::TestWorld world;
  // Makes the client's context current, so it has to come after the world that owns it.
  engine::ContextScope scope{world.client(0)};
  core::AccountLevelData data;
};

TEST_F(AccountLevelFixture, BadgeShowsTheLevelNumberAndProgress) {
  // Level 1 needs 200 points, so a progress of 50 fills 50 / 200 = 0.25 of the bar. Levels are
  // stored from zero, so the badge reads 2.
  NetworkPrefs::SetInt("AccountLevel", 1);
  NetworkPrefs::SetString("AccountProgressValue", "50.00");
  AccountLevel& badge = MakeBadge();
  struct Counter {
    int updates = 0;
    void On() { ++updates; }
  } counter;
  auto& updated = core::GlobalEventManager::Get().GetEvent<backend::OnAccountLevelUpdateEvent>();
  updated.Subscribe(&counter, &Counter::On);
  AccountLevel::UpdateAccountLevel();
  EXPECT_EQ(counter.updates, 1);
  // Only the first character is compared, so whatever follows the number in the text does not
  // matter.
  EXPECT_EQ(badge.levelText()->text().substr(0, 1), "2");
  EXPECT_FLOAT_EQ(badge.bar()->fillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(AccountLevel::GetProgressFillValue(), 0.25f);
  // The counter is a local, so its handler must leave the bus before the test returns.
  updated.Unsubscribe(&counter, &Counter::On);

  AccountLevel::SetCurLevel(3);  // past the last level: the count and a full bar
  badge.UpdateLevel();
  EXPECT_EQ(badge.levelText()->text().substr(0, 1), "3");
  EXPECT_FLOAT_EQ(badge.bar()->fillAmount(), 1.0f);
}

TEST_F(AccountLevelFixture, ProgressIsWrittenWithTwoDecimalsAndReadSafely) {
  AccountLevel::SetCurProgress(12.345f);
  // As a float, 12.345 lies slightly above the halfway point, so it rounds up to 12.35.
  EXPECT_EQ(NetworkPrefs::GetString("AccountProgressValue"), "12.35");
  EXPECT_FLOAT_EQ(AccountLevel::GetCurProgress(), 12.35f);
  // Text that is not a number reads as zero progress and does not throw.
  NetworkPrefs::SetString("AccountProgressValue", "lots");
  EXPECT_EQ(AccountLevel::GetCurProgress(), 0.0f);
}

TEST_F(AccountLevelFixture, ChoosingAnOldSaveReadsTheLevelAgain) {
  MakeBadge();
  NetworkPrefs::SetInt("AccountLevel", 2);
  EXPECT_EQ(AccountLevel::GetCurLevel(), 2);
  // Written straight to the store, past AccountLevel, so the cached level stays until the event
  // makes it read again.
  NetworkPrefs::SetInt("AccountLevel", 5);
  EXPECT_EQ(AccountLevel::GetCurLevel(), 2);  // cached for the process
  core::GlobalEventManager::Get().GetEvent<backend::OnChooseOldSaveEvent>().Publish();
  EXPECT_EQ(AccountLevel::GetCurLevel(), 5);
}

}  // namespace
