/*
 * Runs the objective arrow in an offline one-client world and checks where it points, how far it
 * reaches and when it shows. MakeArrow stores the objectives setting, builds the hero with the
 * arrow below it and hands over the find-jinn task. The tests then move the jinn or a partner, or
 * publish boss events, and let the world run before reading the arrow. Game mode and world number
 * are shared state, so a test that needs other values sets them before it makes the arrow.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/mobskills/BossEvents.h"
#include "src/progression/WorldsData.h"
#include "src/progression/quests/QuestsSetting.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/settings/tutorial/TutorialArrow.h"
#include "src/ui/SettingsWindow.h"
#include "tests/support/TestWorld.h"

namespace tutorial_arrow_tests {
namespace {

using engine::GameObject;
using progression::QuestsSetting;
using settings::TutorialArrow;

// The same id goes on the jinn and into the task's value, and that match leads the arrow to its
// target.
constexpr int kJinn = 7;

// An offline hero of the newest world with the arrow's parts, and a jinn to find.
class ObjectiveArrow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set by hand, as no backend loads the prefs in this world.
    engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
    run::GameModeController::set_gameMode(run::GameModeType::adventure);
    jinn = &GameObject::Create("Jinn").AddComponent<dungeon::Angel>();
    jinn->SetID(kJinn);
    findJinn.task.taskType = core::Task::TaskType::findJinn;
    findJinn.task.value = kJinn;
  }
  // Builds Hero > ArrowHolder > TutorialArrow > Arrow. The setting is stored before the component
  // exists, so it is in force from the first frame. Each call replaces the fixture's hero, so a
  // test that calls it again must destroy the old hero first.
  TutorialArrow& MakeArrow(QuestsSetting setting) {
    ui::SettingsWindow::SetQuestsSetting(static_cast<int>(setting));
    hero = &GameObject::Create("Hero");
    GameObject& holder = GameObject::Create("ArrowHolder", &hero->transform());
    GameObject& pointer = GameObject::Create("TutorialArrow", &holder.transform());
    GameObject& arrow = GameObject::Create("Arrow", &pointer.transform());
    arrow.transform().set_localPosition(engine::Vector3(0, 0, 4.5f));
    TutorialArrow& made = pointer.AddComponent<TutorialArrow>();
    made.Setup({.parent = &holder.transform(), .arrow = &arrow.transform(), .experience = nullptr, .hero = hero});
    world.Step();
    // The task goes in by address, so it is a fixture member; a local of this method would be gone
    // once the arrow is returned.
    made.SetTask(0, &findJinn);
    return made;
  }
  void JinnAt(engine::Vector3 at) { jinn->transform().set_position(at); }

  testing_support::TestWorld world{1, 1.0f / 64.0f};
  // Declared after the world because it is built from the world's client; it is also destroyed
  // before it.
  engine::ContextScope scope{world.client(0)};
  dungeon::Angel* jinn = nullptr;
  GameObject* hero = nullptr;
  core::ProgressReward findJinn;
};

// Within 15 the arrow reaches out and stops 2 short; beyond it sways between 4.5 and 5.5.
TEST_F(ObjectiveArrow, TheArrowStopsTwoShortGlidesAtExactlyFifteenAndSwaysBeyond) {
  TutorialArrow& arrow = MakeArrow(QuestsSetting::showAll);
  struct Case {
    float distance;
    bool sways;
  };
  // One arrow goes through all the cases, so each starts from the last one's state, and the final
  // 6 checks that swaying ends again. The resting offsets are 10 - 2 = 8, 15 - 2 = 13 and 6 - 2 =
  // 4.
  for (const Case& c : {Case{10.0f, false}, Case{15.0f, false}, Case{15.5f, true}, Case{40.0f, true}, Case{6.0f, false}}) {
    JinnAt(engine::Vector3(0, 0, c.distance));
    // Three seconds let the glide finish; the equality below would fail while the arrow is still
    // moving.
    world.RunFor(3.0);
    EXPECT_EQ(arrow.isSwaying(), c.sways) << c.distance;
    if (c.sways) {
      EXPECT_GE(arrow.arrowOffset(), 4.5f - 1e-4f) << c.distance;
      EXPECT_LE(arrow.arrowOffset(), 5.5f + 1e-4f) << c.distance;
    } else {
      EXPECT_FLOAT_EQ(arrow.arrowOffset(), c.distance - TutorialArrow::kStopShort) << c.distance;
    }
  }
  EXPECT_TRUE(arrow.isArrowShown());
}

// The pointer turns at 540 degrees a second onto the target's flat direction, while its holder keeps
// no turn of the hero's.
TEST_F(ObjectiveArrow, ThePointerTurnsAtItsRateAndTheHolderKeepsTheWorldsRotation) {
  TutorialArrow& arrow = MakeArrow(QuestsSetting::showAll);
  // Turns the hero so that a holder merely inheriting its parent's rotation would fail the last
  // check.
  hero->transform().set_rotation(engine::Quat::Euler(0, 45.0f, 0));
  // The height of 3 must not tilt the pointer, hence the expected y of 0.
  JinnAt(engine::Vector3(10.0f, 3.0f, 0));
  // One step of 1/64 s turns 540 / 64, about 8.4 degrees, so x is near 0.15. A pointer that
  // snapped round would already read 1.
  world.Step();
  const engine::Vector3 early = arrow.transform().forward();
  EXPECT_LT(early.x, 0.5f) << "90 degrees take a sixth of a second";
  // A quarter of a second allows 135 degrees, more than the 90 needed.
  world.RunFor(0.25);
  const engine::Vector3 facing = arrow.transform().forward();
  EXPECT_NEAR(facing.x, 1.0f, 1e-4f);
  EXPECT_NEAR(facing.y, 0.0f, 1e-4f);
  const engine::Quaternion held = arrow.transform().parent()->rotation();
  EXPECT_NEAR(engine::Quat::Angle(held, engine::Quat::identity()), 0.0f, 1e-3f);
}

TEST_F(ObjectiveArrow, OnlyShowAllShowsTheTaskArrowAlsoAfterABossFight) {
  JinnAt(engine::Vector3(0, 0, 30.0f));
  auto& bus = core::GlobalEventManager::Get();
  struct Case {
    QuestsSetting setting;
    bool shown;
  };
  for (const Case& c : {Case{QuestsSetting::showAll, true}, Case{QuestsSetting::noArrow, false}, Case{QuestsSetting::hideAll, false}}) {
    TutorialArrow& arrow = MakeArrow(c.setting);
    world.Step();
    EXPECT_EQ(arrow.isArrowShown(), c.shown) << static_cast<int>(c.setting);
    // A boss fight hides the arrow under every setting; its end must bring back what the setting
    // allows and not simply show it.
    bus.GetEvent<mobskills::OnBossFightStartEvent>().Publish();
    world.Step();
    EXPECT_FALSE(arrow.isArrowShown()) << static_cast<int>(c.setting);
    bus.GetEvent<mobskills::OnBossFightEndEvent>().Publish();
    world.Step();
    EXPECT_EQ(arrow.isArrowShown(), c.shown) << static_cast<int>(c.setting);
    // The arrow hangs below the hero and goes with it. The step lets the removal take effect, so
    // the old arrow does not hear the next case's events.
    engine::Destroy(*hero);
    world.Step();
  }
}

// In survival the arrow points at the nearest partner farther than 30 and hides while all are nearer.
TEST_F(ObjectiveArrow, InSurvivalTheArrowHidesWhileEveryPartnerIsWithinThirty) {
  run::GameModeController::set_gameMode(run::GameModeType::survival);
  TutorialArrow& arrow = MakeArrow(QuestsSetting::showAll);
  GameObject& partner = GameObject::Create("Partner");
  hero->set_tag("Player");
  partner.set_tag("Player");
  // 29 and later 31 lie on both sides of the limit of 30, with the hero at the origin.
  partner.transform().set_position(engine::Vector3(29.0f, 0, 0));
  auto& director = GameObject::Create("GameManager").AddComponent<run::GameManager>();
  director.SetPlayer(*hero);
  director.AddHero(*hero);
  director.AddHero(partner);
  world.RunFor(0.5);
  EXPECT_FALSE(arrow.isArrowShown());
  EXPECT_FALSE(arrow.isVisible());
  partner.transform().set_position(engine::Vector3(31.0f, 0, 0));
  world.RunFor(0.5);
  EXPECT_TRUE(arrow.isArrowShown());
  EXPECT_EQ(arrow.target(), &partner);
  EXPECT_NEAR(arrow.transform().forward().x, 1.0f, 1e-4f);
}

// An older world than the newest asks nothing of the arrow: it keeps showing by its own flag.
TEST_F(ObjectiveArrow, InAReplayedOlderWorldTheObjectivesSettingIsNotRead) {
  backend::NetworkPrefs::SetInt("WorldNumber", 2);
  // Checks the precondition: if world 2 were the newest, the setting would be read and the test
  // would be about something else.
  ASSERT_NE(core::WorldsData::GetCurrentWorldNumber(), core::WorldsData::GetWorldNumber());
  // noArrow hides the arrow in the newest world, so a visible arrow here shows that the setting
  // was passed over.
  TutorialArrow& arrow = MakeArrow(QuestsSetting::noArrow);
  world.Step();
  EXPECT_TRUE(arrow.isVisible());
  EXPECT_TRUE(arrow.isArrowShown());
}

}  // namespace
}  // namespace tutorial_arrow_tests
