/*
 * Checks on two connected clients who hears the sound of a pick-up and whose copy of it
 * disappears. The fixture gives each client a silent audio backend and the same two templates, and
 * the objects are then created over the network and looked up by view id. The test runs twice,
 * once with a sound for everyone and once with a sound for the picker only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/run/GameManager.h"
#include "src/run/PickUp.h"
#include "src/settings/audio/ObjectPickUpSounder.h"
#include "tests/support/NetFixture.h"

namespace {

// `heardByMaster` is the number of times the client that didn't pick up must start the sound.
struct PickUpSoundCase {
  const char* name;
  bool onlyForMe;
  long heardByMaster;
};

class PickUpSoundOnClients : public ::testing::TestWithParam<PickUpSoundCase> {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    // Copied into a local, so the template builders can hold the flag by value.
    const bool onlyForMe = GetParam().onlyForMe;
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&, i] {
        engine::AudioManager& audio = engine::AudioManager::Get();
        audio.AddItem({.name = "testPickUpChime", .clipLength = 1});
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // Ownership passes to the audio manager on the next line, so this pointer is only for
        // reading the started sounds.
        sounds[i] = backend.get();
        audio.SetBackend(std::move(backend));
        // Registered on both clients, because each builds its own copy of a networked object from
        // the template name.
        engine::TemplateRegistry::Get().Register("TestSoundedPickUp", [onlyForMe](engine::GameObject& go) {
          go.AddComponent<settings::ObjectPickUpSounder>().Set("testPickUpChime", "", onlyForMe);
          run::PickUp::AddTo(go, {});
        });
        engine::TemplateRegistry::Get().Register("TestPickingHero", [](engine::GameObject& go) {
          go.set_layer(engine::PhysicsLayers::Player);
          go.AddComponent<engine::CharacterController>();
        });
      });
    }
  }
  // Creates the object on client `i` and returns its view id, the one handle valid on both
  // clients. It waits until both have their copy, so callers can use `View` on either side at
  // once. If creation fails the id is 0.
  std::int32_t Create(int i, const char* name, engine::Vector3 at, bool sceneObject) {
    const std::int32_t id = f.In(i, [&] {
      realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
      engine::GameObject* go = sceneObject ? client.InstantiateSceneObject(name, at, engine::Quaternion(1, 0, 0, 0))
                                           : client.Instantiate(name, at, engine::Quaternion(1, 0, 0, 0));
      return go ? go->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
    EXPECT_TRUE(f.RunUntil([&] { return View(0, id) && View(1, id); }));
    return id;
  }
  realtime::NetworkView* View(int i, std::int32_t id) {
    return f.In(i, [id] { return realtime::RealtimeClient::Get().FindView(id); });
  }
  // Counts only this chime, so other sounds don't disturb the result.
  long Heard(int i) {
    return f.In(i, [&] {
      const std::vector<std::string> started = sounds[i]->started();
      return static_cast<long>(std::count(started.begin(), started.end(), "testPickUpChime"));
    });
  }

  testing_support::NetFixture f;
  engine::NullAudioBackend* sounds[2] = {nullptr, nullptr};
};

// The second client's hero walks into the room's pick-up: its copy there takes it; the master's
// copy, whose local player has no hero in it, does not.
TEST_P(PickUpSoundOnClients, TheTakersSoundPlaysOnEveryClientUnlessItIsForThePickerOnly) {
  const std::int32_t pickUp = Create(0, "TestSoundedPickUp", engine::Vector3(5, 0, 0), true);
  const std::int32_t hero = Create(1, "TestPickingHero", engine::Vector3(-5, 0, 0), false);
  // Only the second client gets a current player. On the first, the same hero is just another
  // networked object.
  f.In(1, [&] { run::GameManager::Get().SetPlayer(View(1, hero)->gameObject()); });
  f.world.RunFor(0.2);
  f.In(1, [&] { View(1, hero)->transform().set_position(engine::Vector3(5, 0, 0)); });
  // The master's copy of the hero is moved as well, so it stands on the pick-up there too. That
  // the pick-up stays is then due to whose hero it is, not to distance.
  f.In(0, [&] { View(0, hero)->transform().set_position(engine::Vector3(5, 0, 0)); });
  f.world.RunFor(0.5);
  EXPECT_EQ(Heard(1), 1);
  EXPECT_EQ(Heard(0), GetParam().heardByMaster);
  EXPECT_EQ(View(1, pickUp), nullptr) << "taken on the picker's client";
  // Must not be null, because the next line reads a component through it.
  ASSERT_NE(View(0, pickUp), nullptr);
  EXPECT_TRUE(f.In(0, [&] { return View(0, pickUp)->GetComponent<run::PickUp>()->isOpen(); })) << "lying on the other";
}

INSTANTIATE_TEST_SUITE_P(Sounders, PickUpSoundOnClients,
                         ::testing::Values(PickUpSoundCase{"ForAll", false, 1}, PickUpSoundCase{"OnlyForMe", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
