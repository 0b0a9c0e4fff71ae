/*
 * Throws objects in a simulated session of two clients, where client 0 is the master, and checks
 * the flight of each client's own copy. The rows of kThrows feed both the templates registered in
 * SetUp and the parameterised test, tied together by the name "Shell" plus the row's name. In that
 * test the throw starts from a behaviour tree on client 0, and the Heard component on each copy
 * counts what that copy raises. Code for one client runs inside f.In(i, ...), while f.world.RunFor
 * and f.RunUntil move time on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"
#include "tests/mobai/MobFightNet.h"
#include "tests/support/LogLines.h"

namespace {

using engine::Vector3;
using skills::ThrowingObjectController;

// What a thrown object's listener heard on one client.
class Heard final : public engine::Component {
 public:
  int runs = 0;
  int landings = 0;
};

// The master's mob throws "shell" at "point" once.
const char* kThrowTree = R"({
  "variables": [{"name": "shell", "type": "String"}, {"name": "point", "type": "Vector3"}],
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [
    {"task": "IsMaster"},
    {"task": "SpawnThrowingObject", "throwingObject": {"shared": "shell"}, "point": {"shared": "point"}, "damage": 5}]}})";

// Parsed on the first call and kept until the program ends, so that each thrower made from the
// template is given the same asset.
const engine::bt::TreeAsset& ThrowTree() {
  static const engine::bt::TreeAsset asset =
      engine::DataReader(engine::Json::parse(kThrowTree), "throw.json").As<engine::bt::TreeAsset>();
  return asset;
}

// A lift of 2 at mid-flight, none at the ends.
engine::AnimationCurve Arc() { return engine::AnimationCurve({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}}); }

// useTime picks what sets the length of the flight: flightTime when true, distance over speed when
// false. The name becomes part of a template name and of a test name, so it must be unique and
// hold only letters, digits and underscores.
struct Throw {
  const char* name;
  bool useTime;
  float speed;
  float flightTime;
  Vector3 drop;
  float expectedFlightTime;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Throw& t, std::ostream* os) { *os << t.name; }

const Throw kThrows[] = {
    // distance / speed
    {"Speed5Over10Units", false, 5, 0, Vector3(10, 0, 0), 2.0f},
    // The straight part covers the drop once: it lands on the point, not 1.5 under it.
    {"APointOneAndAHalfBelow", false, 5, 0, Vector3(3, -1.5f, 4), 5.2201533f / 5.0f},
    {"SpeedZeroLandsAtOnce", false, 0, 0, Vector3(5, 0, 0), 0.0f},
    {"FlightTimeZeroLandsAtOnce", true, 0, 0, Vector3(5, 0, 0), 0.0f},
    {"FlightTimeOnTheSpot", true, 0, 1.5f, Vector3(0, 0, 0), 1.5f},
};

class ThrownObjects : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override {
    Gather([](engine::TemplateRegistry& templates) {
      for (const Throw& t : kThrows) {
        templates.Register(std::string("Shell") + t.name, [t](engine::GameObject& go) {
          // With position sync off, the place where client 1's copy ends up comes from its own
          // flight and not from the master's transform.
          go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
          auto& thrower = go.AddComponent<ThrowingObjectController>();
          ThrowingObjectController::Flight flight;
          flight.useTime = t.useTime;
          flight.speed = t.speed;
          flight.flightTime = t.flightTime;
          flight.yCurve = Arc();
          flight.yCurveIntencity = 2;
          thrower.SetFlight(std::move(flight));
          // The two subscriptions keep a reference to this component, so it has to stay on the
          // object for as long as the thrower can raise its events.
          Heard& heard = go.AddComponent<Heard>();
          thrower.onRun().Subscribe([&heard] { ++heard.runs; });
          thrower.onLanded().Subscribe([&heard] { ++heard.landings; });
        });
      }
      // Has a view, so it can be spawned for both clients, but nothing that could fly it.
      templates.Register("Plain", [](engine::GameObject& go) { go.AddComponent<realtime::NetworkView>(); });
      templates.Register("Thrower", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
        go.AddComponent<player::MobHealth>();
        go.AddComponent<engine::bt::BehaviourTree>().SetAsset(ThrowTree());
      });
    });
    thrower_ = Spawn("Thrower");
  }
  // The master's thrower throws the template at the point.
  void ThrowAt(const std::string& shell, Vector3 point) {
    // Both variables are set before the tree is enabled: it does not restart when complete, so its
    // single run must already find them.
    f.In(0, [&] {
      auto* tree = On<engine::bt::BehaviourTree>(0, thrower_);
      tree->SetVariableValue("shell", shell);
      tree->SetVariableValue("point", point);
      tree->EnableTree();
    });
  }
  // Client i's copy of the first object of that name; nullptr while it has none.
  engine::GameObject* Thrown(int i, const std::string& name) {
    // Matches by prefix, so no row's name may be the beginning of another's. Objects without a
    // NetworkView are not found.
    return f.In(i, [&]() -> engine::GameObject* {
      for (realtime::NetworkView* view : engine::FindObjectsOfType<realtime::NetworkView>()) {
        if (view->gameObject().name().starts_with(name)) return &view->gameObject();
      }
      return nullptr;
    });
  }

  // The network id of the thrower, the same on both clients; Mob(i, thrower_) turns it into client
  // i's own copy.
  std::int32_t thrower_ = 0;
};

class ThrownFlights : public ThrownObjects, public ::testing::WithParamInterface<Throw> {};

// One call flies every client's copy: each hears onRun once, flies as long as the distance and
// speed (or the authored time) say, and lands once on the drop point.
TEST_P(ThrownFlights, EveryClientFliesItsCopyToTheDropPointAndLandsOnce) {
  const Throw& t = GetParam();
  const std::string shell = std::string("Shell") + t.name;
  ThrowAt(shell, t.drop);
  // Both copies must exist before the next wait, which dereferences what Thrown returns.
  ASSERT_TRUE(f.RunUntil([&] { return Thrown(0, shell) && Thrown(1, shell); }));
  ASSERT_TRUE(f.RunUntil([&] {
    return f.In(0, [&] { return Thrown(0, shell)->GetComponent<Heard>()->runs; }) == 1 &&
           f.In(1, [&] { return Thrown(1, shell)->GetComponent<Heard>()->runs; }) == 1;
  }));
  // Stops 0.1 s short of the landing: a flight of 2 s is looked at after 1.9 s. Flights of zero
  // length are skipped here, since they may have landed already.
  if (t.expectedFlightTime > 0.2f) {
    f.world.RunFor(t.expectedFlightTime - 0.1f);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(f.In(i, [&] { return Thrown(i, shell)->GetComponent<Heard>()->landings; }), 0) << i;
    }
  }
  // Carries every row past its end: 1.9 + 0.3 = 2.2 s for the flight of 2 s.
  f.world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    f.In(i, [&] {
      engine::GameObject& go = *Thrown(i, shell);
      const auto* thrower = go.GetComponent<ThrowingObjectController>();
      EXPECT_NEAR(thrower->flightTime(), t.expectedFlightTime, 1e-4f);
      EXPECT_FALSE(thrower->isFlying());
      EXPECT_EQ(go.GetComponent<Heard>()->runs, 1);
      EXPECT_EQ(go.GetComponent<Heard>()->landings, 1);
      EXPECT_LT(glm::distance(go.transform().position(), t.drop), 1e-3f);
      // The owner is the copy of the thrower in the same client, not the master's object.
      EXPECT_EQ(thrower->owner(), &Mob(i, thrower_)->gameObject());
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Throws, ThrownFlights, ::testing::ValuesIn(kThrows),
                         [](const testing::TestParamInfo<Throw>& info) { return std::string(info.param.name); });

// Only the master starts a throw: a call from another client is refused and flies nothing.
TEST_F(ThrownObjects, AThrowFromAClientThatIsNotMasterIsRefused) {
  const std::string shell = std::string("Shell") + kThrows[0].name;
  // Creates the shell on the master without throwing it, so a run counted later could only come
  // from the refused call.
  const std::int32_t id = f.In(0, [&] {
    return f.client(0).InstantiateSceneObject(shell, Vector3(0), engine::Quaternion(1, 0, 0, 0))
        ->GetComponent<realtime::NetworkView>()->viewID();
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return f.client(1).FindView(id) != nullptr; }); }));
  const std::int32_t sender = f.In(1, [&] { return f.client(1).localPlayer()->actorNumber; });
  // Taken just before the call, so that the rise of exactly one below belongs to it.
  const std::int64_t refusedBefore = f.client(0).refusedCalls().from(sender);
  f.In(1, [&] {
    f.client(1).FindView(id)->RPC<&ThrowingObjectController::RunRPC>(realtime::RpcTarget::Others, Vector3(10, 0, 0),
                                                                      std::int32_t{0});
  });
  f.world.RunFor(0.3);
  EXPECT_EQ(f.client(0).refusedCalls().from(sender), refusedBefore + 1);
  f.In(0, [&] {
    EXPECT_EQ(f.client(0).FindView(id)->GetComponent<Heard>()->runs, 0);
    EXPECT_FALSE(f.client(0).FindView(id)->GetComponent<ThrowingObjectController>()->isFlying());
  });
}

// A template that cannot fly is logged and taken away again, never thrown.
TEST_F(ThrownObjects, ATemplateWithoutAThrowerIsLoggedAndRemoved) {
  testing_support::LogLines log;
  ThrowAt("Plain", Vector3(4, 0, 0));
  f.world.RunFor(0.5);
  EXPECT_TRUE(log.Has("\"Plain\" has no ThrowingObjectController; not thrown"));
  EXPECT_EQ(Thrown(0, "Plain"), nullptr);
  EXPECT_EQ(Thrown(1, "Plain"), nullptr);
}

// A throw of this client only says nothing to the listeners that prepare on onRun, and lands all
// the same; nothing reaches the other client.
TEST_F(ThrownObjects, ALocalThrowRaisesNoOnRunAndLandsOnlyHere) {
  const std::string shell = std::string("Shell") + kThrows[0].name;
  // Made straight from the template and not through the client, so no copy is created for client
  // 0.
  engine::GameObject* local = f.In(1, [&] {
    engine::GameObject& go = engine::TemplateRegistry::Get().Find(shell)->Instantiate();
    go.GetComponent<ThrowingObjectController>()->RunLocaly(Vector3(10, 0, 0), go);
    return &go;
  });
  // The flight takes 10 / 5 = 2 s; the rest is margin for the landing.
  f.world.RunFor(2.3);
  f.In(1, [&] {
    EXPECT_EQ(local->GetComponent<Heard>()->runs, 0);
    EXPECT_EQ(local->GetComponent<Heard>()->landings, 1);
    EXPECT_LT(glm::distance(local->transform().position(), Vector3(10, 0, 0)), 1e-3f);
  });
  EXPECT_EQ(Thrown(0, shell), nullptr);
}

}  // namespace
