/*
 * Tests the controller that switches a main particle effect and named extra ones, first between
 * two clients in a room and then on a single client. In the room, client 1 instantiates a template
 * that both clients have registered, and each client's copy is found through the shared view id.
 * Calls are made inside the acting client's context, and the room then runs until both copies
 * agree or a fixed time has passed. The single-client tests call the controller directly to check
 * its sweep, its start effect and its delayed stop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/effects/ParticleSystem.h"
#include "realtime/NetworkView.h"
#include "src/settings/fx/ParticleController.h"
#include "tests/support/RoomFixture.h"
#include "tests/support/TestWorld.h"

namespace {

using settings::ParticleController;

// Playing on awake is switched off so that an effect emits only once the controller starts it; the
// tests rely on all effects being off at first.
engine::ParticleSystem& AddEffect(engine::GameObject& parent, const std::string& name) {
  auto& particles = engine::GameObject::Create(name, &parent.transform()).AddComponent<engine::ParticleSystem>();
  particles.set_playOnAwake(false);
  return particles;
}

// The effect object: a main effect and one named "Sparks", each on its own child, so switching
// one never reaches the other.
void BuildBrazier(engine::GameObject& go) {
  engine::ParticleSystem& main = AddEffect(go, "Flame");
  engine::ParticleSystem& sparks = AddEffect(go, "Sparks");
  auto& controller = go.AddComponent<ParticleController>();
  controller.SetParticles(&main);
  controller.SetAdditionalParticles({{"Sparks", &sparks}});
}

// The log lines each client writes while it lives.
class ClientLog {
 public:
  ClientLog() {
    // Lines without a context belong to no client and are skipped. The text is copied into a
    // string so that it can be compared after the callback has returned.
    id_ = engine::Log::AddListener([this](const engine::LogMessage& m) {
      if (m.context) lines_.push_back({m.context, std::string(m.message)});
    });
  }
  // The listener captures this object, so it has to be removed before the object goes.
  ~ClientLog() { engine::Log::RemoveListener(id_); }
  int Count(const engine::Context& ctx, const std::string& text) const {
    int n = 0;
    for (const auto& [where, line] : lines_) n += where == &ctx && line == text;
    return n;
  }

 private:
  std::uint64_t id_ = 0;
  std::vector<std::pair<const engine::Context*, std::string>> lines_;
};

// Two clients in one room; client 1 owns the brazier, client 0 is the master.
class ParticleControllerNet : public ::testing::Test {
 protected:
  // Both clients register the template before it is instantiated, because each builds its own copy
  // from the name.
  ParticleControllerNet() : room(2) {
    for (int i = 0; i < 2; ++i) {
      engine::ContextScope scope(room.ctx(i));
      engine::TemplateRegistry::Get().Register("Brazier", BuildBrazier);
    }
    room.Gather("fx", {}, 2);
    viewId = room.world.In(1, [&] {
      return room.client(1).Instantiate("Brazier", engine::Vector3(0), engine::Quat::identity())->GetComponent<realtime::NetworkView>()->viewID();
    });
    // Client 0 gets its copy only after the room has run for a while. EXPECT is used because the
    // fatal ASSERT macros cannot stand in a constructor.
    EXPECT_TRUE(room.RunUntil([&] { return On(0) && On(1); }));
  }
  // Null while the client has no copy yet, which the constructor's wait relies on. Later callers
  // use the result without a check.
  ParticleController* On(int client) {
    realtime::NetworkView* view = room.client(client).FindView(viewId);
    return view ? view->GetComponent<ParticleController>() : nullptr;
  }
  // Enters the client's context first, so the call is made as that client and on its own copy.
  template <class F>
  void Send(int client, F&& send) {
    engine::ContextScope scope(room.ctx(client));
    send(*On(client));
  }
  bool Named(int client, const std::string& name) { return On(client)->Named(name)->isEmitting(); }
  bool Main(int client) { return On(client)->particles()->isEmitting(); }
  // The condition never holds, so this runs the full 0.5 s. It is for checks that nothing
  // happened, where there is no change to wait for.
  void Settle() { room.RunUntil([] { return false; }, 0.5); }

  testing_support::RoomFixture room;
  std::int32_t viewId = 0;
};

TEST_F(ParticleControllerNet, ANamedParticleEnabledByItsOwnerShowsOnBoth) {
  EXPECT_FALSE(Main(0) || Main(1) || Named(0, "Sparks") || Named(1, "Sparks"));
  Send(1, [](ParticleController& c) { c.EnableParticlesNet("Sparks"); });
  ASSERT_TRUE(room.RunUntil([&] { return Named(0, "Sparks") && Named(1, "Sparks"); }));
  EXPECT_FALSE(Main(0) || Main(1));

  Send(1, [](ParticleController& c) { c.EnableParticlesNet(); });
  ASSERT_TRUE(room.RunUntil([&] { return Main(0) && Main(1); }));
  Send(1, [](ParticleController& c) { c.DisableParticlesNet("Sparks"); });
  ASSERT_TRUE(room.RunUntil([&] { return !Named(0, "Sparks") && !Named(1, "Sparks"); }));
  Send(1, [](ParticleController& c) { c.DisableParticlesNet(); });
  ASSERT_TRUE(room.RunUntil([&] { return !Main(0) && !Main(1); }));
}

TEST_F(ParticleControllerNet, OnlyTheOwnerSwitchesTheEffectForOthers) {
  // Gives the owner's copy a sweep that starts at 60 degrees, so an accepted AnimateNet would turn
  // it away from 0 and be seen in the last check.
  Send(1, [](ParticleController& c) { c.SetAnimation(60, -60, 0.5f); });
  const std::int32_t master = room.world.In(0, [&] { return room.client(0).localActorNumber(); });
  // The master is not the owner: its own copy plays (a local handler), the owner's does not.
  Send(0, [](ParticleController& c) { c.EnableParticlesNet(); });
  Send(0, [](ParticleController& c) { c.EnableParticlesNet("Sparks"); });
  Send(0, [](ParticleController& c) { c.AnimateNet(); });
  Settle();
  EXPECT_FALSE(Main(1));
  EXPECT_FALSE(Named(1, "Sparks"));
  // The owner counts refusals by sender: one for each of the master's three calls.
  EXPECT_EQ(room.client(1).refusedCalls().from(master), 3);
  EXPECT_EQ(engine::Quat::EulerAngles(On(1)->particles()->transform().localRotation()).x, 0) << "the owner's copy did not sweep";
}

TEST_F(ParticleControllerNet, AMissingNameLogsOnEveryClientAndEmptyNamesSendNothing) {
  ClientLog log;
  Send(1, [](ParticleController& c) { c.EnableParticlesNet("Smoke"); });
  Send(1, [](ParticleController& c) { c.EnableParticlesNet(""); });
  Send(1, [](ParticleController& c) { c.DisableParticlesNet(""); });
  Settle();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(log.Count(room.ctx(i), "Particle: Smoke is not setted to Brazier(Clone)"), 1) << "client " << i;
    // An empty name that did reach a client would leave this line, with two spaces where the name
    // belongs. None may appear, while the unknown name Smoke is logged once on each client.
    EXPECT_EQ(log.Count(room.ctx(i), "Particle:  is not setted to Brazier(Clone)"), 0) << "client " << i;
  }
  EXPECT_FALSE(Main(0) || Main(1));
}

// One client without a room: the local operations.
class ParticleControllerLocal : public ::testing::Test {
 protected:
  ParticleControllerLocal() : world(1), scope(world.client(0)) {}
  testing_support::TestWorld world;
  engine::ContextScope scope;
};

// Brings an angle from 0 to 360 into -180 to 180, so 300 reads as -60 and can be compared with the
// sweep's end.
float AngleX(const engine::Transform& t) {
  float x = engine::Quat::EulerAngles(t.localRotation()).x;
  return x > 180 ? x - 360 : x;
}

TEST_F(ParticleControllerLocal, TheSweepTurnsFromStartTowardsEndAndAZeroTimeOnlySetsTheStart) {
  struct Case {
    float animateTime;
    double after;
    float lowest, highest;
  };
  // A time of 0 stays at the start angle of 60. A one-second sweep covers 120 degrees, so after
  // 0.25 s it is near 60 - 30 = 30, and after 2 s it rests at -60. The bounds leave room for the
  // length of a frame.
  for (const Case c : {Case{0, 0.5, 60, 60}, Case{1, 0.25, 25, 35}, Case{1, 2, -60, -55}}) {
    engine::GameObject& go = engine::GameObject::Create("Cannon");
    BuildBrazier(go);
    auto* controller = go.GetComponent<ParticleController>();
    controller->SetAnimation(60, -60, c.animateTime);
    controller->Animate();
    world.RunFor(c.after);
    const float angle = AngleX(controller->particles()->transform());
    EXPECT_GE(angle, c.lowest - 0.5f) << c.animateTime << " after " << c.after;
    EXPECT_LE(angle, c.highest + 0.5f) << c.animateTime << " after " << c.after;
    engine::Destroy(go);
  }
}

TEST_F(ParticleControllerLocal, EveryEnableReplaysTheStartEffectForItsDurationAndDelayedStopWaits) {
  engine::GameObject& go = engine::GameObject::Create("Zone");
  BuildBrazier(go);
  engine::ParticleSystem& burst = AddEffect(go, "Burst");
  auto* controller = go.GetComponent<ParticleController>();
  controller->SetStartParticles(&burst, 1);
  // The second round shows that the effect replays on each enable and not just the first. It lasts
  // 1 s, so after 1.1 s it must have stopped emitting.
  for (int round = 0; round < 2; ++round) {
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_TRUE(burst.isPlaying()) << round;
    world.RunFor(1.1);
    EXPECT_FALSE(burst.isEmitting()) << round;
  }
  controller->EnablePaticles();
  // With a delay of 2 s the effect must still emit at 1.5 s and have stopped by 2.5 s.
  controller->DisableParticlesWithDelay(2);
  world.RunFor(1.5);
  EXPECT_TRUE(controller->particles()->isEmitting());
  world.RunFor(1);
  EXPECT_FALSE(controller->particles()->isEmitting());
}

}  // namespace
