/*
 * Checks that remote calls on level objects and rays are refused when they come from a client that
 * is neither the object's owner nor the master. One parameterized test does all the work: it
 * registers a template with the component under test on three clients, lets one make the object,
 * and has another send the call. The two tables below supply the method name, the component and
 * the arguments, so a new remote call is covered by adding a row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "realtime/NetworkView.h"
#include "src/dungeon/objects/EnergySphereSpawner.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/traders/TraderController.h"
#include "src/items/usable/ItemController.h"
#include "src/skills/attackobjects/MultiRayController.h"
#include "src/skills/rays/ChainCastSkill.h"
#include "src/skills/rays/PowerRaySkill.h"
#include "src/skills/rays/RayController.h"
#include "src/skills/rays/StunRayController.h"
#include "src/skills/rays/StunRaySkill.h"
#include "tests/support/RoomFixture.h"

namespace {

using engine::Value;
using engine::ValueArray;

// A remote call that a third client, neither the object's owner nor the master, forges.
struct ForgedCall {
  // Serves both as the name the call is sent under and as the name of the test case, so it must be
  // unique within its table and hold only characters that GoogleTest accepts in a name.
  const char* method;
  // Puts the component that receives the call on the object; it runs on each client that builds
  // the template.
  std::function<void(engine::GameObject&)> equip;
  ValueArray args;
};

// GoogleTest finds this by argument lookup and prints the method name for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const ForgedCall& c, std::ostream* os) { *os << c.method; }

class ForgedCalls : public ::testing::TestWithParam<ForgedCall> {};

// Client 0 is the master, client 1 makes (owns) the object, client 2 forges the call.
TEST_P(ForgedCalls, TheOwnerAndTheMasterRefuseIt) {
  const ForgedCall& call = GetParam();
  testing_support::RoomFixture f;
  for (int i = 0; i < 3; ++i) {
    engine::ContextScope scope(f.ctx(i));
    // Each client has its own registry and builds its own copy, so the template is needed on all
    // three before the object is made. The reference to call stays valid because GoogleTest keeps
    // the parameter for the whole test.
    engine::TemplateRegistry::Get().Register("Forged", [&](engine::GameObject& go) { call.equip(go); });
  }
  f.Gather("forged");
  std::int32_t viewId = 0;
  {
    engine::ContextScope scope(f.ctx(1));
    // Made in client 1's context, which makes client 1 the owner. The view ID is kept because it
    // names the same object on the other clients.
    viewId = f.client(1).Instantiate("Forged", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
                 ->GetComponent<realtime::NetworkView>()
                 ->viewID();
  }
  // Client 2 needs its copy to send from, as FindView is dereferenced below, and the master needs
  // one for the call to arrive at.
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).FindView(viewId) && f.client(2).FindView(viewId); }));
  {
    engine::ContextScope scope(f.ctx(2));
    // Others leaves out the sender, so the call goes to the master and to the owner, the two
    // clients checked below.
    f.client(2).FindView(viewId)->RPC(call.method, realtime::RpcTarget::Others, std::span<const Value>(call.args));
  }
  f.world.RunFor(0.3);
  // Players are numbered from 1 and clients from 0, so the forging client 2 is player 3. Exactly
  // one refusal is expected on each side: 0 would mean the call was let through or never came.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(f.client(i).refusedCalls().from(3), 1) << call.method << " on client " << i;
}

INSTANTIATE_TEST_SUITE_P(
    LevelObjects, ForgedCalls,
    ::testing::Values(
        ForgedCall{"AskForDropPoint", [](engine::GameObject& go) { dungeon::EnergySphereSpawner::AddTo(go); }, {6.0f}},
        ForgedCall{"SpawnEnergySphere", [](engine::GameObject& go) { dungeon::EnergySphereSpawner::AddTo(go); },
                   {6.0f, engine::Vector3(1, 0, 1)}},
        ForgedCall{"SetRayParamsAndRun", [](engine::GameObject& go) { go.AddComponent<skills::MultiRayController>(); },
                   {engine::Vector3(1, 0, 1), std::int32_t{1}}},
        ForgedCall{"RoomFinishedRPC", [](engine::GameObject& go) { go.AddComponent<dungeon::RoomPlacer>(); }, {}},
        ForgedCall{"DeactivateModelRPC", [](engine::GameObject& go) { go.AddComponent<dungeon::TraderController>(); }, {}},
        ForgedCall{"DestroyVendorSummoningItemRPC", [](engine::GameObject& go) { go.AddComponent<items::ItemController>(); }, {}},
        ForgedCall{"UnuseItemRPC", [](engine::GameObject& go) { go.AddComponent<items::ItemController>(); },
                   {std::string("tkItemCantUse")}}),
    [](const auto& info) { return std::string(info.param.method); });

// Lets a table row name just the component type; the instantiated function converts to the
// std::function in equip.
template <class T>
void Equip(engine::GameObject& go) {
  go.AddComponent<T>();
}

// Integers are written as std::int32_t so that each value is stored with the exact type meant, and
// a list of view IDs is passed as a single argument, not spread over several.
INSTANTIATE_TEST_SUITE_P(
    Rays, ForgedCalls,
    ::testing::Values(
        ForgedCall{"CastRay", Equip<skills::PowerRaySkill>,
                   {std::int32_t{1}, std::int32_t{30}, 0.5f, 1.0f, std::int32_t{0}, 3.0f}},
        ForgedCall{"CastSpell", Equip<skills::ChainCastSkill>, {std::int32_t{1}, engine::Vector3(0, 1, 5)}},
        ForgedCall{"CastStunRay", Equip<skills::StunRaySkill>, {std::int32_t{1}, std::int32_t{30}, std::int32_t{1}}},
        ForgedCall{"PlaySound", Equip<skills::RayController>, {}},
        ForgedCall{"Damage", Equip<skills::RayController>,
                   {std::vector<std::int32_t>{1}, std::int32_t{30}, engine::Vector3(1, 1, 1)}},
        ForgedCall{"DestructObject", Equip<skills::RayController>, {std::int32_t{1}, engine::Vector3(0, 1, 0)}},
        ForgedCall{"HitTarget", Equip<skills::MultiRayController>, {std::int32_t{1}, std::int32_t{1}, engine::Vector3(0)}},
        ForgedCall{"MissTarget", Equip<skills::MultiRayController>, {}},
        ForgedCall{"ApplyStunRayRPC", Equip<skills::StunRayController>, {std::vector<std::int32_t>{1}}}),
    [](const auto& info) { return std::string(info.param.method); });

}  // namespace
