/*
 * Follows the girl in a generated level from the hero's approach, through the opening of her
 * panel, to her leaving. The fixture loads the level in an offline room and records her bus events
 * in GirlOpenings, so the tests judge her by what she publishes as well as by her sign and flags.
 * Heroes are moved by setting their position and then letting the world run briefly, which gives
 * her time to notice them. Saved state and game mode are set before a girl is placed, since she is
 * set up from them when she is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/npcs/Girl.h"
#include "src/dungeon/npcs/GirlEvents.h"
#include "src/dungeon/npcs/NpcTemplates.h"
#include "src/eventmodes/RandomHeroAnimationEvents.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/LevelProgressSave.h"
#include "tests/support/LogLines.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

using dungeon::Girl;

// Each opening of a girl's panel: the girl, and whether it was to be her first meeting.
struct GirlOpenings {
  // Filled together with first, one entry in each per opening, so equal indexes belong to the same
  // event.
  std::vector<Girl*> girls;
  std::vector<bool> first;
  int finished = 0;
  int builds = 0;
  void OnOpen(Girl* const& girl) {
    girls.push_back(girl);
    // Read while the event is being handled, because the girl's first-meeting flag is already
    // cleared by the time the test gets control back.
    first.push_back(girl->IsFirstInteract());
  }
  void OnFinish() { ++finished; }
  void OnBuilt(dungeon::DungeonCreateEventArgs* const&) { ++builds; }
};

// The first world's generated level in an offline room with its hero.
class GirlInLevel : public ::testing::Test {
 protected:
  // The subscriptions come before the level is entered, so that the build event SetUp waits for
  // cannot be missed.
  void SetUp() override {
    subs.Add<dungeon::OnGirlInteractEvent>(&seen, &GirlOpenings::OnOpen);
    subs.Add<dungeon::OnGirlInteractFinishEvent>(&seen, &GirlOpenings::OnFinish);
    subs.Add<dungeon::DungeonCreateEvent>(&seen, &GirlOpenings::OnBuilt);
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    ASSERT_TRUE(world.RunUntil([&] { return seen.builds > 0; }, 10.0));
    world.Step();
  }
  engine::GameObject& Hero() { return *run::GameManager::Get().GetCurrentPlayer(); }
  // Another girl beside the hero, out of her reach.
  Girl& PlaceGirl() {
    // Eight units keep the new girl from opening at once. She also becomes the one Girl::GetGirl
    // returns, in place of the level's own.
    const engine::Vector3 at = Hero().transform().position() + engine::Vector3(8, 0, 0);
    Girl& girl = *engine::TemplateRegistry::Get().Find(dungeon::NpcTemplates::kGirl)->Instantiate(at).GetComponent<Girl>();
    world.Step();
    return girl;
  }
  void WalkTo(const Girl& girl) {
    // Puts the hero right on her, then gives physics 0.2 seconds to report the contact.
    Hero().transform().set_position(girl.transform().position());
    world.RunFor(0.2);
  }
  // The hero has to leave her reach before another WalkTo can count as a new meeting.
  void WalkOff(const Girl& girl) {
    Hero().transform().set_position(girl.transform().position() + engine::Vector3(8, 0, 0));
    world.RunFor(0.2);
  }

  // The order of these members matters: they are destroyed from the last to the first, so subs
  // goes while seen, which it points to, and the client's context still exist.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  GirlOpenings seen;
  core::Subscriptions subs;
};

TEST_F(GirlInLevel, TheLevelsGirlOpensForTheLocalHeroOnlyTheFirstTimeAsAFirstMeeting) {
  engine::GameObject* placed = Girl::GetGirl();
  ASSERT_NE(placed, nullptr) << "the first world's levels hold a girl";
  Girl& girl = *placed->GetComponent<Girl>();
  EXPECT_TRUE(girl.isSignShown());
  EXPECT_FALSE(girl.isSignGreen());
  EXPECT_FALSE(girl.IsAllPerksGot());

  // Has the layer, tag and controller of a hero but is not the current player, so only a check for
  // the local hero can tell the two apart.
  engine::GameObject& stranger = engine::GameObject::Create("OtherHero");
  stranger.set_layer(engine::PhysicsLayers::Player);
  stranger.set_tag("Player");
  stranger.AddComponent<engine::CharacterController>();
  stranger.transform().set_position(girl.transform().position());
  world.RunFor(0.3);
  EXPECT_TRUE(seen.girls.empty()) << "another hero opens nothing here";
  EXPECT_TRUE(girl.IsFirstInteract());

  WalkTo(girl);
  EXPECT_EQ(seen.girls, std::vector<Girl*>{&girl});
  EXPECT_EQ(seen.first, std::vector<bool>{true});
  EXPECT_FALSE(girl.IsFirstInteract());
  // Walking off and back opens her a second time, now with the flag cleared; first then holds
  // true, false.
  WalkOff(girl);
  WalkTo(girl);
  EXPECT_EQ(seen.first, (std::vector<bool>{true, false})) << "the second meeting skips the intro";
}

TEST_F(GirlInLevel, InTheTimeAndSurvivalModesOnlyTheEndOfTheRandomHeroAnimationOpensHer) {
  auto& animationEnd = core::GlobalEventManager::Get().GetEvent<eventmodes::OnRandomHeroAnimationFinishEvent>();
  for (const run::GameModeType mode : {run::GameModeType::time, run::GameModeType::survival}) {
    // Clears the record of the previous mode, so that the size of 1 checked below counts this girl
    // alone.
    seen = {};
    run::GameModeController::set_gameMode(mode);
    Girl& girl = PlaceGirl();
    WalkTo(girl);
    EXPECT_TRUE(seen.girls.empty()) << static_cast<int>(mode);
    // Walking up already clears the first-meeting flag although no panel opens; the end of the
    // animation has to set it again for the opening to be recorded as a first one.
    EXPECT_FALSE(girl.IsFirstInteract());
    // Publishing only arranges the opening, which comes with the next step, hence one check before
    // the step and one after it.
    animationEnd.Publish();
    EXPECT_TRUE(seen.girls.empty()) << "a frame later";
    world.Step();
    ASSERT_EQ(seen.girls.size(), 1u) << static_cast<int>(mode);
    EXPECT_EQ(seen.girls[0], &girl);
    EXPECT_TRUE(seen.first[0]) << "she opens with her intro";
    EXPECT_FALSE(girl.IsFirstInteract());
    WalkOff(girl);
    // Removed before the next round, or she would answer that round's animation event too and a
    // second opening would be recorded.
    engine::Destroy(girl.gameObject());
    world.Step();
  }
  // Elsewhere the animation's end is nothing to her.
  seen = {};
  run::GameModeController::set_gameMode(run::GameModeType::adventure);
  PlaceGirl();
  animationEnd.Publish();
  world.RunFor(0.1);
  EXPECT_TRUE(seen.girls.empty());
}

TEST_F(GirlInLevel, HerSavedStateSetsHerUpAndAStateOutOfRangeIsReadAsNone) {
  // States 0, 1 and 3 each have their own look: 1 clears the first meeting and turns the sign
  // green, while 3 hides the sign and reports all perks as got. The values 4 and -1 lie just
  // outside the range on either side and must give the same row as 0, plus a log line.
  const struct {
    int saved;
    bool first;
    bool signShown;
    bool green;
    bool allGot;
    bool logged;
  } cases[] = {{0, true, true, false, false, false},
               {1, false, true, true, false, false},
               {3, true, false, false, true, false},
               {4, true, true, false, false, true},
               {-1, true, true, false, false, true}};
  for (const auto& c : cases) {
    // Written before the girl is placed because she reads it while being set up; the log is opened
    // before that as well, to catch her message.
    engine::DeviceSettings::SetInt("Girl#", c.saved);
    testing_support::LogLines log;
    Girl& girl = PlaceGirl();
    EXPECT_EQ(girl.IsFirstInteract(), c.first) << c.saved;
    EXPECT_EQ(girl.isSignShown(), c.signShown) << c.saved;
    EXPECT_EQ(girl.isSignGreen(), c.green) << c.saved;
    EXPECT_EQ(girl.IsAllPerksGot(), c.allGot) << c.saved;
    // Compared with the expected flag, not just checked for true, so a valid state that logs the
    // message fails too.
    EXPECT_EQ(log.Has("saved state " + std::to_string(c.saved) + " is not 0 to 3; read as 0"), c.logged) << c.saved;
    EXPECT_EQ(Girl::GetGirl(), &girl.gameObject()) << "the girl created last";
  }
}

TEST_F(GirlInLevel, AfterAResumeAGirlWhoseFreeChoiceWasTakenSkipsHerIntro) {
  // Saving has to be switched on before the girl's state is stored; the check after it confirms
  // that there is a save to resume from.
  run::LevelProgressSave::StartSaving();
  run::LevelProgressSave::SaveGirlState(Girl::kStateFreeTaken);
  ASSERT_TRUE(run::LevelProgressSave::IsSaveExists());
  // The run is taken up again: the level is loaded anew with the save in place.
  seen.builds = 0;
  // builds was set back to 0, so the wait below ends with this load's build and not with the one
  // from SetUp.
  engine::SceneManager::Get().LoadScene("Generated");
  world.Step();
  ASSERT_TRUE(world.RunUntil([&] { return seen.builds > 0 && Girl::GetGirl(); }, 20.0));
  world.Step();
  Girl& girl = *Girl::GetGirl()->GetComponent<Girl>();
  EXPECT_TRUE(girl.isSignGreen());
  EXPECT_FALSE(girl.IsFirstInteract());
  // WalkTo dereferences the current player, who may appear later than the level, so the hero is
  // waited for and given a moment to settle.
  ASSERT_TRUE(world.RunUntil([&] { return run::GameManager::Get().GetCurrentPlayer() != nullptr; }, 20.0));
  world.RunFor(1.5);
  WalkTo(girl);
  EXPECT_EQ(seen.first, std::vector<bool>{false});
}

TEST_F(GirlInLevel, WhenHerPanelHidesSheTellsTheBusAndVanishesASecondLaterOnlyWhenToldTo) {
  Girl& stays = *Girl::GetGirl()->GetComponent<Girl>();
  // Her links are left as they were, so she ends the meeting, loses her sign and stays in the
  // level.
  stays.DisableGirl();
  stays.OnInteratEnd();
  EXPECT_EQ(seen.finished, 1);
  EXPECT_FALSE(stays.isSignShown());
  world.RunFor(1.5);
  EXPECT_TRUE(stays.gameObject().activeSelf());

  Girl& leaves = PlaceGirl();
  Girl::Links links;
  links.hideAfterExit = true;
  leaves.Setup(links);
  leaves.OnInteratEnd();
  EXPECT_EQ(seen.finished, 2);
  // The checks at 0.9 and 1.1 seconds close in on the one-second delay from both sides.
  world.RunFor(0.9);
  EXPECT_TRUE(leaves.gameObject().activeSelf());
  world.RunFor(0.2);
  EXPECT_FALSE(leaves.gameObject().activeSelf());
}

}  // namespace
