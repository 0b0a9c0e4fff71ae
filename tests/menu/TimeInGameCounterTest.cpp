/*
 * Plays simulated seconds against the account store and compares the running total of
 * ui::TimeInGame with what has been written. The total is stored when it reaches a multiple of
 * ten, so the store lags behind in between. The last test adds ui::TimeInGameManger, which brings
 * in seconds kept on the device at login and leaves the unstored ones there at quit.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/ui/menu/TimeInGame.h"
#include "src/ui/menu/TimeInGameManger.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;

struct PlayTimeWorld {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // A quarter second past the whole seconds: the count is settled, whichever frame a second ends on.
  void Seconds(double seconds) { world.RunFor(seconds); }
};

TEST(TimeInGameCounter, CountsOnTheStoredTotalAndStoresEveryTenthSecond) {
  PlayTimeWorld f;
  testing_support::LoadStore("account", engine::Json{{"TimeInGame", 125}});
  ui::TimeInGame& counter = engine::GameObject::Create("Controllers").AddComponent<ui::TimeInGame>();
  f.Seconds(5.25);
  EXPECT_EQ(counter.GetTime(), 130);
  EXPECT_EQ(NetworkPrefs::GetInt("TimeInGame"), 130);
  // The quarter second from the first call carries over, so whole seconds are enough from here on:
  // 5.25 + 9.0 is 14.25, which gives 125 + 14 = 139.
  f.Seconds(9.0);
  EXPECT_EQ(counter.GetTime(), 139);
  EXPECT_EQ(NetworkPrefs::GetInt("TimeInGame"), 130) << "131 to 139 are not stored";
  f.Seconds(1.0);
  EXPECT_EQ(NetworkPrefs::GetInt("TimeInGame"), 140);
}

// Seconds counted before the store is ready go on top of the stored total, never in its place.
TEST(TimeInGameCounter, SecondsBeforeTheStoreIsReadyAreAddedToTheStoredTotal) {
  PlayTimeWorld f;
  ui::TimeInGame& counter = engine::GameObject::Create("Controllers").AddComponent<ui::TimeInGame>();
  f.Seconds(12.25);
  EXPECT_EQ(counter.GetTime(), 12);
  testing_support::LoadStore("account", engine::Json{{"TimeInGame", 500}});
  // The 12 waiting seconds join the 500 and this one makes 513. The store keeps 500 until the
  // total reaches 520, seven seconds later.
  f.Seconds(1.0);
  EXPECT_EQ(counter.GetTime(), 513);
  EXPECT_EQ(NetworkPrefs::GetInt("TimeInGame"), 500);
  f.Seconds(7.0);
  EXPECT_EQ(NetworkPrefs::GetInt("TimeInGame"), 520);
}

// The login's addition of the last launch and the counter's writes add up: each second once.
TEST(TimeInGameCounter, TheLastLaunchsUnsavedSecondsJoinTheTotalOnceWithNothingLost) {
  PlayTimeWorld f;
  testing_support::LoadStore("account", engine::Json{{"TimeInGame", 100}});
  engine::DeviceSettings::SetInt("EndPlayTime", 30);
  ui::TimeInGameManger& manager = engine::GameObject::Create("TimeInGameManger").AddComponent<ui::TimeInGameManger>();
  ui::TimeInGame& counter = engine::GameObject::Create("Controllers").AddComponent<ui::TimeInGame>();
  f.Seconds(12.25);
  EXPECT_EQ(NetworkPrefs::GetInt("TimeInGame"), 110);
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  EXPECT_EQ(NetworkPrefs::GetInt("TimeInGame"), 140);
  // Two seconds were left unstored after 110, and eight more make the ten that go on top of the
  // login's 140. Writing the counter's own 100 + 20 in its place would lose the 30 seconds from
  // the device.
  f.Seconds(8.0);
  EXPECT_EQ(NetworkPrefs::GetInt("TimeInGame"), 150) << "the counter's ten seconds on the login's total";
  f.Seconds(3.0);
  manager.OnApplicationQuit();
  EXPECT_EQ(counter.unsavedSeconds(), 3);
  EXPECT_EQ(engine::DeviceSettings::GetInt("EndPlayTime", 0), 3) << "only what the store lacks waits on the device";
}

}  // namespace
