#pragma once
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "src/core/data/GameEffect.h"
#include "tests/support/RoomFixture.h"

namespace effects_tests {

// An effect that records each application: the game time, the target and what came with it.
class RecordingEffect final : public effects::GameEffect {
 public:
  struct Call {
    double time;
    engine::GameObject* affected;
    engine::GameObject* affecting;
    engine::GameObject* owner;
    std::any data;
  };
  void Apply(engine::GameObject& affected, engine::GameObject* affecting, engine::GameObject* owner,
             const std::any& data) const override;
  std::shared_ptr<std::vector<Call>> calls = std::make_shared<std::vector<Call>>();
};

// Two clients in one room (client 0 the master) with a mob (with its bar and buff icons), a boss, a hero and a pooled particle
// effect "Spark" registered on both; every combatant carries a buff registry, the hero its orbitals and a corpse
// blast of half its base skill power within 4 units after 0.2 s, and its usable items' controller.
class BuffsFixture : public ::testing::Test {
 protected:
  // The world's frame.
  static constexpr double kFrame = 1.0 / 60.0;

  BuffsFixture();

  template <class T>
  T* On(int client, std::int32_t viewId) {
    realtime::NetworkView* view = room.client(client).FindView(viewId);
    return view ? view->GetComponent<T>() : nullptr;
  }
  engine::GameObject& Object(int client, std::int32_t viewId) {
    return room.client(client).FindView(viewId)->gameObject();
  }
  template <class F>
  auto In(int client, F&& f) {
    return room.world.In(client, std::forward<F>(f));
  }
  // A hero owned by that client, alive on both once this returns.
  std::int32_t SpawnHero(int client, float hp = 100);
  // A scene object of the master, present on both once this returns.
  std::int32_t SpawnSceneObject(const std::string& templateName);
  void Wait(double seconds) { room.world.RunFor(seconds); }
  double Now(int client) { return room.ctx(client).time().time; }

  testing_support::RoomFixture room;
};

}  // namespace effects_tests
