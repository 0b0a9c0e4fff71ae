#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/backend/tutorial/TutorialEvents.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesControl.h"
#include "src/hud/FireButton.h"
#include "src/hud/MapEvents.h"
#include "src/mobskills/BossEvents.h"
#include "src/perks/PerkChooseEvent.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/run/GameManagerEvents.h"
#include "src/settings/OnPlayerReachTutorialMobsEvent.h"
#include "src/ui/JihnInteractEvents.h"
#include "tests/support/TestWorld.h"
#include "tests/tutorial/TutorialStages.h"

namespace {

using backend::TutorialManager;
using engine::GameObject;
using tutorial_tests::Stages;
using Stages_t = std::vector<int>;

// The tutorial level's coach with every piece of its interface, a movement control and a fire button.
class TutorialLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
    control = &GameObject::Create("HeroesControl").AddComponent<heroes::HeroesControl>();
    GameObject& coachObject = GameObject::Create("Tutorial");
    coach = &coachObject.AddComponent<TutorialManager>();
    TutorialManager::Parts parts;
    for (auto* ref : {&parts.tokens, &parts.experience, &parts.menuButton, &parts.moveButton, &parts.moveTip,
                      &parts.fireTip, &parts.moveWhileShootTip, &parts.moveKillMobsTip, &parts.killMobsTip,
                      &parts.arrow, &parts.autoAimTip, &parts.levelupPerksTip, &parts.minimapTip,
                      &parts.inactiveCloseMapButton, &parts.closeMapTip, &parts.jinnMoveTip, &parts.bossMoveTip,
                      &parts.endGameTip}) {
      *ref = &GameObject::Create("ui");
      (*ref)->SetActive(false);
    }
    parts.moveButton->SetActive(true);
    parts.tokens->SetActive(true);
    GameObject& fire = GameObject::Create<engine::RectTransform>("FireButton");
    fireButton = &fire.AddComponent<hud::FireButton>();
    parts.fireButton = &fire;
    parts.mapCanvas = &GameObject::Create("Map").AddComponent<engine::CanvasGroup>();
    GameObject& next = GameObject::Create<engine::RectTransform>("NextMapTip");
    parts.nextMapTipButton = &next.AddComponent<engine::Button>();
    next.SetActive(false);
    coach->Setup(parts);
    world.Step();
  }

  static bool Shown(const engine::Ref<GameObject>& go) { return go->activeSelf(); }
  void Spawn() {
    core::PlayerCreateEventArgs args(nullptr, true);
    core::GlobalEventManager::Get().GetEvent<core::PlayerCreateEvent>().Publish(&args);
    world.RunFor(2.05);
  }
  void Move(bool moving) { control->SetDirection(moving ? engine::Vector2{1.0f, 0.0f} : engine::Vector2{0.0f, 0.0f}); }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  heroes::HeroesControl* control = nullptr;
  hud::FireButton* fireButton = nullptr;
  TutorialManager* coach = nullptr;
};

TEST_F(TutorialLevelTest, StartHidesTheLockedHud) {
  EXPECT_FALSE(Shown(coach->parts().tokens));
  EXPECT_FALSE(Shown(coach->parts().fireButton));
  EXPECT_TRUE(Shown(coach->parts().moveButton));
  EXPECT_FALSE(coach->parts().mapCanvas->interactable());
  EXPECT_FALSE(coach->parts().mapCanvas->blocksRaycasts());
  EXPECT_FLOAT_EQ(coach->parts().mapCanvas->alpha(), 0.0f);
}

TEST_F(TutorialLevelTest, PracticeStepsAddUpSeparateStretchesAndNeedBothSkillsAtOnce) {
  Move(true);
  world.RunFor(1.0);
  EXPECT_TRUE(Stages().empty()) << "practice counts only from 2 s after the hero spawned";
  Move(false);
  Spawn();
  EXPECT_TRUE(Shown(coach->parts().moveTip));
  Move(true);
  world.RunFor(2.0);
  EXPECT_FALSE(Shown(coach->parts().moveTip));
  Move(false);
  world.RunFor(1.0);
  EXPECT_TRUE(Shown(coach->parts().moveTip));
  EXPECT_TRUE(Stages().empty());
  Move(true);
  world.RunFor(1.05);
  ASSERT_EQ(Stages(), Stages_t{1});
  EXPECT_FALSE(Shown(coach->parts().moveTip));
  EXPECT_TRUE(Shown(coach->parts().fireButton));
  EXPECT_TRUE(Shown(coach->parts().fireTip));

  // Firing while moving counts for the firing step.
  fireButton->Press();
  world.RunFor(3.05);
  ASSERT_EQ(Stages(), (Stages_t{1, 2}));
  EXPECT_FALSE(Shown(coach->parts().fireTip));

  // Holding fire while standing does not advance the third step.
  Move(false);
  world.RunFor(4.0);
  EXPECT_EQ(Stages(), (Stages_t{1, 2}));
  EXPECT_TRUE(Shown(coach->parts().moveWhileShootTip));
  int wallOpened = 0;
  auto& shootingDone = core::GlobalEventManager::Get().GetEvent<backend::OnShootingTutorCompleteEvent>();
  shootingDone.Subscribe(core::EventHandler<core::Untyped>::Bind(&wallOpened, [&wallOpened] { ++wallOpened; }));
  Move(true);
  world.RunFor(3.05);
  ASSERT_EQ(Stages(), (Stages_t{1, 2, 3}));
  EXPECT_EQ(wallOpened, 1);
  EXPECT_FALSE(Shown(coach->parts().moveWhileShootTip));
  EXPECT_TRUE(Shown(coach->parts().moveKillMobsTip));
  coach->parts().killMobsTip->SetActive(true);
  world.RunFor(2.05);
  EXPECT_FALSE(Shown(coach->parts().killMobsTip));
  EXPECT_TRUE(Shown(coach->parts().autoAimTip));
  // After the third step the frame work does nothing more.
  world.RunFor(5.0);
  EXPECT_EQ(Stages(), (Stages_t{1, 2, 3}));
  EXPECT_EQ(wallOpened, 1);
}

TEST_F(TutorialLevelTest, EventStepsUnlockTheHudAndTheMapAndEndAtTheBoss) {
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<settings::OnPlayerReachTutorialMobsEvent>().Publish();
  EXPECT_TRUE(Shown(coach->parts().experience));
  EXPECT_TRUE(Shown(coach->parts().tokens));
  EXPECT_TRUE(coach->parts().mapCanvas->interactable());
  EXPECT_FLOAT_EQ(coach->parts().mapCanvas->alpha(), 1.0f);
  EXPECT_FALSE(coach->parts().mapCanvas->blocksRaycasts());
  coach->parts().moveKillMobsTip->SetActive(true);
  world.RunFor(2.05);
  EXPECT_FALSE(Shown(coach->parts().moveKillMobsTip));

  core::PlayerLevelUpEventArgs level(2);
  bus.GetEvent<core::PlayerLevelUpEvent>().Publish(&level);
  EXPECT_FALSE(Shown(coach->parts().moveButton));
  EXPECT_TRUE(Shown(coach->parts().levelupPerksTip));
  bus.GetEvent<perks::PerkChooseEvent>().Publish(true);
  EXPECT_TRUE(Shown(coach->parts().levelupPerksTip)) << "a blessing is not the perk step";
  bus.GetEvent<perks::PerkChooseEvent>().Publish(false);
  EXPECT_FALSE(Shown(coach->parts().levelupPerksTip));
  EXPECT_TRUE(Shown(coach->parts().minimapTip));
  EXPECT_TRUE(coach->parts().mapCanvas->blocksRaycasts());

  bus.GetEvent<hud::OnMapOpenEvent>().Publish();
  EXPECT_FALSE(Shown(coach->parts().minimapTip));
  EXPECT_TRUE(coach->parts().nextMapTipButton->gameObject().activeSelf());
  EXPECT_TRUE(Shown(coach->parts().inactiveCloseMapButton));
  coach->parts().minimapTip->SetActive(true);
  bus.GetEvent<hud::OnMapOpenEvent>().Publish();
  EXPECT_TRUE(Shown(coach->parts().minimapTip)) << "a second opening changes no tip";

  int tipHidden = 0;
  bus.GetEvent<backend::OnNextMapTipClickEvent>().Subscribe(
      core::EventHandler<core::Untyped>::Bind(&tipHidden, [&tipHidden] { ++tipHidden; }));
  coach->parts().nextMapTipButton->Press();
  EXPECT_EQ(tipHidden, 1);
  EXPECT_FALSE(coach->parts().nextMapTipButton->gameObject().activeSelf());
  EXPECT_FALSE(Shown(coach->parts().inactiveCloseMapButton));
  EXPECT_TRUE(Shown(coach->parts().closeMapTip));

  bus.GetEvent<hud::OnMapCloseEvent>().Publish();
  EXPECT_FALSE(Shown(coach->parts().closeMapTip));
  EXPECT_TRUE(Shown(coach->parts().jinnMoveTip));
  EXPECT_TRUE(Shown(coach->parts().moveButton));
  EXPECT_TRUE(Shown(coach->parts().fireButton));
  bus.GetEvent<hud::OnMapCloseEvent>().Publish();

  bus.GetEvent<ui::OnJihnInteractStartEvent>().Publish();
  EXPECT_FALSE(Shown(coach->parts().jinnMoveTip));
  bus.GetEvent<ui::OnJihnInteractEndEvent>().Publish(std::any(0));
  EXPECT_TRUE(Shown(coach->parts().bossMoveTip));
  bus.GetEvent<mobskills::OnSpawnBossClickEvent>().Publish(nullptr);
  EXPECT_FALSE(Shown(coach->parts().bossMoveTip));
  EXPECT_FALSE(TutorialManager::IsLevelPassed());
  bus.GetEvent<mobskills::OnKillBossEvent>().Publish(0);
  EXPECT_TRUE(TutorialManager::IsLevelPassed());
  EXPECT_FALSE(TutorialManager::IsPassed());
  EXPECT_FALSE(Shown(coach->parts().endGameTip));
  world.RunFor(2.05);
  EXPECT_TRUE(Shown(coach->parts().endGameTip));
  EXPECT_EQ(Stages(), (Stages_t{4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(TutorialLevelTest, ClosingTheMapCompletesItsTipOnlyAfterTheTipWasShown) {
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<hud::OnMapCloseEvent>().Publish();
  EXPECT_TRUE(Stages().empty());
  bus.GetEvent<hud::OnMapOpenEvent>().Publish();
  bus.GetEvent<hud::OnMapCloseEvent>().Publish();
  EXPECT_EQ(Stages(), (Stages_t{7, 9})) << "the next button need not be pressed";
  EXPECT_TRUE(Shown(coach->parts().jinnMoveTip));
}

TEST_F(TutorialLevelTest, DestroyedCoachHearsNothing) {
  engine::Destroy(coach->gameObject());
  world.Step();
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<hud::OnMapOpenEvent>().Publish();
  bus.GetEvent<mobskills::OnKillBossEvent>().Publish(0);
  bus.GetEvent<perks::PerkChooseEvent>().Publish(false);
  EXPECT_TRUE(Stages().empty());
  EXPECT_FALSE(TutorialManager::IsLevelPassed());
  EXPECT_EQ(bus.GetEvent<core::PlayerCreateEvent>().subscriberCount(), 0u);
}

}  // namespace
