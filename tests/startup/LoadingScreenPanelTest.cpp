/*
 * Publishes readiness events on one simulated client and checks what the loading panel then draws:
 * the bar, the percentage, the name of the awaited link and the game version. The fixture enters
 * the client's context, sets the language and instantiates the panel, so no link is published
 * before the panel exists. Each case lists indexes into a table of publishers; the test body fires
 * them in order and compares the panel's texts with the case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/config/GameConfigEvents.h"
#include "src/backend/config/GameVersion.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/startup/LoadingScreenPanel.h"
#include "src/backend/startup/LoginEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/progression/BattlePassEvents.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::LoadingScreenPanel;

template <class E>
void PublishLink() {
  core::GlobalEventManager::Get().GetEvent<E>().Publish();
}

// The readiness chain's links, in the order the first pass publishes them.
const std::vector<std::function<void()>> kReadinessChain{
    &PublishLink<core::LoginEvent>,
    &PublishLink<backend::OnGameConfigLoadedEvent>,
    &PublishLink<backend::OnGameVersionCheckedEvent>,
    &PublishLink<core::LoginNetPrefsReadyEvent>,
    &PublishLink<backend::OnAppLovinInitializedEvent>,
    &PublishLink<backend::OnABTestsReadyEvent>,
    &PublishLink<progression::OnBattlePassDataReadyEvent>,
    &PublishLink<heroes::OnHeroesControllerReadyEvent>,
};

struct ChainCase {
  const char* name;
  std::vector<std::size_t> links;  // indexes into kReadinessChain, published in this order
  // The links reached out of eight, rounded to a whole percent: one link is 12.5 and shows as 13%,
  // five are 62.5 and show as 63%.
  const char* percent;
  const char* waitingOn;
};

class LoadingScreenPanelTest : public ::testing::TestWithParam<ChainCase> {
 protected:
  LoadingScreenPanelTest() : scope(world.client(0)) {
    engine::Localization::SetCurrentLanguage("English");
    panel = &testing_support::InstantiatePanel<LoadingScreenPanel>("LoadingScreen");
  }
  engine::GameObject& At(const std::string& path) const {
    return panel->transform().Find("SafeArea/" + path)->gameObject();
  }

  // The world must be declared before scope, which is initialised from one of its clients; it is
  // also destroyed after it.
  testing_support::TestWorld world{1};
  engine::ContextScope scope;
  LoadingScreenPanel* panel = nullptr;
};

// The screen shows the links reached as a bar and a percentage, and names the link waited on; a
// link reached counts the ones before it, since later passes skip some.
TEST_P(LoadingScreenPanelTest, ShowsTheChainReached) {
  const ChainCase& c = GetParam();
  for (std::size_t link : c.links) kReadinessChain.at(link)();
  EXPECT_EQ(At("Progress/Percent").GetComponent<engine::Text>()->text(), c.percent);
  // The fill is compared with the panel's own count, so it is the percentage text that pins what
  // that count must be.
  EXPECT_FLOAT_EQ(At("Progress/Bar/Fill").GetComponent<engine::Image>()->fillAmount(),
                  static_cast<float>(panel->reached()) / LoadingScreenPanel::kSteps);
  EXPECT_EQ(At("Progress/Step").GetComponent<engine::Text>()->text(), engine::Localization::Translate(c.waitingOn));
  EXPECT_EQ(At("Version").GetComponent<engine::Text>()->text(), backend::GameVersion::Get());
}

// Links 1 and 3 alone give 50%, since reaching index 3 counts indexes 0 to 3, four of eight. In
// the late-link case index 4 has already brought the count to five, so link 0 again leaves 63%.
INSTANTIATE_TEST_SUITE_P(
    Links, LoadingScreenPanelTest,
    ::testing::Values(ChainCase{"NoneYet", {}, "0%", "tkLoadingSignIn"},
                      ChainCase{"SignedIn", {0}, "13%", "tkLoadingSettings"},
                      ChainCase{"StoreAnsweringTheConfiguration", {1, 3}, "50%", "tkLoadingServices"},
                      ChainCase{"ALateLinkDoesNotGoBack", {0, 1, 2, 3, 4, 0}, "63%", "tkLoadingEvents"},
                      ChainCase{"WholeChain", {0, 1, 2, 3, 4, 5, 6, 7}, "100%", "tkLoadingStart"}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

}  // namespace
