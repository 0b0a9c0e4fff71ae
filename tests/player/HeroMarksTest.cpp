/*
 * Drives one hero that two clients see and checks what each client shows, hears, saves and
 * announces about it. The fixture's In(i, ...) runs a lambda as client i, and Hero(i) is that
 * client's object for the hero: client 0 owns it and client 1 holds a copy. A test acts on one
 * client, lets time pass with Wait or Step so that messages and animation advance, then reads the
 * result. Checks that expect nothing come before the action that leaves a trace, because a saved
 * position or a counted sound stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/ui/Text.h"
#include "engine/animation/Animator.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/player/hero/NetworkPlayer.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/run/LevelProgressSave.h"
#include "tests/player/HeroFixture.h"

namespace player_tests {
namespace {

using engine::Vector3;

using HeroMarks = HeroFixture;

std::string Label(engine::GameObject& hero) { return hero.GetComponent<player::NetworkPlayer>()->playerNameField()->text(); }

TEST_F(HeroMarks, TheOwnHeroHasTheMarkerAndTheOthersSeeItsOwnersName) {
  In(0, [&] {
    EXPECT_TRUE(Hero(0).transform().Find("Circle")->gameObject().activeSelf());
    EXPECT_EQ(Label(Hero(0)), "") << "the own hero shows no name over itself";
  });
  In(1, [&] {
    EXPECT_FALSE(Hero(1).transform().Find("Circle")->gameObject().activeSelf());
    EXPECT_EQ(Label(Hero(1)), "Nick0");
  });
}

TEST_F(HeroMarks, OnlyTheOwnerRenamesTheHeroAndTheDefaultNameComesBack) {
  // A name typed by a player, markup included, is shown as it came.
  In(1, [&] { Hero(1).GetComponent<player::NetworkPlayer>()->SetPlayerName("<b>copy</b>"); });
  // Time for a rename to cross the link, so one wrongly accepted from the copy would show in the
  // checks below.
  Wait(0.3);
  In(0, [&] { EXPECT_EQ(Label(Hero(0)), ""); });
  In(1, [&] { EXPECT_EQ(Label(Hero(1)), "Nick0"); });
  // No wait stands between this call and the next check, so the label has to change without a
  // round trip.
  In(0, [&] { Hero(0).GetComponent<player::NetworkPlayer>()->SetPlayerName("<i>Lizard</i>"); });
  In(0, [&] { EXPECT_EQ(Label(Hero(0)), "<i>Lizard</i>") << "the sender shows it at once"; });
  Wait(0.3);
  In(1, [&] { EXPECT_EQ(Label(Hero(1)), "<i>Lizard</i>"); });
  In(0, [&] { Hero(0).GetComponent<player::NetworkPlayer>()->SetDefaultName(); });
  Wait(0.3);
  In(0, [&] { EXPECT_EQ(Label(Hero(0)), "Nick0"); });
  In(1, [&] { EXPECT_EQ(Label(Hero(1)), "Nick0"); });
}

// A copy taken back into its pool leaves the party's hero lists on its client, as a destroyed one does.
TEST_F(HeroMarks, AHeroCopyTakenBackIntoItsPoolLeavesAsADestroyedOneDoes) {
  In(1, [&] {
    std::vector<engine::GameObject*> gone;
    // The handler holds gone by reference, so it has to be unsubscribed before this lambda returns
    // and the vector dies.
    const auto heard = core::NetworkPlayerDestroyedEvent::Handler::Bind(
        &gone, [&gone](core::NetworkPlayerDestroyedEventArgs* const& args) { gone.push_back(args->player); });
    auto& destroyed = core::GlobalEventManager::Get().GetEvent<core::NetworkPlayerDestroyedEvent>();
    destroyed.Subscribe(heard);
    engine::GameObject* copy = &Hero(1);
    core::PoolsManager::Despawn(copy);
    destroyed.Unsubscribe(heard);
    // Comparing whole vectors proves that the event came exactly once and carried this very copy.
    EXPECT_EQ(gone, std::vector<engine::GameObject*>{copy});
  });
}

TEST_F(HeroMarks, TheAimCircleFacesTheJoystickAtOnceWhileTheHeroStillTurns) {
  Touch({200, 300}, {260, 300});
  room.world.Step();
  room.world.Step();
  In(0, [&] {
    const Vector3 aim = Hero(0).transform().Find("Circle/PlayerCircle")->forward();
    EXPECT_NEAR(aim.x, -1.0f, 1e-4f) << "screen right is world -x";
    EXPECT_NEAR(aim.z, 0.0f, 1e-4f);
    // A unit forward with z above 0.5 is still less than 60 degrees from world +z.
    EXPECT_GT(Hero(0).transform().forward().z, 0.5f) << "the hero itself turns over several frames";
  });
  Lift();
  Wait(1.0);
  In(0, [&] {
    EXPECT_NEAR(Hero(0).transform().Find("Circle/PlayerCircle")->forward().x, -1.0f, 1e-4f)
        << "a released joystick keeps the last direction";
    const engine::Transform& hero = Hero(0).transform();
    // The offset is in the hero's own space: for a hero facing -x, 0.8 ahead and 1.2 up lands at
    // position + (-0.8, 1.2, 0).
    const Vector3 expected = hero.position() + hero.rotation() * Vector3(0, 1.2f, 0.8f);
    EXPECT_LT(glm::distance(Hero(0).GetComponent<player::PlayerController>()->castPoint(), expected), 1e-4f)
        << "the cast point turns with the hero";
  });
}

TEST_F(HeroMarks, APauseSavesTheStandingOwnHerosPosition) {
  Vector3 saved;
  In(0, [&] { EXPECT_FALSE(run::LevelProgressSave::LoadHeroPosition(saved)) << "standing still saves nothing"; });
  In(1, [&] { engine::Current().world().BroadcastPause(true); });
  In(1, [&] { EXPECT_FALSE(run::LevelProgressSave::LoadHeroPosition(saved)) << "a copy is not the player's hero"; });
  // The resume is tried before the owner's pause, since after a real save the load would succeed
  // whatever the resume did.
  In(0, [&] { engine::Current().world().BroadcastPause(false); });
  In(0, [&] { EXPECT_FALSE(run::LevelProgressSave::LoadHeroPosition(saved)) << "resuming saves nothing"; });
  In(0, [&] { engine::Current().world().BroadcastPause(true); });
  ASSERT_TRUE(In(0, [&] { return run::LevelProgressSave::LoadHeroPosition(saved); }));
  EXPECT_EQ(saved, Position(0));
}

// Counts the step sounds that exist on the current client; each comparison adds 0 or 1.
int Steps() {
  int steps = 0;
  for (const engine::PlayingSound* sound : engine::FindObjectsOfType<engine::PlayingSound>(false)) steps += sound->itemName() == "step";
  return steps;
}

TEST_F(HeroMarks, ARunningHeroSoundsTwoStepsARunCycleAndAStandingOneNone) {
  // A 30-second clip outlives the test's 5.1 seconds, so no sound ends and the count only grows.
  In(0, [] { engine::AudioManager::Get().AddItem({.name = "step", .clipLength = 30}); });
  Wait(1.0);
  EXPECT_EQ(In(0, [] { return Steps(); }), 0);
  Touch({200, 300}, {300, 300});
  Wait(0.5);
  const int started = In(0, [] { return Steps(); });
  Wait(1.6);
  const float playback = In(0, [&] { return player::PlayerAnimator::GetPlayerAnimator(&Hero(0))->animator()->speed(); });
  // At playback 1 the 1.6 s hold two cycles, so 4 steps; at 1.2 they hold 2.4 cycles, so 4.8. One
  // step of tolerance covers a window that opens or closes inside a cycle.
  EXPECT_NEAR(In(0, [] { return Steps(); }) - started, 2 * 1.6f * playback / 0.8f, 1.0f) << "two in each run cycle of 0.8 s";
  Lift();
  Wait(1.0);
  const int stopped = In(0, [] { return Steps(); });
  Wait(1.0);
  EXPECT_EQ(In(0, [] { return Steps(); }), stopped);
}

// A clip's event reaches whoever waits on the model for it, at the clip's end and not before.
TEST_F(HeroMarks, TheModelsClipsTellTheirWaitersWhenTheyReachTheirEvents) {
  // Both counters live in the test body because the subscribed lambdas keep references to them
  // through all the waits.
  int gotUp = 0, charged = 0;
  In(0, [&] {
    auto* events = Hero(0).GetComponentInChildren<player::AnimationEventsController>();
    // A failed ASSERT leaves only this lambda, which keeps the null pointer from being used; the
    // test body goes on.
    ASSERT_NE(events, nullptr);
    events->onGetUpFromBack().Subscribe([&] { ++gotUp; });
    events->onFinishChargePrepare().Subscribe([&] { ++charged; });
    player::PlayerAnimator::GetPlayerAnimator(&Hero(0))->StandFromBack();
  });
  Wait(0.5);
  EXPECT_EQ(gotUp, 0) << "the event stands at the clip's end";
  Wait(1.0);
  EXPECT_EQ(gotUp, 1);
  EXPECT_EQ(charged, 0);
  In(0, [&] {
    player::PlayerAnimator& animator = *player::PlayerAnimator::GetPlayerAnimator(&Hero(0));
    animator.animator()->SetBool("GetUpFromBack", false);  // as the get-up's waiter does
    animator.ChargeAnimRPC();
  });
  Wait(1.0);
  EXPECT_EQ(charged, 1);
}

}  // namespace
}  // namespace player_tests
