/*
 * Runs a wave starter on two networked clients and counts the waves it starts on each. SetUp
 * registers two templates per client, one with a trigger child and one without; the master then
 * creates the object, and the tests reach each client's own copy through the view id the copies
 * share. Running a copy's trigger stands for a player using it, and the callback given to the
 * starter adds to that client's count.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/Trigger.h"
#include "src/mobs/WaveStarter.h"
#include "tests/support/NetFixture.h"

namespace {

// Two clients (client 0 the master) with a starter template, with or without its trigger, whose
// wave start counts on the client that runs it.
class WaveStarters : public ::testing::Test {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) {
      f.In(i, [this, i] {
        const auto make = [this, i](bool withTrigger) {
          // This runs later, when the template is instantiated, so the client index and the flag
          // are captured by value. Without its trigger link the starter is set up with the links'
          // default.
          return [this, i, withTrigger](engine::GameObject& go) {
            engine::GameObject& prompt = engine::GameObject::Create("InteractUI");
            prompt.transform().SetParent(&go.transform(), false);
            mobs::WaveStarter::Links links;
            links.interactUI = &prompt;
            if (withTrigger) {
              engine::GameObject& trigger = engine::GameObject::Create("WaveStartTrigger");
              trigger.transform().SetParent(&go.transform(), false);
              links.waveStartTrigger = &trigger.AddComponent<dungeon::Trigger>();
            }
            auto& starter = go.AddComponent<mobs::WaveStarter>();
            starter.Setup(links);
            // Each client's template binds its own index, so a wave started on client 1 would show
            // in started[1] and not be mistaken for the master's.
            starter.SetWaveStart([this, i] { ++started[i]; });
          };
        };
        engine::TemplateRegistry::Get().Register("WaveStarter", make(true));
        engine::TemplateRegistry::Get().Register("BareWaveStarter", make(false));
      });
    }
  }
  // The master creates it; its object on client i once that client has it.
  engine::GameObject* Create(const char* name) {
    // The id leaves the master's context instead of the pointer, because it is what finds the
    // matching object on client 1. A failed creation gives 0.
    const std::int32_t id = f.In(0, [&] {
      engine::GameObject* go = realtime::RealtimeClient::Get().InstantiateSceneObject(name, engine::Vector3(0),
                                                                                      engine::Quat::identity(), {});
      return go ? go->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
    EXPECT_TRUE(f.RunUntil([&] { return Object(1, id) != nullptr; }));
    return Object(0, id);
  }
  engine::GameObject* Object(int i, std::int32_t id) {
    return f.In(i, [id]() -> engine::GameObject* {
      realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(id);
      return view ? &view->gameObject() : nullptr;
    });
  }
  // Finds the child by the name SetUp gave it and returns null for a starter built without one, so
  // callers that dereference the result need the full template.
  static dungeon::Trigger* TriggerOf(engine::GameObject& starter) {
    engine::Transform* child = starter.transform().Find("WaveStartTrigger");
    return child ? child->gameObject().GetComponent<dungeon::Trigger>() : nullptr;
  }
  static bool PromptShown(engine::GameObject& starter) { return starter.transform().Find("InteractUI")->gameObject().activeSelf(); }

  testing_support::NetFixture f;
  int started[2] = {0, 0};
};

TEST_F(WaveStarters, UsingTheStarterStartsTheWaveOnTheMasterOnly) {
  engine::GameObject* created = Create("WaveStarter");
  ASSERT_NE(created, nullptr);
  const std::int32_t id = f.In(0, [&] { return created->GetComponent<realtime::NetworkView>()->viewID(); });
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* starter = Object(i, id);
    ASSERT_NE(starter, nullptr);
    EXPECT_TRUE(f.In(i, [&] { return PromptShown(*starter); })) << "client " << i;
    // A player uses it on each client: only the master's trigger runs its listeners.
    f.In(i, [&] { TriggerOf(*starter)->Run(0); });
  }
  EXPECT_EQ(started[0], 1);
  EXPECT_EQ(started[1], 0);
}

TEST_F(WaveStarters, AStarterWithoutATriggerNeverShowsItsPromptNorStartsAWave) {
  engine::GameObject* starter = Create("BareWaveStarter");
  ASSERT_NE(starter, nullptr);
  EXPECT_FALSE(f.In(0, [&] { return PromptShown(*starter); }));
  f.In(0, [&] {
    // Runs whatever triggers client 0 has, so a starter that had made one for itself would be
    // caught here.
    for (dungeon::Trigger* trigger : engine::FindObjectsOfType<dungeon::Trigger>()) trigger->Run(0);
  });
  EXPECT_EQ(started[0], 0);
}

}  // namespace
