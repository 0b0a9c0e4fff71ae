/*
 * Plays mob skills on two clients joined by a network, where client 0 is the master, and compares
 * what the two copies do. RegisterAll builds the mobs, their props and one hero in code, and the
 * fixture's helpers create them and hand back view ids. A test acts through f.In(i, ...), by a
 * direct call on the master or by an RPC, then lets the world run before it reads either client
 * again. Calls made by client 1 without the right to make them are tried first, so that a refused
 * call is seen to change nothing before the real one is made.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Color.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/effects/Material.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/beholder/BeholderInvisController.h"
#include "src/mobskills/beholder/BeholderObstacle.h"
#include "src/mobskills/cobold/CoboldTrapController.h"
#include "src/mobskills/cobold/MobVisibleController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"
#include "src/skills/attackobjects/TrenchController.h"
#include "src/skills/projectiles/DemonProjectile.h"
#include "tests/mobai/MobFightNet.h"

namespace diggers_tests {
namespace {

using engine::Vector3;

// The vanishing test compares the body with this value after the fade, so a tint left behind would
// show.
constexpr engine::Color kBodyColor{0.8f, 0.2f, 0.2f, 1.0f};
constexpr int kStones = 4;
// Puts the stones at local z 0, 1.5, 3 and 4.5; the trench test sets its wall at half of this,
// between the first two.
constexpr float kStoneSpacing = 1.5f;
constexpr float kObstacleLife = 2.0f;
constexpr float kDemonLife = 3.0f;

// "target" is filled in by the test under that name, and "TestTrench" must match a registered
// template. IsMaster stands before the cast, so where it fails the sequence ends without a dig.
// With no restart the tree digs once.
const char* kDiggerTree = R"({
  "variables": [{"name": "target", "type": "Object"}],
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "WaitForEvent", "eventName": "Agro"},
    {"task": "IsMaster"},
    {"task": "CastTranch", "target": {"shared": "target"}, "tranch": "TestTrench", "damage": 10}]}})";
// One long wait and no restart keep the mob from acting by itself, so what happens to it comes
// from the test.
const char* kIdleTree = R"({"restartWhenComplete": false, "root": {"task": "Wait", "waitTime": 100}})";

// Parses a tree once and returns the stored asset on later calls. The key is the address of the
// text and not its content, which works because callers pass the two constants above; equal text
// at another address would be parsed again.
const engine::bt::TreeAsset& ParsedTree(const char* json) {
  static std::vector<std::pair<const char*, engine::bt::TreeAsset>> parsed;
  for (const auto& [text, asset] : parsed) {
    if (text == json) return asset;
  }
  parsed.emplace_back(json, engine::DataReader(engine::Json::parse(json), "test.json").As<engine::bt::TreeAsset>());
  return parsed.back().second;
}

// A mob with a body of its own, on the model layer.
engine::MeshShape& BuildMob(engine::GameObject& go, const char* tree) {
  // The root and the body sit on different layers, so the mob and its model can be told apart by
  // layer.
  go.set_layer(engine::PhysicsLayers::Mob);
  go.AddComponent<player::PlayerParams>().maxHp.baseValue = 1000;
  go.AddComponent<player::PlayerPerks>();
  go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
  go.AddComponent<player::MobHealth>();
  // The tests look this child up by the name "Body". As an object of its own it can be switched
  // off while the root, with its controller and view, stays active.
  engine::GameObject& body = engine::GameObject::Create("Body", &go.transform());
  body.set_layer(engine::PhysicsLayers::MobModel);
  auto& model = body.AddComponent<engine::MeshShape>();
  model.set_color(kBodyColor);
  go.AddComponent<engine::bt::BehaviourTree>().SetAsset(ParsedTree(tree));
  // Handed back so that a template can give the model to the component that hides it.
  return model;
}

// The names are the link between the parts: the tests spawn by them, kDiggerTree casts
// "TestTrench", and the demon fires "DemonShot". Renaming one means changing its users too.
void RegisterAll(engine::TemplateRegistry& templates) {
  templates.Register("Beholder", [](engine::GameObject& go) {
    engine::MeshShape& model = BuildMob(go, kIdleTree);
    // Sits on the root, not on the body, so hiding the mob has to switch it off separately from
    // the model.
    auto& hitBox = go.AddComponent<engine::BoxCollider>();
    auto material = std::make_shared<engine::Material>("See-through");
    // The alpha of 0.5 is where the fade starts. The waits in the vanishing test are worked out
    // from it, so another alpha would move the moment the body goes off.
    material->SetColor(mobskills::BeholderInvisController::kTintColor, engine::Color{0.5f, 0.5f, 0.9f, 0.5f});
    go.AddComponent<mobskills::BeholderInvisController>().Set({material, &model, &hitBox});
  });
  templates.Register("Digger", [](engine::GameObject& go) {
    engine::MeshShape& model = BuildMob(go, kDiggerTree);
    // Takes the whole Body object, where the beholder takes its mesh. The trench test therefore
    // looks at activeSelf, and the vanishing test at the mesh's enabled flag.
    go.AddComponent<mobskills::MobVisibleController>().SetModelParts({&model.gameObject()});
  });
  templates.Register("TestTrench", [](engine::GameObject& go) {
    // With position sync off, the view does not carry later moves of the root to the other client.
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    engine::GameObject& stones = engine::GameObject::Create("Stones", &go.transform());
    std::vector<engine::GameObject*> row;
    std::vector<engine::NavMeshObstacle*> obstacles;
    // Stone i goes into both lists at the same place, so one index means the same stone in the row
    // and among the obstacles. The names Stone0 to Stone3 are used by the test.
    for (int i = 0; i < kStones; ++i) {
      engine::GameObject& stone = engine::GameObject::Create("Stone" + std::to_string(i), &stones.transform());
      stone.transform().set_localPosition(Vector3(0, 0, kStoneSpacing * static_cast<float>(i)));
      obstacles.push_back(&stone.AddComponent<engine::NavMeshObstacle>());
      row.push_back(&stone);
    }
    skills::StoneBarrierController::Shape shape;
    // Masks hold one bit per layer, hence the shift. The test's wall is on the Walls layer, which
    // is what lets it stop the row of stones.
    shape.castMask = 1u << engine::PhysicsLayers::Player;
    shape.stoneStopHitMask = 1u << engine::PhysicsLayers::Walls;
    auto& trench = go.AddComponent<skills::TrenchController>();
    trench.SetTemplate(shape, &stones, &go, row, nullptr);
    trench.SetDig(0.1f, obstacles);
  });
  templates.Register("TestObstacle", [](engine::GameObject& go) {
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
    go.AddComponent<engine::BoxCollider>();
    go.AddComponent<mobskills::BeholderObstacle>().Set("", &model, kObstacleLife);
  });
  templates.Register("TestTrap", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Triggers);
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    auto& animator = go.AddComponent<engine::Animator>();
    auto& sphere = go.AddComponent<engine::SphereCollider>();
    // A radius of 1 leaves out the heroes waiting 10 units away on either side, whose boxes reach
    // no nearer than 9.5, and takes them in once they are moved to the middle.
    sphere.set_radius(1);
    sphere.set_isTrigger(true);
    skills::ThrowingObjectController::Flight flight;
    // The flight is set by its duration, half a second, well within the 3 s the test allows for
    // the trap to open.
    flight.useTime = true;
    flight.flightTime = 0.5f;
    go.AddComponent<skills::ThrowingObjectController>().SetFlight(std::move(flight));
    // The test asks the heroes for a buff of this same name, so the two strings must agree.
    go.AddComponent<mobskills::CoboldTrapController>().Setup(effects::BuffAssets::Get().Find("CoboldTrapHold"), &animator);
  });
  templates.Register("Demon", [](engine::GameObject& go) {
    BuildMob(go, kIdleTree);
    go.GetComponent<mobs::MobController>()->SetProjectile("DemonShot");
  });
  templates.Register("DemonShot", [](engine::GameObject& go) {
    auto& shot = go.AddComponent<skills::DemonProjectile>();
    shot.SetFlight(2, 10, 0.6f);
    // The last two values are equal, which leaves no spread in the shot's life, so the test can
    // ask for exactly 3 s.
    shot.SetRange({0.1f, kDemonLife, kDemonLife});
  });
  // A hero that can be held.
  templates.Register("HeldHero", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Player);
    go.AddComponent<player::PlayerParams>().maxHp.baseValue = 500;
    go.AddComponent<player::PlayerPerks>();
    go.AddComponent<player::PlayerHealth>();
    // Holds the buffs that the trap test asks about on both clients.
    go.AddComponent<effects::CurrentBuffs>();
    go.AddComponent<engine::BoxCollider>().set_size(Vector3(1, 2, 1));
    // Forces do not move a kinematic body, so the hero stays where the test puts it.
    go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  });
}

// Fixture whose helpers pass view ids and not pointers, because the two clients have separate
// objects for the same id. View and Get turn an id into the copy of client i.
class DiggersAndHiders : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override { Gather(&RegisterAll); }

  // Client i makes and plays its own hero at the point; both clients register it.
  std::int32_t OwnHero(int i, Vector3 position, const char* hero = "TestHero") {
    // Instantiate makes the hero client i's own, unlike the room objects made in Object. An id of
    // 0 stands for a failed creation.
    const std::int32_t id = f.In(i, [&] {
      engine::GameObject* made = realtime::RealtimeClient::Get().Instantiate(hero, position, engine::Quaternion(1, 0, 0, 0), {});
      return made ? made->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
    // Both copies must exist before the next lines dereference them. EXPECT is used because
    // gtest's ASSERT macros return without a value and do not compile in a function that returns
    // one.
    EXPECT_TRUE(f.RunUntil([&] { return Hero(0, id) && Hero(1, id); }));
    // The hero joins the player list on both clients, but it becomes the local player only on
    // client i.
    for (int c = 0; c < 2; ++c) f.In(c, [&] { run::GameManager::Get().TryAddPlayerToList(*Hero(c, id)); });
    f.In(i, [&] { run::GameManager::Get().SetPlayer(*Hero(i, id)); });
    return id;
  }
  // A room object the master makes; its id once client 1 has it.
  std::int32_t Object(const std::string& name, Vector3 at = Vector3(0)) {
    const std::int32_t id = f.In(0, [&] {
      engine::GameObject* go = realtime::RealtimeClient::Get().InstantiateSceneObject(name, at, engine::Quaternion(1, 0, 0, 0), {});
      return go ? go->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
    EXPECT_NE(id, 0);
    // The wait stops as soon as client 1 finds the object, so a caller can still catch that copy
    // in its starting state, as the obstacle test does.
    EXPECT_TRUE(f.RunUntil([&] { return View(1, id) != nullptr; }));
    return id;
  }
  // Null when client i knows no such view, which is how the tests tell that an object has not
  // arrived or has been taken away.
  realtime::NetworkView* View(int i, std::int32_t id) {
    return f.In(i, [id] { return realtime::RealtimeClient::Get().FindView(id); });
  }
  // Gives client i's component, or null when the view is not found. Callers that dereference the
  // result at once need the object to be still there.
  template <class T>
  T* Get(int i, std::int32_t id) {
    return f.In(i, [&] {
      realtime::NetworkView* view = View(i, id);
      return view ? view->GetComponent<T>() : nullptr;
    });
  }
  void Step(double seconds) { f.world.RunFor(seconds); }
};

// Hidden on both clients between the master's two calls: no collider, no bar, the pets' marker set
// and the body off once faded; shown again in its own colour. Client 1's calls are refused.
TEST_F(DiggersAndHiders, TheBeholderVanishesAndReturnsOnBothClientsOnlyAtTheMastersCall) {
  const std::int32_t mob = Spawn("Beholder");
  // Needs all three signs at once, so a false result means just that one of them is missing. This
  // is why the end of the test checks the collider, the bar and the perk one by one.
  const auto hidden = [&](int i) {
    return f.In(i, [&] {
      const auto* perks = On<player::PlayerPerks>(i, mob);
      return perks->HavePerk(player::PerkType::mob_invisible) && !On<engine::BoxCollider>(i, mob)->enabled() &&
             !On<player::MobHealth>(i, mob)->isHpBarShown();
    });
  };
  const auto bodyOn = [&](int i) {
    return f.In(i, [&] { return Mob(i, mob)->transform().Find("Body")->gameObject().GetComponent<engine::MeshShape>()->enabled(); });
  };
  // Sent to Others, client 1's request reaches the master's copy, which must still be visible a
  // second later.
  f.In(1, [&] { On<realtime::NetworkView>(1, mob)->RPC<&mobskills::BeholderInvisController::SetInvisibleRPC>(realtime::RpcTarget::Others); });
  Step(1.0);
  EXPECT_FALSE(hidden(0)) << "only the master hides it";
  // Called on the master alone; client 1 can become hidden only by hearing of it over the network.
  f.In(0, [&] { On<mobskills::BeholderInvisController>(0, mob)->SetInvisible(); });
  ASSERT_TRUE(f.RunUntil([&] { return hidden(0) && hidden(1); }));
  // From 0.5 the alpha rises 0.25 s and falls 0.33 s.
  Step(0.4);
  // The fade takes 0.25 + 0.33 = 0.58 s, so the body is still drawn at 0.4 s and must be off at
  // 0.4 + 0.3 = 0.7 s.
  EXPECT_TRUE(bodyOn(0));
  Step(0.3);
  EXPECT_FALSE(bodyOn(0));
  EXPECT_FALSE(bodyOn(1));
  f.In(0, [&] { On<mobskills::BeholderInvisController>(0, mob)->SetVisible(); });
  Step(1.5);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(hidden(i));
    EXPECT_TRUE(f.In(i, [&] { return On<engine::BoxCollider>(i, mob)->enabled() && On<player::MobHealth>(i, mob)->isHpBarShown(); }));
    EXPECT_FALSE(f.In(i, [&] { return On<player::PlayerPerks>(i, mob)->HavePerk(player::PerkType::mob_invisible); }));
    EXPECT_TRUE(bodyOn(i));
    EXPECT_EQ(f.In(i, [&] { return Mob(i, mob)->transform().Find("Body")->gameObject().GetComponent<engine::MeshShape>()->color(); }),
              kBodyColor);
  }
}

// The obstacle blocks only between its rising and its sinking effect, lifeTime seconds, and the master
// takes it away 3 s later.
TEST_F(DiggersAndHiders, TheBeholdersObstacleCollidesOnlyBetweenItsTwoEffects) {
  const std::int32_t obstacle = Object("TestObstacle");
  // Client 1's copy has just arrived: still under the floor.
  const auto standing = [&](int i) { return f.In(i, [&] { return Get<mobskills::BeholderObstacle>(i, obstacle)->standing(); }); };
  // Looks at the model, apart from standing(), because the two change at different moments while
  // the obstacle sinks.
  const auto modelShown = [&](int i) {
    return f.In(i, [&] { return View(i, obstacle)->transform().Find("Model")->gameObject().activeSelf(); });
  };
  EXPECT_FALSE(standing(1));
  EXPECT_FALSE(modelShown(1));
  ASSERT_TRUE(f.RunUntil([&] { return standing(1); }, 1.0));
  EXPECT_TRUE(modelShown(1));
  // Both times are read on client 1's clock, so the delay of the message that created the obstacle
  // drops out of the difference.
  const double rose = f.In(1, [] { return static_cast<double>(engine::Time::time()); });
  ASSERT_TRUE(f.RunUntil([&] { return !standing(1); }, kObstacleLife + 1.0));
  const double sank = f.In(1, [] { return static_cast<double>(engine::Time::time()); });
  // A change is noticed only between steps of the world, hence the room of 2/60 s, about 0.033 s,
  // around the 2 s.
  EXPECT_NEAR(sank - rose, kObstacleLife, 2.0 / 60.0);
  EXPECT_TRUE(modelShown(1)) << "the model sinks 0.1 s after the collider goes";
  Step(0.2);
  EXPECT_FALSE(modelShown(1));
  // Now 0.2 + 2.5 = 2.7 s have passed since the sinking, just short of the master's 3 s. The last
  // wait runs to 4.2 s, by which time both copies must be gone.
  Step(2.5);
  EXPECT_NE(View(0, obstacle), nullptr) << "the master waits 3 s after the sinking";
  EXPECT_TRUE(f.RunUntil([&] { return View(0, obstacle) == nullptr && View(1, obstacle) == nullptr; }, 1.5));
}

// A wall between stone 0 and stone 1: no other stone comes up, and the caster surfaces at stone 0
// after one frame, visible again. Client 1 cannot start a dig.
TEST_F(DiggersAndHiders, ATrenchWhoseFirstSegmentIsBlockedShowsOnlyStoneZeroAndTheCasterSurfacesThere) {
  const std::int32_t hero = OwnHero(1, Vector3(0, 0, 10));
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] {
      // The wall is a plain local object without a view, so it has to be built on both clients.
      engine::GameObject& wall = engine::GameObject::Create("Wall");
      wall.set_layer(engine::PhysicsLayers::Walls);
      // Its centre is at z 0.75 and it is 0.2 thick, so it covers z 0.65 to 0.85 and touches
      // neither stone 0 at 0 nor stone 1 at 1.5.
      wall.transform().set_position(Vector3(0, 0.5f, kStoneSpacing * 0.5f));
      wall.AddComponent<engine::BoxCollider>().set_size(Vector3(4, 2, 0.2f));
    });
  }
  // This trench lies 20 units aside, away from the wall and the real dig.
  const std::int32_t refused = Object("TestTrench", Vector3(20, 0, 0));
  f.In(1, [&] { View(1, refused)->RPC<&skills::TrenchController::CastTrenchRPC>(realtime::RpcTarget::Others, std::int32_t{0}, std::int32_t{5}); });
  Step(0.5);
  EXPECT_FALSE(f.In(0, [&] { return View(0, refused)->transform().Find("Stones")->gameObject().activeSelf(); }));

  const std::int32_t mob = Spawn("Digger");
  // The target is client i's own copy of the hero. The tree must be enabled before the event is
  // sent, since its first task waits for that event, and the target must be set before the cast
  // reads it.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      auto* tree = On<engine::bt::BehaviourTree>(i, mob);
      tree->SetVariableValue("target", engine::Ref<engine::GameObject>(Hero(i, hero)));
      tree->EnableTree();
      tree->SendEvent("Agro");
    });
  }
  const auto body = [&] { return f.In(0, [&] { return Mob(0, mob)->transform().Find("Body")->gameObject().activeSelf(); }); };
  ASSERT_TRUE(f.RunUntil([&] { return !body(); }, 2.0)) << "the caster dives after its wind-up";
  // Two trenches exist on the master by now. The one whose view id is not the refused one is the
  // one the mob has dug.
  skills::TrenchController* trench = f.In(0, [&] {
    skills::TrenchController* dug = nullptr;
    for (skills::TrenchController* made : engine::FindObjectsOfType<skills::TrenchController>()) {
      if (made->GetComponent<realtime::NetworkView>()->viewID() != refused) dug = made;
    }
    return dug;
  });
  ASSERT_NE(trench, nullptr);
  ASSERT_TRUE(f.RunUntil([&] { return body(); }, 1.0));
  f.In(0, [&] {
    EXPECT_EQ(trench->curStone(), 0);
    const engine::Transform& stones = trench->transform().Find("Stones")->gameObject().transform();
    EXPECT_TRUE(stones.gameObject().activeSelf());
    EXPECT_TRUE(stones.Find("Stone0")->gameObject().activeSelf());
    for (int s = 1; s < kStones; ++s) EXPECT_FALSE(stones.Find("Stone" + std::to_string(s))->gameObject().activeSelf()) << s;
    // Compared with a small tolerance because the mob must have been moved onto the stone, not
    // just near it.
    EXPECT_LT(glm::distance(Mob(0, mob)->transform().position(), stones.Find("Stone0")->position()), 1e-4f);
    EXPECT_FALSE(stones.Find("Stone0")->gameObject().GetComponent<engine::NavMeshObstacle>()->enabled());
  });
  EXPECT_EQ(HeroHealth(1, hero), 500) << "no stone came up near the hero";
}

// An open trap that two heroes step into in one frame: each owner reports its own, every report is
// played, and both heroes are held where they are owned and on the master. A report naming another
// client's hero is dropped; client 1 cannot open it.
TEST_F(DiggersAndHiders, TwoHeroesEnteringTheOpenTrapBothGetItsHold) {
  // The elements of a braced list are evaluated in order, so client 0's hero is complete before
  // client 1's is made.
  const std::int32_t heroes[2] = {OwnHero(0, Vector3(10, 0, 0), "HeldHero"), OwnHero(1, Vector3(-10, 0, 0), "HeldHero")};
  const std::int32_t trap = Object("TestTrap", Vector3(0, 1, 0));
  const auto open = [&](int i) { return f.In(i, [&] { return Get<mobskills::CoboldTrapController>(i, trap)->open(); }); };
  // Reaches the master from client 1 while the trap is still closed, and must not open it.
  f.In(1, [&] { View(1, trap)->RPC<&mobskills::CoboldTrapController::ActivateTrapRPC>(realtime::RpcTarget::Others, std::int32_t{-1}); });
  Step(0.3);
  EXPECT_FALSE(open(0));
  // The throw is started on the master alone, yet the trap must open on both clients.
  f.In(0, [&] { Get<skills::ThrowingObjectController>(0, trap)->Run(Vector3(0, 0, 0), nullptr); });
  ASSERT_TRUE(f.RunUntil([&] { return open(0) && open(1); }, 3.0));
  EXPECT_NEAR(f.In(0, [&] { return View(0, trap)->transform().position().y; }), mobskills::CoboldTrapController::kOpenHeight, 1e-4f);
  // Client 1 names client 0's hero: not its own, dropped.
  f.In(1, [&] { View(1, trap)->RPC<&mobskills::CoboldTrapController::DetonateTrapRPC>(realtime::RpcTarget::All, heroes[0]); });
  Step(0.3);
  EXPECT_TRUE(open(0));
  // Both heroes are moved, each by its owner, before the world runs again. A step between the two
  // moves would let the first hero set off the trap alone.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] { View(i, heroes[i])->transform().set_position(Vector3(0, 0.25f, 0)); });
  }
  const auto held = [&](int i, std::int32_t hero) {
    return f.In(i, [&] { return View(i, hero)->GetComponent<effects::CurrentBuffs>()->HaveBuff("CoboldTrapHold"); });
  };
  // Covers each owner for its own hero and the master for client 1's hero; the fourth pairing is
  // checked below and must stay without the buff.
  ASSERT_TRUE(f.RunUntil([&] { return held(0, heroes[0]) && held(0, heroes[1]) && held(1, heroes[1]); }, 1.0));
  EXPECT_FALSE(open(0));
  EXPECT_FALSE(held(1, heroes[0])) << "client 1 neither owns client 0's hero nor is the master";
  EXPECT_TRUE(f.RunUntil([&] { return View(0, trap) == nullptr && View(1, trap) == nullptr; }, 3.0)) << "gone after the hold";
}

// A demon shot whose shortest and longest life are equal lives exactly that on both clients; one that
// touches client 1's hero hurts it once, on client 1, and the master bursts its copy.
TEST_F(DiggersAndHiders, ADemonShotLivesItsFixedLifeAndHurtsTheHeroItTouchesOnce) {
  const std::int32_t mob = Spawn("Demon");
  // The subscriptions below keep a reference to these lists but copy i, as the loop variable is
  // gone by the time a shot is fired.
  std::vector<skills::Projectile*> shots[2];
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] { Mob(i, mob)->onProjectileCast.Subscribe([&shots, i](skills::Projectile& shot) { shots[i].push_back(&shot); }); });
  }
  // Turned by 180 degrees, the first shot flies away from the side where the hero will later
  // stand, and that hero is made only after the shot has ended. Nothing cuts its life short.
  f.In(0, [&] { Mob(0, mob)->CastProjectile(30, engine::Quat::Euler(0, 180, 0), 0, "", -1, false, 0); });
  const double fired = f.In(0, [] { return static_cast<double>(engine::Time::time()); });
  ASSERT_TRUE(f.RunUntil([&] { return !shots[0].empty() && !shots[1].empty(); }, 1.0));
  for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(f.In(i, [&] { return shots[i][0]->GetFullLifetTime(); }), kDemonLife) << i;
  ASSERT_TRUE(f.RunUntil([&] { return !f.In(0, [&] { return shots[0][0]->isRunning(); }); }, kDemonLife + 1.0));
  // The start was read right after the cast with no step between, so 3/60 s, or 0.05 s, is enough
  // room around the 3 s.
  EXPECT_NEAR(f.In(0, [] { return static_cast<double>(engine::Time::time()); }) - fired, kDemonLife, 3.0 / 60.0);

  const std::int32_t hero = OwnHero(1, Vector3(0, 0, 3));
  int hits = 0;
  f.In(1, [&] {
    Hero(1, hero)->GetComponent<player::PlayerHealth>()->onGetDamaged.Subscribe([&hits](int, engine::GameObject*, const std::any*) { ++hits; });
  });
  // Emptied so that index 0 means the second shot from here on; the subscriptions go on filling
  // the same lists.
  shots[0].clear();
  shots[1].clear();
  f.In(0, [&] { Mob(0, mob)->CastProjectile(30, engine::Quat::Euler(0, 0, 0), 0, "", -1, false, 0); });
  ASSERT_TRUE(f.RunUntil([&] { return HeroHealth(1, hero) < 500; }, 3.0));
  EXPECT_TRUE(f.RunUntil([&] { return !f.In(0, [&] { return shots[0][0]->isRunning(); }); }, 1.0)) << "the master bursts its copy";
  // One more second gives a repeated hit the time to show before the hits are counted.
  Step(1.0);
  EXPECT_EQ(hits, 1);
  EXPECT_LT(HeroHealth(1, hero), 500);
  // The lists hold the base type, while checking() belongs to DemonProjectile. The cast holds
  // because the demon's template fires "DemonShot", which is built with that class.
  EXPECT_FALSE(f.In(1, [&] { return static_cast<skills::DemonProjectile*>(shots[1][0])->checking(); }));
}

}  // namespace
}  // namespace diggers_tests
