#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "server/ServerDatabase.h"
#include "services/PlatformSignIn.h"
#include "services/PurchaseStore.h"
#include "src/backend/account/LinkPlatformController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/bots/BotsController.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesPanel.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/screen/HeroSlot.h"
#include "src/heroes/talents/TalantsPanelController.h"
#include "src/offers/HeroUnlockOfferController.h"
#include "src/offers/PopUpOffersController.h"
#include "src/player/hero/HeroSkin.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/run/GameManager.h"
#include "src/scenes/LocalServers.h"
#include "src/shop/HeroExpForAds.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/RunButtons.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

namespace {
using namespace testing_support::run_buttons;

using backend::NetworkPrefs;

constexpr double kMenuLimitSeconds = 10.0;
// A button's click reaches its panel once its press has played.
constexpr double kPress = 0.3;
constexpr const char* kPlatformAccount = "gp-heroes-road";
constexpr const char* kFirstTalent = "TalentHealth";
constexpr int kPointsEarned = 3;
constexpr double kLevelLimitSeconds = 300.0;
constexpr double kPanelLimitSeconds = 30.0;
// Launches before this one: the hero unlock offer comes from the third on.
constexpr int kLaunchesBefore = 3;

// A returning player's device and, for the reinstall, a second device in one world: both play
// on the servers the first device's relaunch started.
class HeroesRoad : public ::testing::Test {
 protected:
  // The first device as a returning player whose platform account is linked by the loading
  // scene's quiet sign-in; history runs in its first start's tutorial, as its past.
  void IntoTheMenu(const std::function<void()>& history = {}) {
    const auto signIn = [] { services::PlatformSignIn::Get().set_accountId(kPlatformAccount); };
    ASSERT_TRUE(game.MakeReturning(firstServers, signIn, history));
    game.Launch(servers, signIn);
    ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
    ASSERT_TRUE(game.RunUntilTheMenuOpens(kMenuLimitSeconds));
    ASSERT_TRUE(hands.CloseProgressPackPopUp(kMenuLimitSeconds)) << "the progress pack pops up";
  }

  // Presses the button once it shows and lets its press play out to its click.
  bool ClickWhenShown(testing_support::PlayerHands& on, const std::string& path) {
    if (!world.RunUntil([&] { return on.Click(path); }, kMenuLimitSeconds)) return false;
    world.RunFor(kPress);
    return true;
  }

  scenes::LocalServers firstServers;
  scenes::LocalServers servers;
  testing_support::TestWorld world{2};
  testing_support::LaunchedClient game{world, 0};
  testing_support::LaunchedClient reinstalled{world, 1};
  testing_support::PlayerHands hands{world, 0};
  testing_support::PlayerHands newHands{world, 1};
};

// Talents learned with the points of past guild levels on the first device come back on a new
// device whose platform sign-in finds the account the first device linked.
TEST_F(HeroesRoad, TalentsLearnedWithPointsComeBackOnANewDeviceSignedInToTheLinkedAccount) {
  ASSERT_NO_FATAL_FAILURE(IntoTheMenu([] {
    NetworkPrefs::SetInt("GuildLevel", kPointsEarned + 1);
    NetworkPrefs::SetInt(heroes::TalantController::kPointsKey, kPointsEarned);
  }));
  const std::string account = world.In(0, [] {
    EXPECT_EQ(engine::DeviceSettings::GetString(backend::LinkPlatformController::googlePlayIDKey), kPlatformAccount)
        << "the loading scene linked the platform account";
    return NetworkPrefs::accountID();
  });

  ASSERT_TRUE(ClickWhenShown(hands, "BottomMenu/Bar/talents"));
  world.RunFor(1.0);  // the screens line slides to the talents
  ASSERT_TRUE(ClickWhenShown(hands, "TalentsWindow/frame/talents/TalantItem")) << "the first talent's cell is drawn";
  ASSERT_TRUE(ClickWhenShown(hands, "TalentsWindow/frame/talents/TalantItem"));
  world.In(0, [] {
    EXPECT_EQ(heroes::TalantController::GetTalantValue(kFirstTalent), 2);
    EXPECT_EQ(NetworkPrefs::GetInt(heroes::TalantController::kPointsKey), kPointsEarned - 2);
    const auto* window = engine::FindObjectOfType<heroes::TalantsPanelController>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform().Find("frame/currPoints")->gameObject().GetComponent<engine::Text>()->text(),
              std::to_string(kPointsEarned - 2));
  });
  const auto hero = [] {
    const player::HeroData* current = heroes::HeroesController::Get()->GetCurrentHeroData();
    return current->heroName() + " " + std::to_string(current->powerLevel) + " " + current->currentSkin;
  };
  const std::string firstHero = world.In(0, hero);
  ASSERT_TRUE(game.RunUntilSaved());

  {
    server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
    EXPECT_EQ(stored.GetProp(account, std::string(heroes::TalantController::TALANTS_PREFIX) + kFirstTalent), engine::Json(2));
    EXPECT_EQ(stored.GetProp(account, heroes::TalantController::kPointsKey), engine::Json(kPointsEarned - 2));
    EXPECT_EQ(stored.FindAccount(server::ServerDatabase::Identity::Platform, kPlatformAccount), account);
  }

  // The reinstall: a fresh device folder and device id, the same platform account.
  reinstalled.Launch(servers, [] { services::PlatformSignIn::Get().set_accountId(kPlatformAccount); });
  ASSERT_TRUE(reinstalled.RunUntilScene("MainMenu", 60.0)) << "stuck in " << reinstalled.ActiveScene();
  ASSERT_TRUE(reinstalled.RunUntilTheMenuOpens(kMenuLimitSeconds));
  world.In(1, [&] {
    EXPECT_EQ(NetworkPrefs::accountID(), account) << "the new device plays the linked account";
    EXPECT_EQ(heroes::TalantController::GetTalantValue(kFirstTalent), 2);
    EXPECT_EQ(heroes::TalantController::Get()->FreePoints(), kPointsEarned - 2);
    EXPECT_EQ(hero(), firstHero);
  });
  newHands.CloseProgressPackPopUp(kMenuLimitSeconds);
  ASSERT_TRUE(ClickWhenShown(newHands, "BottomMenu/Bar/talents"));
  world.RunFor(1.0);
  world.In(1, [] {
    const auto* window = engine::FindObjectOfType<heroes::TalantsPanelController>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform().Find("frame/currPoints")->gameObject().GetComponent<engine::Text>()->text(),
              std::to_string(kPointsEarned - 2));
  });
}

// The hero powered up and the skin chosen on the heroes screen, opened from the bottom bar, go into
// the next run: its hero wears that skin's model.
TEST_F(HeroesRoad, TheHeroPoweredUpForAnAdAndTheSkinChosenOnTheHeroesScreenGoIntoTheRun) {
  ASSERT_NO_FATAL_FAILURE(IntoTheMenu());
  ASSERT_TRUE(ClickWhenShown(hands, "BottomMenu/Bar/heroes"));
  ASSERT_TRUE(world.In(0, [] { return engine::FindObjectOfType<heroes::HeroesPanel>()->isShown(); }));
  const auto shownSkin = [] {
    const heroes::HeroesPanel* panel = engine::FindObjectOfType<heroes::HeroesPanel>();
    return panel->selectedHero()->openSkins.at(static_cast<std::size_t>(panel->skinNumber()));
  };
  // The last open skin of the hero shown.
  while (hands.Click("HeroesPanel/content/hero/nextSkinButton")) world.RunFor(kPress);
  const std::string model = world.In(0, shownSkin);
  world.In(0, [] {
    const heroes::HeroesPanel* panel = engine::FindObjectOfType<heroes::HeroesPanel>();
    const std::string level =
        panel->transform().Find("content/hero/power/levelBadge/heroPowerLevelText")->gameObject().GetComponent<engine::Text>()->text();
    EXPECT_EQ(level, std::to_string(panel->selectedHero()->powerLevel + 1));
  });
  // Powered up for an advertisement: one view of the cycle is spent, the hero's power rises and
  // its bar shows it.
  const auto progress = [] {
    const player::HeroData* shown = engine::FindObjectOfType<heroes::HeroesPanel>()->selectedHero();
    return std::pair{shown->powerLevel, shown->power};
  };
  const std::pair before = world.In(0, progress);
  ASSERT_TRUE(ClickWhenShown(hands, "HeroesPanel/content/hero/buttons/adsButton"));
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, progress) > before; }, kMenuLimitSeconds)) << "no power for the view";
  world.RunFor(2.0);  // the bar fills
  world.In(0, [&] {
    EXPECT_EQ(NetworkPrefs::GetInt(shop::HeroExpForAds::HERO_EXP_ADS_COUNT), shop::HeroExpForAdsConfig{}.adsCount - 1);
    const heroes::HeroesPanel* panel = engine::FindObjectOfType<heroes::HeroesPanel>();
    const player::HeroData& shown = *panel->selectedHero();
    const std::string bar =
        panel->transform().Find("content/hero/power/bar/heroPowerProgressText")->gameObject().GetComponent<engine::Text>()->text();
    EXPECT_EQ(bar.substr(0, bar.find('/')), std::to_string(shown.power)) << bar;
  });
  // A level gained shows its power-up page over the screen, closed by its button.
  if (world.In(0, progress).first > before.first) {
    ASSERT_TRUE(ClickWhenShown(hands, "HeroPowerUpPanel/content/proceedButton")) << "the power-up page";
  }
  ASSERT_TRUE(ClickWhenShown(hands, "HeroesPanel/content/hero/buttons/chooseButton"));
  ASSERT_TRUE(ClickWhenShown(hands, "HeroesPanel/content/closeButton"));
  EXPECT_FALSE(world.In(0, [] { return engine::FindObjectOfType<heroes::HeroesPanel>()->isShown(); }));
  const std::string heroName = world.In(0, [&] {
    const player::HeroData* current = heroes::HeroesController::Get()->GetCurrentHeroData();
    EXPECT_EQ(current->currentSkin, model);
    return current->heroName();
  });
  const std::string account = world.In(0, [] { return NetworkPrefs::accountID(); });
  ASSERT_TRUE(game.RunUntilSaved());
  {
    server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
    EXPECT_EQ(stored.GetProp(account, "CurrentHeroName"), engine::Json(heroName));
  }

  ASSERT_TRUE(ClickWhenShown(hands, kPlayButton));
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return run::GameManager::Get().GetCurrentPlayer() != nullptr; }); },
                             kMenuLimitSeconds));
  world.In(0, [&] {
    const auto* skin = run::GameManager::Get().GetCurrentPlayer()->GetComponent<player::HeroSkin>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->GetCurrentModel(), model) << "the run's hero wears the chosen skin";
  });
}

// Back in the menu after a finished run of a player who has launched the game a few times, the
// hero unlock offer pops up; its buy button pays through the store's purchase stand-in, the
// unlock show plays, and the heroes screen's list holds the hero as owned, as the server does.
TEST_F(HeroesRoad, AHeroBoughtFromTheUnlockOfferAfterARunIsOwnedOnTheHeroesScreen) {
  ASSERT_NO_FATAL_FAILURE(IntoTheMenu([] {
    NetworkPrefs::SetInt("GameLaunchCount", kLaunchesBefore);
    // The account's draw of the offers' test: the variant whose hero offer follows the first run.
    NetworkPrefs::SetInt(offers::PopUpOffersController::kTestKey, 0);
  }));
  world.In(0, [] { bots::BotsController::SetBotsEnable(false); });
  ASSERT_TRUE(ClickWhenShown(hands, kPlayButton));
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  testing_support::RunPilot pilot{world, 0, hands};
  world.RunFor(2.0);  // the hero stands in the level
  ASSERT_TRUE(pilot.WalkInUnarmedUntilFallen(kLevelLimitSeconds)) << "the hero never fell";
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return run::GameManager::Get().IsEndGame(); }); }, kPanelLimitSeconds));
  for (const char* button : {kStatisticsButton, kGuildOkButton, kProceedButton}) {
    ASSERT_TRUE(world.RunUntil([&] { return hands.Click(button); }, kPanelLimitSeconds)) << button;
  }
  ASSERT_TRUE(hands.ExitTheEndPanel(kPanelLimitSeconds));
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();

  const auto offered = [] {
    const offers::HeroUnlockOfferController* offer = offers::HeroUnlockOfferController::Get();
    return offer && offer->currentOffer() ? offer->currentOffer()->hero : nullptr;
  };
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, offered) != nullptr; }, kPanelLimitSeconds)) << "no hero offered";
  const player::HeroConfig* hero = world.In(0, offered);
  EXPECT_EQ(world.In(0, [&] { return heroes::HeroesController::Get()->GetHeroDataByConfig(*hero); }), nullptr);
  ASSERT_TRUE(ClickWhenShown(hands, "HeroUnlockOfferPanel/Window/Frame/buyButton")) << "the offer pops up";
  ASSERT_TRUE(ClickWhenShown(hands, "HeroUnlockPanel/content/closeButton")) << "the hero's unlock show";
  world.In(0, [&] {
    const std::vector<std::string>& paid = services::PurchaseStore::Get().purchases();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_NE(paid.front().find(hero->heroName), std::string::npos) << paid.front();
    EXPECT_NE(heroes::HeroesController::Get()->GetHeroDataByConfig(*hero), nullptr) << hero->heroName << " is owned";
  });

  // The heroes screen's list, refreshed by the purchase, holds the hero among the owned.
  world.In(0, [&] {
    const heroes::HeroesPanel* panel = engine::FindObjectOfType<heroes::HeroesPanel>();
    const engine::Transform* owned = panel->transform().Find("content/list/heroesScrollScreen/heroesSlotsContent");
    const bool listed = std::any_of(panel->slots().begin(), panel->slots().end(), [&](const auto& slot) {
      return slot && slot->GetHeroData() && slot->GetHeroData()->config == hero && slot->transform().parent() == owned;
    });
    EXPECT_TRUE(listed) << hero->heroName << " stands among the owned heroes";
  });
  const std::string account = world.In(0, [] { return NetworkPrefs::accountID(); });
  ASSERT_TRUE(game.RunUntilSaved());
  server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
  EXPECT_TRUE(stored.GetProp(account, hero->heroName).has_value()) << "the server holds " << hero->heroName;
  EXPECT_TRUE(stored.GetProp(account, offers::HeroUnlockOfferController::kBuyTimeKey).has_value());
}

}  // namespace
