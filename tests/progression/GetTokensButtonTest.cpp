/*
 * Exercises the button that gives tokens for watched advertisements, three to a cycle, followed by
 * a cooldown whose start is kept in the store. Build sets up the store, the pass and the
 * advertisement services, opens the pass window and finds the button in it; Watch presses it and
 * lets the chosen outcome play out. Long cooldowns are not waited for: a test writes an earlier
 * start, then has the button read it again through Reload or a resume.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AdsMediationSdk.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/BattlePassPanel.h"
#include "src/progression/battlepass/GetTokensButton.h"
#include "src/shop/Tokens.h"
#include "tests/support/BattlePassFixture.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using core::TimeManager;
using Outcome = services::AdsMediationSdk::ShowOutcome;

// The button stores its start on the local clock, so expected values are taken from that clock and
// not from UTC.
std::int64_t LocalNow() { return TimeManager::GetUnixTimeSeconds(TimeManager::GetLocalTime()); }

// The pass window's advertisement button on a device that shows advertisements, with the authored
// cycle of three advertisements of 20 tokens and a four-hour cooldown.
struct TokensForAds : ::testing::Test {
  // The components are added before the two events are published, so that they are there to
  // receive them. The window is shown after the login event, when the store and the advertisement
  // setting are in place, and the last step gives the button a frame.
  void Build(engine::Json prefs = engine::Json::object(), bool canShowAds = true) {
    engine::Localization::SetCurrentLanguage("English");
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<NetworkPrefs>();
    auto& data = engine::GameObject::Create("BattlePassData").AddComponent<progression::BattlePassData>();
    data.ReadPassesData(testing_support::TwoTierPassesData(), "fixture");
    engine::GameObject::Create("BattlePass").AddComponent<progression::BattlePass>();
    engine::GameObject& ads = engine::GameObject::Create("Ads");
    ads.AddComponent<backend::AppLovinManager>();
    ads.AddComponent<backend::ADSController>().set_canShowAds(canShowAds);
    core::GlobalEventManager::Get().GetEvent<backend::OnPrivacyPolicyAcceptEvent>().Publish(true);
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
    auto& window = testing_support::InstantiatePanel<progression::BattlePassPanel>("BattlePassPanel");
    window.Show();
    root = window.transform().Find("content/Frame/rewardsBody/getTokensButton");
    button = root->gameObject().GetComponent<progression::GetTokensButton>();
    world.Step();
  }
  // The outcome is set before the press, as the press starts the advertisement. Five seconds are
  // then run so that it can end and pay before the test looks.
  void Watch(Outcome outcome = Outcome::Finish) {
    services::AdsMediationSdk::Get().SetShowOutcome(outcome);
    root->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(5.0);
  }
  bool Shown(const char* path) const { return root->Find(path)->gameObject().activeSelf(); }
  std::string Text(const char* path) const { return root->Find(path)->gameObject().GetComponent<engine::Text>()->text(); }
  // The cooldown as authored, restarted from the stored start.
  void Reload(const progression::GetTokensButtonConfig& config) {
    // The config goes in before the event, because the restart that the event causes has to use
    // the new cooldown.
    button->set_config(config);
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::Transform* root = nullptr;
  progression::GetTokensButton* button = nullptr;
};

TEST_F(TokensForAds, OnlyFinishedAdvertisementsPayAndTheThirdStartsTheCooldown) {
  Build();
  EXPECT_EQ(Text("content/tokensCount"), "Get 20");
  EXPECT_EQ(Text("content/counter"), "3");
  // Both outcomes are tried while the cycle is untouched, so a balance of 0 and a count of 3 show
  // that neither one pays nor uses up an advertisement.
  Watch(Outcome::Skip);
  Watch(Outcome::Fail);
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), 0) << "a skipped or failed advertisement pays nothing";
  EXPECT_EQ(button->GetAdsCount(), 3);
  for (int watched = 1; watched <= 3; ++watched) {
    Watch();
    EXPECT_EQ(shop::Tokens::GetSimpleTokens(), 20 * watched);
    EXPECT_EQ(NetworkPrefs::GetInt("TokensADSCount"), 3 - watched);
  }
  EXPECT_NEAR(NetworkPrefs::GetLong("TokensADStartTime"), LocalNow(), 10);
  EXPECT_FALSE(Shown("content"));
  EXPECT_TRUE(Shown("timerContent"));
  // Only the start of the text is compared. Just after the third advertisement a little under four
  // hours are left, so anything from 3h 50m to 3h 59m passes.
  EXPECT_EQ(Text("timerContent/timerText").substr(0, 4), "3h 5");
  Watch();
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), 60) << "none left in the cycle";
}

TEST_F(TokensForAds, TheCooldownShowsNoDaysAndItsEndGivesTheCycleBack) {
  // A count of 0 with no stored start is not taken as a running cooldown, so the button offers all
  // three again.
  Build({{"TokensADSCount", 0}});
  EXPECT_TRUE(Shown("content")) << "no cooldown ever started: the cycle is back";
  EXPECT_EQ(button->GetAdsCount(), 3);
  NetworkPrefs::SetInt("TokensADSCount", 0);
  NetworkPrefs::SetLong("TokensADStartTime", LocalNow() - 3570);
  Reload({20, 3, 1, 3, 0, 0});  // 27 hours, 26 and half a minute of them left
  ASSERT_TRUE(Shown("timerContent"));
  // 27 hours less 3570 seconds leaves 26 hours and 30 seconds. The text leaves out the full day,
  // which gives 2h 0m; a minute later 25 hours, 59 minutes and 30 seconds remain, shown as 1h 59m.
  EXPECT_EQ(Text("timerContent/timerText"), "2h 0m");
  world.RunFor(60.0);
  EXPECT_EQ(Text("timerContent/timerText"), "1h 59m");

  NetworkPrefs::SetLong("TokensADStartTime", LocalNow() - 3600);
  Reload({20, 3, 0, 1, 0, 5});  // an hour and 5 seconds: 5 seconds left
  // Two seconds more than the 5 that are left, so the countdown ends while frames run. The count
  // of 3 is then written back to the store, and the content takes the timer's place.
  world.RunFor(7.0);
  EXPECT_EQ(NetworkPrefs::GetInt("TokensADSCount"), 3);
  EXPECT_TRUE(Shown("content"));
  EXPECT_FALSE(Shown("timerContent"));
}

TEST_F(TokensForAds, APauseStopsTheCountdownAndTheResumeRecountsFromTheStoredStart) {
  Build({{"TokensADSCount", 0}, {"TokensADStartTime", LocalNow() - 30}});
  // Four hours less 30 seconds is 3h 59m 30s, and the seconds are dropped.
  ASSERT_EQ(Text("timerContent/timerText"), "3h 59m");
  button->OnApplicationPause(true);
  world.RunFor(120.0);
  // The text stands still although 120 seconds of frames have run, so a paused button does not
  // count them.
  EXPECT_EQ(Text("timerContent/timerText"), "3h 59m");
  // The game clock stands still here: the pause's two minutes are taken from the stored start.
  NetworkPrefs::SetLong("TokensADStartTime", NetworkPrefs::GetLong("TokensADStartTime") - 120);
  button->OnApplicationPause(false);
  // 150 seconds have now gone by the stored start, which leaves 3h 57m 30s. Counting on from the
  // paused value would still show 3h 59m.
  EXPECT_EQ(Text("timerContent/timerText"), "3h 57m");
}

TEST_F(TokensForAds, AnUnreadableStoredStartRestartsTheCooldownNow) {
  // Made before Build, because the message is logged while Build runs.
  testing_support::LogLines log;
  Build({{"TokensADSCount", 0}, {"TokensADStartTime", "yesterday"}});
  EXPECT_TRUE(log.Has("the cooldown restarts now"));
  EXPECT_NEAR(NetworkPrefs::GetLong("TokensADStartTime"), LocalNow(), 10);
  EXPECT_TRUE(Shown("timerContent"));
  EXPECT_GT(button->timeRemain().TotalSeconds(), 4 * 3600 - 10) << "the whole cooldown";
}

TEST_F(TokensForAds, ADeviceWithoutAdvertisementsHidesTheButton) {
  Build({}, false);
  // The button's root object itself is switched off, not just its content, so neither the offer
  // nor the timer can show.
  EXPECT_FALSE(root->gameObject().activeSelf());
}

}  // namespace
