/*
 * Exercises small shell panels and controllers against simulated time: the play-time total, the
 * wait, resend and warning panels, and the prompt to rate the game. A test loads a store, creates
 * the component in a test world, publishes events or presses buttons, and runs the world for
 * chosen spans before reading panel state or stored keys. Most timing cases trigger something
 * twice and choose spans that tell a restarted timer from one still running from the first
 * trigger.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/DateTime.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "services/AnalyticsSdk.h"
#include "services/ReviewClient.h"
#include "src/backend/config/GoogleReviewManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/hud/HeroStatsWindowEvents.h"
#include "src/ui/PleaseWaitPanel.h"
#include "src/ui/PropsResendPanel.h"
#include "src/ui/menu/TimeInGameManger.h"
#include "src/ui/menu/WarningPanel.h"
#include "src/ui/panels/RateUsOpenController.h"
#include "src/ui/panels/RateUsWindow.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;

// The event type is named by the caller and the payload types are deduced, so it fits events with
// or without a payload, as in PublishShell<core::CharWindowChangeStateEvent>(true).
template <class E, class... A>
void PublishShell(A&&... payload) {
  core::GlobalEventManager::Get().GetEvent<E>().Publish(std::forward<A>(payload)...);
}

struct ShellWorld {
  // Members are initialized before the constructor body runs, so the world and its scope are
  // already in place when the store is loaded.
  explicit ShellWorld(engine::Json prefs = engine::Json::object()) { testing_support::LoadStore("account", std::move(prefs)); }
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

TEST(TimeInGame, TheLastLaunchJoinsTheTotalOncePerProcess) {
  struct Case {
    const char* name;
    // Three states: no value, a number, or a string that stands for an unreadable setting.
    std::optional<engine::Json> endPlayTime;
    int total;
  };
  const Case cases[] = {
      {"first launch: nothing kept", std::nullopt, 100},
      {"a launch of 30 s", engine::Json(30), 130},
      {"unreadable: read as absent", engine::Json("soon"), 100},
  };
  for (const Case& c : cases) {
    // The stored total starts at 100, so a last launch of 30 gives 130, while a missing or
    // unreadable one leaves 100.
    ShellWorld f(engine::Json{{"TimeInGame", 100}});
    if (c.endPlayTime && c.endPlayTime->is_number()) engine::DeviceSettings::SetInt("EndPlayTime", c.endPlayTime->get<int>());
    if (c.endPlayTime && c.endPlayTime->is_string()) engine::DeviceSettings::SetString("EndPlayTime", "soon");
    testing_support::LogLines log;
    engine::GameObject::Create("TimeInGameManger").AddComponent<ui::TimeInGameManger>();
    f.world.Step();
    PublishShell<core::LoginNetPrefsReadyEvent>();
    EXPECT_EQ(NetworkPrefs::GetInt("TimeInGame"), c.total) << c.name;
    const auto reports = services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Find("event", "TimeInGame");
    // Asserted, since the next line indexes the first report; it also shows that the total is
    // reported once.
    ASSERT_EQ(reports.size(), 1u) << c.name;
    EXPECT_EQ(reports[0].params["value"], c.total) << c.name;
    // Only the string case may log. A missing value is normal on a first launch and must stay
    // silent.
    EXPECT_EQ(log.Has("Unreadable \"EndPlayTime\""), c.endPlayTime && c.endPlayTime->is_string()) << c.name;

    // The store loads again (a re-login): the launch is not added twice.
    engine::DeviceSettings::SetInt("EndPlayTime", 30);
    PublishShell<core::LoginNetPrefsReadyEvent>();
    EXPECT_EQ(NetworkPrefs::GetInt("TimeInGame"), c.total) << c.name;
  }
}

TEST(PleaseWaitPanel, ADelayedShowHiddenInTimeNeverShowsAndBlocksOnlyMeanwhile) {
  ShellWorld f;
  auto& panel = testing_support::InstantiatePanel<ui::PleaseWaitPanel>("PleaseWaitPanel");
  const engine::CanvasGroup& group = *panel.GetComponent<engine::CanvasGroup>();
  f.world.Step();
  ui::PleaseWaitPanel::ShowWithDelay(1.0f);
  // Input is blocked from the call on, although the panel stays invisible until the delay has
  // passed.
  EXPECT_TRUE(group.blocksRaycasts());
  EXPECT_EQ(group.alpha(), 0.0f);
  f.world.RunFor(0.6);
  ui::PleaseWaitPanel::Hide();
  EXPECT_FALSE(group.blocksRaycasts());
  // This runs to 1.6 s after the show call, past its 1 s delay, so a pending show that Hide had
  // not cancelled would appear here.
  f.world.RunFor(1.0);
  EXPECT_EQ(group.alpha(), 0.0f);
  EXPECT_FALSE(ui::PleaseWaitPanel::IsShown());

  // A second delayed show starts the wait again.
  ui::PleaseWaitPanel::ShowWithDelay(1.0f);
  f.world.RunFor(0.6);
  ui::PleaseWaitPanel::ShowWithDelay(1.0f);
  // Now 1.2 s after the first call but only 0.6 s after the second. Alpha is still 0 because the
  // second call replaced the first wait.
  f.world.RunFor(0.6);
  EXPECT_EQ(group.alpha(), 0.0f);
  // Reaches 1.2 s after the second call, so the restarted delay is over.
  f.world.RunFor(0.6);
  EXPECT_EQ(group.alpha(), 1.0f);
  EXPECT_TRUE(group.blocksRaycasts());
}

TEST(PropsResendPanel, ASecondResendRestartsTheBarFromEmpty) {
  ShellWorld f;
  auto& panel = testing_support::InstantiatePanel<ui::PropsResendPanel>("PropsResendPanel");
  f.world.Step();
  PublishShell<backend::OnPropsResendStartEvent>();
  f.world.RunFor(2.0);
  PublishShell<backend::OnPropsResendStartEvent>();
  f.world.RunFor(2.0);
  EXPECT_TRUE(panel.progressPanel()->activeSelf()) << "3 s since the first, 2 s since the second";
  // The bar fills over 3 s, so 2 s after the restart it stands near 0.667. The tolerance allows
  // for time moving in whole frames.
  EXPECT_NEAR(panel.progressBar()->fillAmount(), 2.0f / 3.0f, 0.05f);
  // Brings the time since the restart to 3.2 s, past the end of the bar, when the progress panel
  // gives way to the try-later panel.
  f.world.RunFor(1.2);
  EXPECT_FALSE(panel.progressPanel()->activeSelf());
  EXPECT_TRUE(panel.tryLaterPanel()->activeSelf());
}

TEST(WarningPanel, ASecondWarningRestartsTheHold) {
  ShellWorld f;
  auto& panel = testing_support::InstantiatePanel<ui::WarningPanel>("WarningPanel");
  f.world.Step();
  panel.ShowInvalidID();
  f.world.RunFor(0.8);
  panel.ShowInvalidID();
  // 1.6 s after the first warning but 0.8 s after the second, so full alpha means that the hold
  // was restarted.
  f.world.RunFor(0.8);
  EXPECT_EQ(panel.alpha(), 1.0f) << "held a full second from the second warning";
  // At 1.6 s after the second warning both the hold and the fade must be over.
  f.world.RunFor(0.8);
  EXPECT_EQ(panel.alpha(), 0.0f);
}

struct RateUs : ShellWorld {
  // The base loads the prefs first. Controllers and window are then created and stepped once
  // before the ready event, so they exist when it is published.
  explicit RateUs(engine::Json prefs) : ShellWorld(std::move(prefs)) {
    engine::GameObject& go = engine::GameObject::Create("Controllers");
    go.AddComponent<backend::GoogleReviewManager>();
    go.AddComponent<ui::RateUsOpenController>();
    window = &testing_support::InstantiatePanel<ui::RateUsWindow>("RateUsWindow");
    world.Step();
    PublishShell<core::LoginNetPrefsReadyEvent>();
  }
  // The hero window opened and closed again.
  void UseHeroWindow() {
    PublishShell<core::CharWindowChangeStateEvent>(true);
    PublishShell<core::CharWindowChangeStateEvent>(false);
    world.RunFor(0.5);
  }
  void Press(const char* button) {
    window->transform().Find(std::string("content/Frame/") + button)->gameObject().GetComponent<engine::Button>()->Press();
    // Waits out the press itself plus half a second for the window to react.
    world.RunFor(testing_support::kButtonPress + 0.5);
  }
  // Whole seconds from the game's own clock, so comparisons against stored dates need a little
  // slack.
  static std::int64_t Now() { return core::TimeManager::UtcNow().ToUnixSeconds(); }
  ui::RateUsWindow* window = nullptr;
};

constexpr std::int64_t kThreeDays = 3 * 24 * 3600;

TEST(RateUs, ClosingTheHeroWindowAsksOnlyAfterAMilestoneAndLaterWaitsThreeDays) {
  {
    // The inner block ends this world before the next RateUs builds another one.
    RateUs f(engine::Json::object());
    f.UseHeroWindow();
    EXPECT_FALSE(f.window->isShown()) << "no milestone";
    // A close that does not ask must not write this key either.
    EXPECT_FALSE(NetworkPrefs::HasKey("IsOpenCharacterPanel"));
  }
  RateUs f(engine::Json{{"IsFirstMapComplete", 1}});
  f.UseHeroWindow();
  ASSERT_TRUE(f.window->isShown());
  f.Press("rateLaterButton");
  EXPECT_FALSE(f.window->isShown());
  const std::int64_t next = NetworkPrefs::GetLong("NextRateDate");
  // The clock may have moved on since the press, so the gap can be a second short of three days
  // but not longer.
  EXPECT_GE(next - RateUs::Now(), kThreeDays - 1);
  EXPECT_LE(next - RateUs::Now(), kThreeDays);
  f.UseHeroWindow();
  EXPECT_FALSE(f.window->isShown()) << "within the three days";
}

TEST(RateUs, TheOlderScheduleGoesStraightToTheStorePromptAndMovesItsDateOn) {
  const char* kFormat = "M/d/yyyy h:mm:ss tt";
  // The date lies in the past, so the older schedule is due at once.
  RateUs f(engine::Json{{"IsOpenCharacterPanel", 1}, {"NextRateTime", "1/2/2020 3:04:05 PM"}});
  // Taken as a baseline, because the checks below compare the growth in requests and not an
  // absolute count.
  const int requests = services::ReviewClient::Get().requests();
  f.UseHeroWindow();
  EXPECT_FALSE(f.window->isShown());
  EXPECT_EQ(services::ReviewClient::Get().requests(), requests + 1);
  // Parsing with the older format also checks that the new date was written back in it.
  const engine::DateTime next = engine::DateTime::ParseExact(NetworkPrefs::GetString("NextRateTime"), kFormat);
  EXPECT_NEAR(static_cast<double>(next.ToUnixSeconds() - RateUs::Now()), static_cast<double>(kThreeDays), 2.0);
  f.UseHeroWindow();
  EXPECT_EQ(services::ReviewClient::Get().requests(), requests + 1) << "not before the new date";
}

TEST(RateUs, AnUnreadableOlderDateReadsAsAbsentAndRatingNowEndsTheAsking) {
  // Starts listening before the world is built, so lines logged during setup are caught too.
  testing_support::LogLines log;
  RateUs f(engine::Json{{"IsOpenCharacterPanel", 1}, {"NextRateTime", "someday"}});
  services::ReviewClient::Get().set_requestError("no store");
  f.UseHeroWindow();
  EXPECT_TRUE(log.Has("Unreadable \"NextRateTime\""));
  // With its date unreadable the older schedule does not apply, so the window opens instead of the
  // store prompt.
  ASSERT_TRUE(f.window->isShown());
  f.Press("rateNowButton");
  EXPECT_EQ(NetworkPrefs::GetInt("IsRated"), 1) << "even though the store prompt failed";
  f.UseHeroWindow();
  EXPECT_FALSE(f.window->isShown());
}

}  // namespace
