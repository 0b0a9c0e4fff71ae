/*
 * Instantiates the tutorial's pieces from their templates in a one-client world and checks each
 * one's reaction to time, events and bodies. SetUp registers the layouts and templates that Make
 * later looks up by name. Time moves only when a test steps the world, while several reactions to
 * a published event are expected at once, with no step in between. The training dummy has a
 * fixture of its own that adds its read-out, and the last test plays the missions in order inside
 * an offline room.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/tutorial/TutorialEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/perks/PerkChooseEvent.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/StructureHealth.h"
#include "src/run/level/MissionController.h"
#include "src/scenes/TutorialLevel.h"
#include "src/scenes/TutorialMissions.h"
#include "src/settings/OnPlayerReachTutorialMobsEvent.h"
#include "src/settings/tutorial/JinnTutorial.h"
#include "src/settings/tutorial/TrainigDummyUI.h"
#include "src/settings/tutorial/TrainingDummyController.h"
#include "src/settings/tutorial/TutorBossDoor.h"
#include "src/ui/JihnInteractEvents.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace tutorial_level_parts_tests {
namespace {

using engine::GameObject;
using scenes::TutorialLevel;

// The tutorial's templates in one client; steps of 1/64 s keep the clock's sums exact.
class TutorialLevelParts : public ::testing::Test {
 protected:
  void SetUp() override {
    scenes::RegisterLayouts();
    GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
    TutorialLevel::RegisterTemplates();
  }
  // The lookup result is dereferenced unchecked, so the name must have been registered, either by
  // SetUp or by the test itself.
  static GameObject& Make(const char* name, engine::Vector3 at = engine::Vector3(0)) {
    return engine::TemplateRegistry::Get().Find(name)->Instantiate(at);
  }
  // A hero collider walking into place, or another body.
  static GameObject& Body(int layer, engine::Vector3 at) {
    GameObject& go = GameObject::Create("Body");
    go.set_layer(layer);
    go.transform().set_position(at);
    // Kinematic, so the body stays where it is put instead of falling or being pushed.
    go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
    // The centre is raised by 1 so that the given position is at the body's feet and not its
    // middle.
    go.AddComponent<engine::CapsuleCollider>().set_center(engine::Vector3(0, 1, 0));
    return go;
  }

  testing_support::TestWorld world{1, 1.0f / 64.0f};
  engine::ContextScope scope{world.client(0)};
};

TEST_F(TutorialLevelParts, TheWallGoesWhenTheShootingLessonsAreDone) {
  GameObject& wall = Make(TutorialLevel::kBlockingWall);
  // A second passes first, to show that the wall does not go by itself with time.
  world.RunFor(1.0);
  EXPECT_TRUE(wall.activeSelf());
  core::GlobalEventManager::Get().GetEvent<backend::OnShootingTutorCompleteEvent>().Publish();
  EXPECT_FALSE(wall.activeSelf());
}

TEST_F(TutorialLevelParts, OnlyAHeroInTheTriggerReportsReachingTheMobsAndOnlyOnce) {
  int reached = 0;
  core::GlobalEventManager::Get().GetEvent<settings::OnPlayerReachTutorialMobsEvent>().Subscribe(
      core::EventHandler<core::Untyped>::Bind(&reached, [&reached] { ++reached; }));
  GameObject& trigger = Make(TutorialLevel::kMobsReachTrigger, engine::Vector3(0, 0, 6));
  // Placed right in the trigger, so that its layer is what keeps it from counting.
  Body(engine::PhysicsLayers::Default, engine::Vector3(0, 0, 6));
  world.RunFor(0.5);
  EXPECT_EQ(reached, 0) << "not a hero's collider";
  EXPECT_TRUE(trigger.activeSelf());
  // Two heroes stand in the trigger during the same run, the case in which a second report could
  // slip through.
  Body(engine::PhysicsLayers::Player, engine::Vector3(1, 0, 6));
  Body(engine::PhysicsLayers::Player, engine::Vector3(-1, 0, 6));
  world.RunFor(0.5);
  EXPECT_EQ(reached, 1);
  EXPECT_FALSE(trigger.activeSelf());
}

// The door shuts a second after the start and opens at the first panel close; a panel closed in
// that first second leaves it open.
TEST_F(TutorialLevelParts, TheBossDoorShutsAfterASecondAndOpensForGoodAtThePanelsClose) {
  auto& closed = core::GlobalEventManager::Get().GetEvent<ui::OnJihnInteractEndEvent>();
  settings::TutorBossDoor* door = Make(TutorialLevel::kBossDoor).GetComponent<settings::TutorBossDoor>();
  // 0.9 s and then 1.1 s in all bracket the one-second delay.
  world.RunFor(0.9);
  EXPECT_FALSE(door->isClosed());
  world.RunFor(0.2);
  EXPECT_TRUE(door->isClosed());
  closed.Publish();
  EXPECT_FALSE(door->isClosed());
  // Twice the delay passes, so a door that started its timer again would be caught.
  world.RunFor(2.0);
  EXPECT_FALSE(door->isClosed());

  // A fresh door is needed, as the first has already been through its shutting. The event reaches
  // both, but the first is open by now and is not looked at again.
  settings::TutorBossDoor* early = Make(TutorialLevel::kBossDoor).GetComponent<settings::TutorBossDoor>();
  world.RunFor(0.5);
  closed.Publish();
  // That makes 1.5 s since this door was made, well past the moment it would have shut.
  world.RunFor(1.0);
  EXPECT_FALSE(early->isClosed()) << "opened before it shut";
}

// The dummy and its read-out as the scene places them; hits as the damage callback reports them.
class TrainingDummy : public TutorialLevelParts {
 protected:
  void SetUp() override {
    // Must run first: placing the dummy needs the templates registered there.
    TutorialLevelParts::SetUp();
    dummy = TutorialLevel::PlaceTrainingDummy(engine::Vector3(0), nullptr);
    ASSERT_NE(dummy, nullptr);
    // Placing returns just the dummy, so the read-out that came with it is searched for in the
    // scene.
    ui = engine::FindObjectOfType<settings::TrainigDummyUI>();
    ASSERT_NE(ui, nullptr);
    world.Step();
  }
  // Emits the damage callback directly and takes no health, so the dummy survives whatever number
  // of hits a test needs.
  void Hit(int value) { dummy->GetComponent<player::MobHealth>()->onGetDamaged.Emit(value, nullptr, nullptr); }
  std::string Dps() const { return ui->dpsText()->text(); }
  std::string Damage() const { return ui->damageText()->text(); }
  std::string Time() const { return ui->timeText()->text(); }

  settings::TrainingDummyController* dummy = nullptr;
  settings::TrainigDummyUI* ui = nullptr;
};

TEST_F(TrainingDummy, TheReadOutRoundsDpsHalvesToEvenAndTheFirstHitIsItsOwnDps) {
  EXPECT_EQ(Dps(), "DPS: 0");
  EXPECT_EQ(Damage(), "Damage: 0");
  EXPECT_EQ(Time(), "Time: 0");
  // The first case tells the rounding rules apart: 12.5 gives 12 to even but 13 if halves went up.
  // 13.5 gives 14 either way and rules out plain truncation.
  struct Case {
    int first, second;
    const char* dps;
  };
  // Two seconds apart: 25 / 2 = 12.5 and 27 / 2 = 13.5.
  for (const Case& c : {Case{10, 15, "DPS: 12"}, Case{10, 17, "DPS: 14"}}) {
    // Outlasts the reset time, so the second case does not add to the first one's damage and
    // seconds.
    world.RunFor(TutorialLevel::kDummyTimeToReset + 2.0);
    ASSERT_FALSE(dummy->isRun());
    Hit(c.first);
    EXPECT_EQ(Dps(), "DPS: " + std::to_string(c.first)) << "no time has passed: divided by 1";
    world.RunFor(2.0);
    Hit(c.second);
    EXPECT_EQ(Dps(), c.dps);
    EXPECT_EQ(Damage(), "Damage: " + std::to_string(c.first + c.second));
  }
}

TEST_F(TrainingDummy, TheCountRunsWholeSecondsAndStartsOverAfterTheResetTimeWithoutHits) {
  Hit(30);
  world.RunFor(2.5);
  EXPECT_EQ(Time(), "Time: 2");
  Hit(30);
  // By now more than the reset time has passed since the first hit, by 2.5 - 1 = 1.5 s, but not
  // since the second. The count still running shows that each hit restarts the wait.
  world.RunFor(TutorialLevel::kDummyTimeToReset - 1.0);
  EXPECT_TRUE(dummy->isRun()) << "the last hit is recent enough";
  EXPECT_EQ(Damage(), "Damage: 60");
  // One second past the reset time, counted from the last hit.
  world.RunFor(2.0);
  EXPECT_FALSE(dummy->isRun());
  EXPECT_EQ(Time(), "Time: 0");
  EXPECT_EQ(Damage(), "Damage: 0");
  EXPECT_EQ(Dps(), "DPS: 0");
  Hit(8);
  EXPECT_EQ(Damage(), "Damage: 8") << "a new count";
}

// A hit shakes the standing dummy; once it has fallen, a hit leaves it lying.
TEST_F(TrainingDummy, TheDummyPlaysDamageOnlyWhileItStands) {
  auto* animator = dummy->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  // Reads the state by name on every call, so it must be asked again after each step.
  const auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0).name; };
  EXPECT_EQ(state(), "Idle");
  Hit(5);
  world.Step();
  EXPECT_EQ(state(), "Damage");
  // Long enough for the damage animation to end and fall back to Idle.
  world.RunFor(1.0);
  EXPECT_EQ(state(), "Idle");
  // Killed outright, because Hit never lowers the health and could not bring the dummy down.
  dummy->GetComponent<player::MobHealth>()->MobDie(-1);
  world.Step();
  EXPECT_EQ(state(), "Death");
  Hit(5);
  world.Step();
  EXPECT_EQ(state(), "Death");
}

TEST_F(TutorialLevelParts, TheTutorialJinnOpensOnlyAfterALevelUpPerkIsChosen) {
  // SetUp does not register this template, so it has to be done before Make asks for it.
  dungeon::LevelJinns::RegisterTemplate();
  auto* angel = Make(dungeon::LevelJinns::kJinnTemplate).GetComponent<dungeon::Angel>();
  // The angel is handed over before the first step, in which the tutorial closes it by making it
  // report all its perks as taken.
  GameObject::Create("JinnTutorial").AddComponent<settings::JinnTutorial>().set_angel(angel);
  world.Step();
  EXPECT_TRUE(angel->IsAllPerksGot()) << "closed";
  auto& chosen = core::GlobalEventManager::Get().GetEvent<perks::PerkChooseEvent>();
  // The event's flag tells the two kinds of choice apart: true is a blessing, false a level-up
  // perk. The blessing goes first, since after the level-up the jinn would be open already.
  chosen.Publish(true);
  EXPECT_TRUE(angel->IsAllPerksGot()) << "a blessing opens nothing";
  chosen.Publish(false);
  EXPECT_FALSE(angel->IsAllPerksGot());
}

// The missions' texts the list shows, in slot order.
std::vector<std::string> MissionTexts(const run::MissionController& list) {
  std::vector<std::string> texts;
  for (const auto& slot : list.missionsText()) {
    // Empty and inactive slots are skipped, so a finished mission leaves no gap and the tests can
    // compare whole lists.
    if (slot && slot->gameObject().activeInHierarchy()) texts.push_back(slot->text());
  }
  return texts;
}

// Alone in an offline room the player is the master, who runs the missions: they follow one
// another as a player goes past the wall, breaks the crates, holds out and meets the jinn.
TEST_F(TutorialLevelParts, TheMissionsFollowOneAnotherFromTheWallToTheJinn) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Offline mode has to be on before the room is created, so that no server is needed.
  client.set_offlineMode(true);
  client.CreateRoom("offline");
  // Entering the room is not immediate even offline; the missions wait for it, and the limit of 2
  // s turns a hang into a failure.
  ASSERT_TRUE(world.RunUntil([&] { return client.inRoom(); }, 2.0));
  auto& dummy = Make(TutorialLevel::kTrainingDummy);
  // The dummy's health is passed in because one of the missions is to keep it standing.
  scenes::TutorialMissions::Build(nullptr, dummy.GetComponent<player::MobHealth>());
  world.RunFor(1.1);
  const run::MissionController* list = engine::FindObjectOfType<run::MissionController>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(MissionTexts(*list), (std::vector<std::string>{"Go past the wall", "Lives (3)", "Keep the dummy standing"}));

  // Beyond the wall: the first mission leaves the list and two new ones join it together, so the
  // timer starts here.
  GameObject& hero = Body(engine::PhysicsLayers::Player, engine::Vector3(0, 0, 5.0f));
  world.RunFor(0.2);
  EXPECT_EQ(MissionTexts(*list),
            (std::vector<std::string>{"Lives (3)", "Keep the dummy standing", "Break the crates", "Hold out (00:45)"}));
  // One blow of a crate's full health breaks each structure found, with the hero given as the
  // source.
  for (player::Health* health : engine::FindObjectsOfType<player::StructureHealth>()) {
    health->Damage(scenes::TutorialMissions::kCrateHp, -1, &hero, engine::Vector3(0), false, true, nullptr);
  }
  world.Step();
  // Lives, the dummy and the countdown remain; the jinn is not offered until the countdown is over
  // too.
  EXPECT_EQ(MissionTexts(*list).size(), 3u) << "the crates are broken";
  // Outlasts the 45 s of holding out.
  world.RunFor(46.0);
  EXPECT_EQ(MissionTexts(*list), (std::vector<std::string>{"Lives (3)", "Keep the dummy standing", "Meet the jinn"}));
  // Sets the hero down where the jinn is met. The two missions left are lasting conditions, which
  // nothing in this test ends.
  hero.transform().set_position(engine::Vector3(8.0f, 0, 6.0f));
  world.RunFor(0.2);
  EXPECT_EQ(MissionTexts(*list), (std::vector<std::string>{"Lives (3)", "Keep the dummy standing"}));
}

}  // namespace
}  // namespace tutorial_level_parts_tests
