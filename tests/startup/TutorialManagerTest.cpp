#include <gtest/gtest.h>

#include "engine/Context.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::TutorialManager;

class TutorialManagerTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
};

// A read before the store has loaded must not pin the answer for the rest of the process.
TEST_F(TutorialManagerTest, ReadBeforeTheStoreLoadsIsNotCached) {
  EXPECT_FALSE(TutorialManager::IsPassed());
  testing_support::LoadStore("account-a", {{"TutorialPassed", 1}});
  EXPECT_TRUE(TutorialManager::IsPassed());
}

TEST_F(TutorialManagerTest, AccountSwitchReadsTheFlagAgain) {
  testing_support::LoadStore("account-a", {{"TutorialPassed", 1}});
  EXPECT_TRUE(TutorialManager::IsPassed());
  testing_support::LoadStore("account-b");
  EXPECT_FALSE(TutorialManager::IsPassed());
  testing_support::LoadStore("account-a", {{"TutorialPassed", 1}});
  EXPECT_TRUE(TutorialManager::IsPassed());
}

TEST_F(TutorialManagerTest, CachedOncePerAccountAndSetAsPassedUpdatesIt) {
  testing_support::LoadStore("account-a");
  EXPECT_FALSE(TutorialManager::IsPassed());
  // Read once per account: a later store change by another road is not seen...
  engine::ClientStatic<backend::NetworkPrefsState>().prefs["TutorialPassed"] = 1;
  EXPECT_FALSE(TutorialManager::IsPassed());
  // ...but marking it passed is.
  engine::ClientStatic<backend::NetworkPrefsState>().prefs.erase("TutorialPassed");
  TutorialManager::SetAsPassed();
  EXPECT_TRUE(TutorialManager::IsPassed());
  EXPECT_EQ(engine::ClientStatic<backend::NetworkPrefsState>().prefs.value("TutorialPassed", 0), 1);
}

TEST_F(TutorialManagerTest, LevelFlagIsReadAtEveryCall) {
  testing_support::LoadStore("account-a");
  EXPECT_FALSE(TutorialManager::IsLevelPassed());
  TutorialManager::SetLevelAsPassed();
  EXPECT_TRUE(TutorialManager::IsLevelPassed());
}

}  // namespace
