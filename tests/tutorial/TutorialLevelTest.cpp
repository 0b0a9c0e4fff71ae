/*
 * The tests drive a tutorial coach through one simulated client and check which tips and HUD parts
 * are active, and which stage numbers were reported. Input reaches the coach in two ways: a
 * simulated mouse drag and a fire button for the timed practice steps, and events published on the
 * global bus for the later steps. World time advances only when a test or helper steps it, so a
 * timed wait runs slightly past its limit, such as 2.05 s for 2 s. Reports are read back through
 * Stages(), which makes both their order and repeats part of what is checked.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputState.h"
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
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"
#include "tests/tutorial/TutorialStages.h"

namespace {

using backend::TutorialManager;
using engine::GameObject;
using tutorial_tests::Stages;
using Stages_t = std::vector<int>;

// The tutorial level's coach built from its layout, with the run HUD's parts, a movement control and a
// fire button.
class TutorialLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before either panel is built, so both start with the preferences already marked ready.
    engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
    control = &testing_support::InstantiatePanel<heroes::HeroesControl>("Joystick");
    coach = &testing_support::InstantiatePanel<TutorialManager>("TutorialScreen");
    TutorialManager::Parts parts;
    // Four separate plain objects, since the tests look only at whether each one is active.
    for (auto* ref : {&parts.tokens, &parts.experience, &parts.menuButton, &parts.moveButton}) {
      *ref = &GameObject::Create("hud");
    }
    fireButton = &testing_support::InstantiatePanel<hud::FireButton>("FireButton");
    parts.fireButton = &fireButton->gameObject();
    parts.mapCanvas = &GameObject::Create("Map").AddComponent<engine::CanvasGroup>();
    // The parts are complete before Setup receives them, and one step then runs so that each test
    // begins after the coach's first frame.
    coach->Setup(parts);
    world.Step();
  }

  // The coach's parts are held as Ref handles while Tip returns a plain reference, so each kind
  // has its own overload.
  static bool Shown(const engine::Ref<GameObject>& go) { return go->activeSelf(); }
  static bool Shown(const GameObject& go) { return go.activeSelf(); }
  // A tip of the tutorial's layout.
  GameObject& Tip(const std::string& path) const {
    // The path is relative to SafeArea and may be nested, as in "MoveKillMobsTip/KillMobsTip". The
    // result of Find is dereferenced unchecked, so the path has to exist in the layout.
    return coach->transform().Find("SafeArea/" + path)->gameObject();
  }
  // Publishes the player's creation and then waits out the 2 s before practice starts to count,
  // with 0.05 s to spare. Time a test runs after this call is therefore practice time.
  void Spawn() {
    core::PlayerCreateEventArgs args(nullptr, true);
    core::GlobalEventManager::Get().GetEvent<core::PlayerCreateEvent>().Publish(&args);
    world.RunFor(2.05);
  }
  // A held mouse button dragged past the joystick's dead zone, or let go; the hero's controller
  // would read the direction every frame.
  void Move(bool moving) {
    // The press gets a step of its own at (200, 200), so the joystick has a starting point before
    // the pointer moves 100 to the right. Setting both positions within one step would leave no
    // drag to measure.
    engine::InputState& input = engine::InputState::Get();
    if (moving) {
      input.SetMousePosition({200, 200});
      input.PressKey(engine::KeyCode::Mouse0);
      world.Step();
      input.SetMousePosition({300, 200});
    } else {
      input.ReleaseKey(engine::KeyCode::Mouse0);
    }
    world.Step();
    control->GetDirection();
  }

  // The scope is built from the world's client, so the world must be declared first; it is then
  // also destroyed last.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  heroes::HeroesControl* control = nullptr;
  hud::FireButton* fireButton = nullptr;
  TutorialManager* coach = nullptr;
};

// Before any stage the move button is the one control left visible. The map is hidden through its
// canvas group's alpha and flags, not by deactivating its object.
TEST_F(TutorialLevelTest, StartHidesTheLockedHud) {
  EXPECT_FALSE(Shown(coach->parts().tokens));
  EXPECT_FALSE(Shown(coach->parts().fireButton));
  EXPECT_TRUE(Shown(coach->parts().moveButton));
  EXPECT_FALSE(coach->parts().mapCanvas->interactable());
  EXPECT_FALSE(coach->parts().mapCanvas->blocksRaycasts());
  EXPECT_FLOAT_EQ(coach->parts().mapCanvas->alpha(), 0.0f);
}

TEST_F(TutorialLevelTest, PracticeStepsAddUpSeparateStretchesAndNeedBothSkillsAtOnce) {
  // This second of movement comes before the hero exists and must not be credited to the first
  // step later.
  Move(true);
  world.RunFor(1.0);
  EXPECT_TRUE(Stages().empty()) << "practice counts only from 2 s after the hero spawned";
  Move(false);
  Spawn();
  EXPECT_TRUE(Shown(Tip("MoveTip")));
  Move(true);
  // Two seconds of movement hide the tip but do not finish the step. Standing still for a second
  // brings the tip back without losing the time already gathered.
  world.RunFor(2.0);
  EXPECT_FALSE(Shown(Tip("MoveTip")));
  Move(false);
  world.RunFor(1.0);
  EXPECT_TRUE(Shown(Tip("MoveTip")));
  EXPECT_TRUE(Stages().empty());
  Move(true);
  // The earlier 2.0 s and this 1.05 s make about 3.05 s of movement. Neither stretch is enough
  // alone, so stage 1 shows that they were added together.
  world.RunFor(1.05);
  ASSERT_EQ(Stages(), Stages_t{1});
  EXPECT_FALSE(Shown(Tip("MoveTip")));
  EXPECT_TRUE(Shown(coach->parts().fireButton));
  EXPECT_TRUE(Shown(Tip("FireTip")));

  // Firing while moving counts for the firing step.
  fireButton->Press();
  // The hero is still moving from the previous step, and the fire button is pressed but not
  // released, so fire stays held for the rest of the test.
  world.RunFor(3.05);
  ASSERT_EQ(Stages(), (Stages_t{1, 2}));
  EXPECT_FALSE(Shown(Tip("FireTip")));

  // Holding fire while standing does not advance the third step.
  Move(false);
  // Four seconds is longer than the 3.05 s that completes the step below, so the missing stage is
  // due to standing still and not to a short wait.
  world.RunFor(4.0);
  EXPECT_EQ(Stages(), (Stages_t{1, 2}));
  EXPECT_TRUE(Shown(Tip("MoveWhileShootTip")));
  int wallOpened = 0;
  auto& shootingDone = core::GlobalEventManager::Get().GetEvent<backend::OnShootingTutorCompleteEvent>();
  // Subscribed before the third step can finish, so the count covers its one publication and would
  // also catch a repeat during the idle time at the end.
  shootingDone.Subscribe(core::EventHandler<core::Untyped>::Bind(&wallOpened, [&wallOpened] { ++wallOpened; }));
  Move(true);
  world.RunFor(3.05);
  ASSERT_EQ(Stages(), (Stages_t{1, 2, 3}));
  EXPECT_EQ(wallOpened, 1);
  EXPECT_FALSE(Shown(Tip("MoveWhileShootTip")));
  EXPECT_TRUE(Shown(Tip("MoveKillMobsTip")));
  // Switched on by hand so that its disappearance after 2 s is a real change, whatever state it
  // was in before.
  Tip("MoveKillMobsTip/KillMobsTip").SetActive(true);
  world.RunFor(2.05);
  EXPECT_FALSE(Shown(Tip("MoveKillMobsTip/KillMobsTip")));
  EXPECT_TRUE(Shown(Tip("MoveKillMobsTip/AutoAimTip")));
  // After the third step the frame work does nothing more.
  world.RunFor(5.0);
  EXPECT_EQ(Stages(), (Stages_t{1, 2, 3}));
  EXPECT_EQ(wallOpened, 1);
}

TEST_F(TutorialLevelTest, EventStepsUnlockTheHudAndTheMapAndEndAtTheBoss) {
  auto& bus = core::GlobalEventManager::Get();
  // Reaching the mobs makes the map visible and interactable, but it does not block raycasts until
  // the perk step is done.
  bus.GetEvent<settings::OnPlayerReachTutorialMobsEvent>().Publish();
  EXPECT_TRUE(Shown(coach->parts().experience));
  EXPECT_TRUE(Shown(coach->parts().tokens));
  EXPECT_TRUE(coach->parts().mapCanvas->interactable());
  EXPECT_FLOAT_EQ(coach->parts().mapCanvas->alpha(), 1.0f);
  EXPECT_FALSE(coach->parts().mapCanvas->blocksRaycasts());
  // Activated by hand because the practice steps that normally show it are skipped here; the timed
  // hiding then has something to hide.
  Tip("MoveKillMobsTip").SetActive(true);
  world.RunFor(2.05);
  EXPECT_FALSE(Shown(Tip("MoveKillMobsTip")));

  // The move button is hidden while the perk is chosen and comes back when the map is closed.
  core::PlayerLevelUpEventArgs level(2);
  bus.GetEvent<core::PlayerLevelUpEvent>().Publish(&level);
  EXPECT_FALSE(Shown(coach->parts().moveButton));
  EXPECT_TRUE(Shown(Tip("LevelupPerksTip")));
  bus.GetEvent<perks::PerkChooseEvent>().Publish(true);
  EXPECT_TRUE(Shown(Tip("LevelupPerksTip"))) << "a blessing is not the perk step";
  bus.GetEvent<perks::PerkChooseEvent>().Publish(false);
  EXPECT_FALSE(Shown(Tip("LevelupPerksTip")));
  EXPECT_TRUE(Shown(Tip("MinimapTip")));
  EXPECT_TRUE(coach->parts().mapCanvas->blocksRaycasts());

  bus.GetEvent<hud::OnMapOpenEvent>().Publish();
  EXPECT_FALSE(Shown(Tip("MinimapTip")));
  EXPECT_TRUE(Tip("NextMapTipButton").activeSelf());
  EXPECT_TRUE(Shown(Tip("InactiveCloseMapButton")));
  // The tip is switched back on by hand: if the second opening ran the tip change again, it would
  // be hidden. The opening is still reported, which is why 7 appears twice in the final list.
  Tip("MinimapTip").SetActive(true);
  bus.GetEvent<hud::OnMapOpenEvent>().Publish();
  EXPECT_TRUE(Shown(Tip("MinimapTip"))) << "a second opening changes no tip";

  int tipHidden = 0;
  bus.GetEvent<backend::OnNextMapTipClickEvent>().Subscribe(
      core::EventHandler<core::Untyped>::Bind(&tipHidden, [&tipHidden] { ++tipHidden; }));
  // The press is given its full duration before its effects are read.
  Tip("NextMapTipButton").GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(tipHidden, 1);
  EXPECT_FALSE(Tip("NextMapTipButton").activeSelf());
  EXPECT_FALSE(Shown(Tip("InactiveCloseMapButton")));
  EXPECT_TRUE(Shown(Tip("CloseMapTip")));

  bus.GetEvent<hud::OnMapCloseEvent>().Publish();
  EXPECT_FALSE(Shown(Tip("CloseMapTip")));
  EXPECT_TRUE(Shown(Tip("JinnMoveTip")));
  EXPECT_TRUE(Shown(coach->parts().moveButton));
  EXPECT_TRUE(Shown(coach->parts().fireButton));
  // A second close reports nothing: 9 appears once in the final list, unlike the repeated 7.
  bus.GetEvent<hud::OnMapCloseEvent>().Publish();

  bus.GetEvent<ui::OnJihnInteractStartEvent>().Publish();
  EXPECT_FALSE(Shown(Tip("JinnMoveTip")));
  bus.GetEvent<ui::OnJihnInteractEndEvent>().Publish(0);
  EXPECT_TRUE(Shown(Tip("BossMoveTip")));
  bus.GetEvent<mobskills::OnSpawnBossClickEvent>().Publish(nullptr);
  EXPECT_FALSE(Shown(Tip("BossMoveTip")));
  // Summoning the boss does not pass the level; only its death does. Even then IsPassed stays
  // false, so the two flags have to be kept apart.
  EXPECT_FALSE(TutorialManager::IsLevelPassed());
  bus.GetEvent<mobskills::OnKillBossEvent>().Publish(0);
  EXPECT_TRUE(TutorialManager::IsLevelPassed());
  EXPECT_FALSE(TutorialManager::IsPassed());
  // The closing tip waits about 2 s after the boss dies, so it is checked on both sides of the
  // delay.
  EXPECT_FALSE(Shown(Tip("EndGameTip")));
  world.RunFor(2.05);
  EXPECT_TRUE(Shown(Tip("EndGameTip")));
  // One number for each reporting event: 4 for reaching the mobs, 5 level-up, 6 perk, 7 for each
  // map opening, 8 next button, 9 map close, 10 and 11 for the start and end of the interaction,
  // 12 boss summoned, 13 boss killed. The blessing and the second close add nothing.
  EXPECT_EQ(Stages(), (Stages_t{4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13}));
}

// A close before any opening is ignored, and it must not use up the step either: the later open
// and close still report 7 and 9. Stage 8 belongs to the next button and is skipped.
TEST_F(TutorialLevelTest, ClosingTheMapCompletesItsTipOnlyAfterTheTipWasShown) {
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<hud::OnMapCloseEvent>().Publish();
  EXPECT_TRUE(Stages().empty());
  bus.GetEvent<hud::OnMapOpenEvent>().Publish();
  bus.GetEvent<hud::OnMapCloseEvent>().Publish();
  EXPECT_EQ(Stages(), (Stages_t{7, 9})) << "the next button need not be pressed";
  EXPECT_TRUE(Shown(Tip("JinnMoveTip")));
}

TEST_F(TutorialLevelTest, DestroyedCoachHearsNothing) {
  engine::Destroy(coach->gameObject());
  // The step lets the destruction finish before events are published.
  world.Step();
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<hud::OnMapOpenEvent>().Publish();
  bus.GetEvent<mobskills::OnKillBossEvent>().Publish(0);
  bus.GetEvent<perks::PerkChooseEvent>().Publish(false);
  EXPECT_TRUE(Stages().empty());
  EXPECT_FALSE(TutorialManager::IsLevelPassed());
  // The creation event is not published here, so its subscriber count is checked directly to show
  // that the coach withdrew from it too.
  EXPECT_EQ(bus.GetEvent<core::PlayerCreateEvent>().subscriberCount(), 0u);
}

}  // namespace
