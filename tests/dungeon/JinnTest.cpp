/*
 * Drives jinns in a one-client world and checks how their state is shown, saved and announced. The
 * fixture opens the client, registers the jinn template and records what the jinns publish on the
 * global event bus; a test then makes jinns by number, steps the world and compares sign,
 * visibility, saved state and recorded events. Order matters: a state has to be saved under a
 * jinn's number before that jinn starts, and a destroyed jinn needs a step before the lookups are
 * checked again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshShape.h"
#include "src/core/events/EventHandler.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/dungeon/npcs/AngelEvents.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using dungeon::Angel;
using JinnUpdate = std::pair<engine::GameObject*, std::int32_t>;

constexpr engine::Color kRed{0.9f, 0.15f, 0.15f};
constexpr engine::Color kGreen{0.2f, 0.85f, 0.3f};

// One client with the level's jinn template; what the jinns publish is recorded.
class Jinn : public ::testing::Test {
 protected:
  void SetUp() override {
    scope.emplace(world.client(0));
    Listen();
  }
  // The game closed and opened again on the same device.
  void Restarted() {
    // The scope ends before the client it was opened on restarts, then opens again on the
    // restarted one. Listen has to run again after that, and references to jinns made earlier must
    // not be used past this call.
    scope.reset();
    world.Restart(0);
    scope.emplace(world.client(0));
    appeared.clear();
    updates.clear();
    Listen();
  }
  void Listen() {
    dungeon::LevelJinns::RegisterTemplate();
    auto& bus = core::GlobalEventManager::Get();
    bus.GetEvent<dungeon::AngelAppearEvent>().Subscribe(
        core::EventHandler<JinnUpdate>::Bind(this, [this](const JinnUpdate& u) { appeared.push_back(u.second); }));
    bus.GetEvent<dungeon::OnJinnStateUpdateEvent>().Subscribe(
        core::EventHandler<JinnUpdate>::Bind(&updates, [this](const JinnUpdate& u) { updates.push_back(u.second); }));
    bus.GetEvent<dungeon::AngelInteractEvent>().Subscribe(
        core::EventHandler<Angel*>::Bind(&touched, [this](Angel* const& a) { touched.push_back(a); }));
  }
  // The number is set after Instantiate but before the caller's next world.Step, so the jinn
  // starts already knowing which saved entry is its own.
  Angel& Make(int id, engine::Vector3 at = engine::Vector3(0.0f)) {
    engine::GameObject& go = engine::TemplateRegistry::Get().Find(dungeon::LevelJinns::kJinnTemplate)->Instantiate(at);
    Angel& jinn = *go.GetComponent<Angel>();
    jinn.SetID(id);
    return jinn;
  }
  static engine::Color Sign(const Angel& jinn) {
    return jinn.transform().Find("Sign")->gameObject().GetComponent<engine::MeshShape>()->color();
  }

  // Members are destroyed in reverse order, so the scope closes while the world still exists. The
  // scope is optional because Restarted has to end it and open another.
  testing_support::TestWorld world{1};
  std::optional<engine::ContextScope> scope;
  std::vector<std::int32_t> appeared;
  std::vector<std::int32_t> updates;
  std::vector<Angel*> touched;
};

// How a jinn comes into a level by the state its number has in the in-run save.
TEST_F(Jinn, StartsAsItsSavedStateSays) {
  // For 1 the sign is green and the jinn no longer counts as new; 3 hides it and nothing is
  // announced; 4 and -1 lie outside 0-3, so they are logged and the jinn behaves as with 0.
  struct Case {
    int saved;
    bool shown;
    engine::Color sign;
    bool firstInteract;
    std::vector<std::int32_t> appears;
    bool logged;
  };
  const std::vector<Case> cases{
      {0, true, kRed, true, {0}, false},
      {1, true, kGreen, false, {1}, false},
      {2, true, kRed, true, {2}, false},
      {3, false, kRed, true, {}, false},
      {4, true, kRed, true, {0}, true},
      {-1, true, kRed, true, {0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("saved state " + std::to_string(c.saved));
    appeared.clear();
    testing_support::LogLines log;
    engine::DeviceSettings::SetInt("Jihn#7", c.saved);
    Angel& jinn = Make(7);
    world.Step();
    EXPECT_EQ(jinn.gameObject().activeSelf(), c.shown) << "state 3 hides at once";
    EXPECT_EQ(jinn.IsAllPerksGot(), !c.shown);
    EXPECT_EQ(Sign(jinn), c.sign);
    EXPECT_EQ(jinn.IsFirstInteract(), c.firstInteract);
    EXPECT_EQ(jinn.GetJinnState(), c.logged ? 0 : c.saved);
    EXPECT_EQ(log.Has("saved state " + std::to_string(c.saved) + " is none of 0-3"), c.logged);
    EXPECT_TRUE(appeared.empty()) << "only a second after it starts";
    // Long enough to pass the one-second announcement, so the empty list expected for state 3
    // means that a hidden jinn stays silent, not that the check came too early.
    world.RunFor(1.1);
    EXPECT_EQ(appeared, c.appears);
    // The rows all use number 7, so the jinn is removed before the next row saves its state and
    // makes another.
    engine::Destroy(jinn.gameObject());
    world.Step();
  }
}

// The blessing's states are kept per number: after a restart of the game the same jinn reads them.
TEST_F(Jinn, StatesSurviveAResume) {
  Angel& blessed = Make(0);
  Angel& spent = Make(5);
  world.Step();
  blessed.SetGreenSign();
  blessed.SetJinnState(Angel::kBlessed);
  spent.SetJinnState(Angel::kSpent);
  EXPECT_EQ(Sign(blessed), kGreen);
  // Three calls on two jinns leave a single update, 1: storing kSpent publishes nothing by itself.
  EXPECT_EQ(updates, (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(spent.gameObject().activeSelf()) << "spending it leaves the jinn to its panel's close";
  Restarted();
  Angel& blessedAgain = Make(0);
  Angel& spentAgain = Make(5);
  Angel& fresh = Make(6);
  world.Step();
  EXPECT_EQ(Sign(blessedAgain), kGreen);
  EXPECT_FALSE(blessedAgain.IsFirstInteract());
  EXPECT_FALSE(spentAgain.gameObject().activeSelf());
  EXPECT_EQ(fresh.GetJinnState(), Angel::kUnused);
}

// A run's end wipes every jinn and girl key a level wrote, whatever their numbers.
TEST_F(Jinn, ResetClearsEveryJinnAndGirlKey) {
  for (int id : {0, 2, 3, 11}) run::LevelProgressSave::SaveJihnState(id, Angel::kExtraGiven);
  run::LevelProgressSave::SaveGirlState(1);
  engine::DeviceSettings::SetInt("Girl#4", 3);
  // Shares its first letters with the jinn keys but lacks the # after them, so a reset that
  // matched on "Jihn" alone would wipe it.
  engine::DeviceSettings::SetInt("JihnLike", 5);
  run::LevelProgressSave::ResetSaves();
  for (const char* key : {"Jihn#0", "Jihn#2", "Jihn#3", "Jihn#11", "Girl#", "Girl#4"}) {
    // A default of -1 tells a key reset to 0 from one that is absent, which would read as -1.
    EXPECT_EQ(engine::DeviceSettings::GetInt(key, -1), 0) << key;
  }
  EXPECT_EQ(engine::DeviceSettings::GetInt("JihnLike"), 5) << "another key is not the reset's";
}

TEST_F(Jinn, LookupsFindTheNearestAndSurviveDestroyedJinns) {
  // Two jinns stand 3 units from the origin on opposite sides and the third 10 units away, which
  // gives the searches below a tie and a clear loser.
  Angel& first = Make(1, engine::Vector3(3, 0, 0));
  Angel& second = Make(2, engine::Vector3(-3, 0, 0));
  Angel& far = Make(3, engine::Vector3(0, 0, 10));
  world.Step();
  EXPECT_EQ(Angel::GetJinn(2), &second);
  EXPECT_EQ(Angel::GetJinn(9), nullptr);
  EXPECT_EQ(Angel::GetNearestJinn(engine::Vector3(0.0f)), &first) << "of equals, the first listed";
  EXPECT_EQ(Angel::GetJinnInDistance(engine::Vector3(0.0f), 3.0f), nullptr) << "exactly at the distance is not in it";
  EXPECT_EQ(Angel::GetJinnInDistance(engine::Vector3(0.0f), 3.01f), &first);
  engine::Destroy(first.gameObject());
  world.Step();
  EXPECT_EQ(Angel::GetNearestJinn(engine::Vector3(0.0f)), &second) << "the others stay listed";
  EXPECT_EQ(Angel::GetJinn(3), &far);
  engine::Destroy(second.gameObject());
  engine::Destroy(far.gameObject());
  world.Step();
  EXPECT_EQ(Angel::GetNearestJinn(engine::Vector3(0.0f)), nullptr);
  EXPECT_EQ(Angel::GetJinnInDistance(engine::Vector3(0.0f), 100.0f), nullptr);
}

TEST_F(Jinn, LeavesAfterItsPanelOnlyWhenSpentOrSetToLeave) {
  Angel& staying = Make(1);
  Angel& spent = Make(2, engine::Vector3(5, 0, 0));
  Angel& visitor = Make(3, engine::Vector3(-5, 0, 0));
  world.Step();
  staying.OnInteratEnd();
  spent.DisableAngel();
  spent.OnInteratEnd();
  visitor.SetHideAfterInterract(true);
  visitor.OnInteratEnd();
  // The updates are out before the world has stepped: 3 for the spent jinn, 3 for the visitor and
  // nothing for the one that stays.
  EXPECT_EQ(updates, (std::vector<std::int32_t>{3, 3}));
  const float startY = spent.transform().position().y;
  world.RunFor(1.6);
  EXPECT_TRUE(spent.gameObject().activeSelf()) << "it rises for a second before it goes";
  world.RunFor(1.2);
  EXPECT_TRUE(staying.gameObject().activeSelf());
  EXPECT_FALSE(spent.gameObject().activeSelf());
  EXPECT_FALSE(visitor.gameObject().activeSelf());
  // Thirteen frames at 0.8 already lift it 10.4, so the bound holds without depending on the exact
  // number of frames in that second.
  EXPECT_GT(spent.transform().position().y, startY + 10.0f) << "0.8 a frame for a second";
  EXPECT_FALSE(spent.transform().Find("Shadow")->gameObject().activeSelf());
}

// Only the local hero's touch tells the blessing panel; after it the jinn is no longer new.
TEST_F(Jinn, TheLocalHerosTouchPublishesOnce) {
  Angel& jinn = Make(0, engine::Vector3(0, 0, 20));
  engine::PhysicsLayers::Register();
  // Heroes as their template makes them: a capsule on a kinematic body, on the player layer.
  auto makeHero = [](const char* name) -> engine::GameObject& {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.set_tag("Player");
    go.set_layer(engine::PhysicsLayers::Player);
    go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
    go.AddComponent<engine::CapsuleCollider>();
    return go;
  };
  engine::GameObject& hero = makeHero("Hero");
  engine::GameObject& other = makeHero("OtherHero");
  // Both heroes have the same tag, layer and body; being set as the player is what makes this
  // one's touch count.
  run::GameManager::Get().SetPlayer(hero);
  world.Step();
  other.transform().set_position(engine::Vector3(0, 0, 20));
  world.RunFor(0.2);
  EXPECT_TRUE(touched.empty()) << "another hero's touch";
  EXPECT_TRUE(jinn.IsFirstInteract());
  hero.transform().set_position(engine::Vector3(0, 0, 20));
  world.RunFor(0.2);
  EXPECT_EQ(touched, (std::vector<Angel*>{&jinn}));
  EXPECT_FALSE(jinn.IsFirstInteract());
}

}  // namespace
