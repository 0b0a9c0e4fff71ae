/*
 * Drives two HUD panels through a simulated world and checks what they show and when. The banner
 * tests give ObjectiveDoneAnim a rewards table, a reward ID and a boss number, then move the
 * world's clock to either side of its delay and display time while doorsOpened counts the runs of
 * the completion callback. The tip tests load a store, build ObjectivesTutorial and publish a
 * hero-created event, after which the tip either appears or stays away. Both fixtures load the
 * store before they instantiate the panel and keep client 0's context in scope for the whole test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/HeroicChallengeGameEvent.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/hud/ObjectiveDoneAnim.h"
#include "src/hud/ObjectivesTutorial.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/WorldReward.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/HardModeController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using hud::ObjectiveDoneAnim;
using core::ProgressRewardType;

// Leaves modeType untouched, so a caller building a gameMode reward has to set it afterwards.
core::ProgressReward Reward(int ID, ProgressRewardType type, int gold, int crystals) {
  core::ProgressReward reward;
  reward.ID = ID;
  reward.rewardType = type;
  reward.gold = gold;
  reward.crystals = crystals;
  return reward;
}

// The run's banner over a table of the world's boss rewards; the doors count how often they opened.
struct ObjectiveBanner : ::testing::Test {
  // The body runs after all members are initialised, so the world, the context scope and the table
  // already exist when the panel is built. Adventure mode matters here because in hard mode the
  // same rewards bring no banner.
  ObjectiveBanner() {
    testing_support::LoadStore("a");
    run::GameModeController::set_gameMode(run::GameModeType::adventure);
    banner = &testing_support::InstantiatePanel<ObjectiveDoneAnim>("ObjectiveDoneAnim");
    banner->set_rewardsTable(table);
  }
  // The ID and the boss number go in first because ShowBossReward takes only the callback and
  // works from what the banner already holds. The callback runs inside this call when no banner is
  // due, and otherwise once the banner has gone.
  void Kill(int rewardID, int bossNum) {
    banner->SetRewardID(rewardID);
    banner->SetBossNum(bossNum);
    banner->ShowBossReward([this] { ++doorsOpened; });
  }
  // An active object under an inactive parent counts as not shown, since activeInHierarchy looks
  // at the parents too. A path that isn't found also gives false.
  bool Shows(const std::string& path) const {
    const engine::Transform* at = banner->transform().Find("content/" + path);
    return at && at->gameObject().activeInHierarchy();
  }

  testing_support::TestWorld world;
  // Declared after the world because it takes a client from it; members are built in this order
  // and destroyed in reverse.
  engine::ContextScope scope{world.client(0)};
  // Reward 4 carries both gold and crystals to show which one wins, while 8 has crystals alone.
  // Rewards 9 and 12 have no amounts, so only their type can decide what happens.
  core::RewardsTable table{{core::WorldReward{{Reward(4, ProgressRewardType::resource, 50, 10),
                                               Reward(8, ProgressRewardType::resource, 0, 30),
                                               Reward(9, ProgressRewardType::quests, 0, 0),
                                               Reward(12, ProgressRewardType::newMap, 0, 0)}, {}}}};
  ObjectiveDoneAnim* banner = nullptr;
  int doorsOpened = 0;
};

TEST_F(ObjectiveBanner, AResourceRewardShowsOnlyItsGoldThenTheDoorsOpenOnceTheBannerIsGone) {
  Kill(4, 2);
  EXPECT_EQ(doorsOpened, 0);
  // The runs land on both sides of each edge: 0.1 s before the delay ends and 0.1 s after it, then
  // 0.1 s before the display time ends and 0.1 s after it.
  world.RunFor(ObjectiveDoneAnim::kShowDelay - 0.1);
  EXPECT_FALSE(banner->isShown());
  world.RunFor(0.2);
  ASSERT_TRUE(banner->isShown());
  EXPECT_TRUE(Shows("reward/gold"));
  EXPECT_FALSE(Shows("reward/crystals")) << "gold comes first";
  EXPECT_TRUE(Shows("rewardBg"));
  EXPECT_EQ(banner->rewardName()->text(), "<size=40>50</size>");
  EXPECT_EQ(banner->objectiveName()->text(), "Defeat the second boss of the world");
  world.RunFor(ObjectiveDoneAnim::kShowSeconds - 0.2);
  EXPECT_EQ(doorsOpened, 0);
  world.RunFor(0.2);
  EXPECT_FALSE(banner->isShown());
  EXPECT_EQ(doorsOpened, 1);
  // The boss number falls back to -1 once the banner has finished, so it can't carry over to the
  // next kill.
  EXPECT_EQ(banner->bossNum(), -1);

  // The reward was shown once: the next kill has nothing pending and opens at once.
  banner->ShowBossReward([this] { ++doorsOpened; });
  EXPECT_EQ(doorsOpened, 2);
}

TEST_F(ObjectiveBanner, CrystalsAloneShowTheCrystalsAndABossPastTheThirdHasNoObjectiveName) {
  // Reward 8 has 0 gold, so the crystal amount 30 becomes the text. The banner still appears for
  // boss 4, with an empty objective line.
  Kill(8, 4);
  world.RunFor(ObjectiveDoneAnim::kShowDelay + 0.1);
  EXPECT_TRUE(Shows("reward/crystals"));
  EXPECT_FALSE(Shows("reward/gold"));
  EXPECT_EQ(banner->rewardName()->text(), "<size=40>30</size>");
  EXPECT_EQ(banner->objectiveName()->text(), "");
}

TEST_F(ObjectiveBanner, WhereNoBannerIsDueTheDoorsOpenAtOnce) {
  struct Case {
    const char* what;
    run::GameModeType mode;
    int rewardID;
  };
  // ID 4 does bring a banner in adventure mode, so in the first case the mode alone prevents it.
  // ID 99 is absent from the table, and 12 is present but has the type newMap.
  for (const Case& c : {Case{"hard mode", run::GameModeType::hard, 4}, Case{"no reward with that id", run::GameModeType::adventure, 99},
                        Case{"a new map", run::GameModeType::adventure, 12}}) {
    run::GameModeController::set_gameMode(c.mode);
    doorsOpened = 0;
    Kill(c.rewardID, 1);
    EXPECT_EQ(doorsOpened, 1) << c.what;
    // Running past the delay shows that nothing was left scheduled: no late banner and no second
    // call of the callback.
    world.RunFor(ObjectiveDoneAnim::kShowDelay + 0.1);
    EXPECT_FALSE(banner->isShown()) << c.what;
    EXPECT_EQ(doorsOpened, 1) << c.what;
  }
}

TEST_F(ObjectiveBanner, ALaterTaskReplacesThePendingOne) {
  // Reward 8 is set but not yet shown when Kill overwrites it with 9, so the crystals must stay
  // hidden.
  banner->SetRewardID(8);
  Kill(9, 3);
  world.RunFor(ObjectiveDoneAnim::kShowDelay + 0.1);
  EXPECT_TRUE(Shows("reward/quests"));
  EXPECT_FALSE(Shows("reward/crystals"));
  EXPECT_EQ(banner->rewardName()->text(), "Quests");
  EXPECT_EQ(banner->objectiveName()->text(), "Defeat the third boss of the world");
}

// Each unlocked mode's reward shows the picture and name the mode presents; the event modes and
// the hard mode stand with the game's controllers.
TEST_F(ObjectiveBanner, AGameModeRewardShowsThatModesPictureAndName) {
  engine::GameObject& controllers = engine::GameObject::Create("Controllers");
  controllers.AddComponent<run::HardModeController>();
  controllers.AddComponent<eventmodes::HeroicChallengeGameEvent>();
  controllers.AddComponent<eventmodes::LastStandGameEvent>();
  struct Case {
    run::GameModeType mode;
    const char* icon;  // empty: no picture
    const char* name;
  };
  const Case cases[] = {
      {run::GameModeType::hard, "HardModeIcon", "Hard mode"},
      {run::GameModeType::expedition, "ExpeditionModeIcon", "Expedition"},
      {run::GameModeType::time, "HeroicChallengeModeIcon", "Heroic challenge"},
      {run::GameModeType::survival, "LastStandModeIcon", "Last stand"},
      {run::GameModeType::trials, "TrialsModeIcon", "Trials"},
      {run::GameModeType::adventure, "", ""},
  };
  std::vector<core::ProgressReward> rewards;
  for (const Case& c : cases) {
    // Deriving the ID from the mode lets the second loop find each case's reward again without
    // storing it.
    core::ProgressReward reward = Reward(30 + static_cast<int>(c.mode), ProgressRewardType::gameMode, 0, 0);
    reward.modeType = static_cast<int>(c.mode);
    rewards.push_back(reward);
  }
  const core::RewardsTable modes{{core::WorldReward{rewards, {}}}};
  banner->set_rewardsTable(modes);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The run itself stays in adventure mode for every case; the mode presented comes from the
    // reward's modeType.
    Kill(30 + static_cast<int>(c.mode), 3);
    world.RunFor(ObjectiveDoneAnim::kShowDelay + 0.1);
    ASSERT_TRUE(banner->isShown());
    EXPECT_TRUE(Shows("rewardBg"));
    const engine::Image* image = banner->transform().Find("content/reward/gameModeImage")->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(Shows("reward/gameModeImage"), *c.icon != 0);
    if (*c.icon) EXPECT_EQ(image->sprite(), c.icon);
    EXPECT_EQ(banner->rewardName()->text(), c.name);
    // The clock already stands 0.1 s past the delay, so a full display time ends 0.1 s after the
    // banner goes and the next case starts with it hidden.
    world.RunFor(ObjectiveDoneAnim::kShowSeconds);
    EXPECT_FALSE(banner->isShown());
  }
}

}  // namespace

namespace {

struct ObjectivesTip : ::testing::Test {
  // The store is loaded before the panel exists, so whatever the panel reads from it is already in
  // place.
  hud::ObjectivesTutorial& Open(engine::Json store) {
    testing_support::LoadStore("a", std::move(store));
    return testing_support::InstantiatePanel<hud::ObjectivesTutorial>("ObjectivesTutorial");
  }
  // The args live on the stack, so they are valid only while Publish runs.
  static void HeroCreated() {
    core::PlayerCreateEventArgs args(nullptr, true);
    core::GlobalEventManager::Get().GetEvent<core::PlayerCreateEvent>().Publish(&args);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

TEST_F(ObjectivesTip, ANewAccountSeesItTwoSecondsAfterItsHeroAndOnceClosedNeverAgain) {
  hud::ObjectivesTutorial& tip = Open(engine::Json::object());
  HeroCreated();
  world.RunFor(hud::ObjectivesTutorial::kShowDelay - 0.1);
  EXPECT_FALSE(tip.isShown());
  world.RunFor(0.2);
  ASSERT_TRUE(tip.isShown());
  tip.CloseTip();
  EXPECT_FALSE(tip.isShown());
  EXPECT_EQ(backend::NetworkPrefs::GetInt(hud::ObjectivesTutorial::kSeenKey), 1);
  // A second hero event in the same session checks that the stored key, and not just the closed
  // panel, keeps the tip away.
  HeroCreated();
  world.RunFor(hud::ObjectivesTutorial::kShowDelay + 0.1);
  EXPECT_FALSE(tip.isShown());
}

TEST_F(ObjectivesTip, AnAccountWithItsStartDefaultsOrThatClosedItIsNotShownIt) {
  // Each pass stores one key alone with the value 1, which shows that any of the three is enough
  // by itself.
  for (const char* key : {"AccountLevel", "AccountProgressValue", hud::ObjectivesTutorial::kSeenKey}) {
    hud::ObjectivesTutorial& tip = Open({{key, 1}});
    HeroCreated();
    world.RunFor(hud::ObjectivesTutorial::kShowDelay + 0.1);
    EXPECT_FALSE(tip.isShown()) << key;
    // The old panel goes before the next pass builds its own, and the short run gives the world
    // time to carry out the destruction.
    engine::Destroy(tip.gameObject());
    world.RunFor(0.1);
  }
}

}  // namespace
