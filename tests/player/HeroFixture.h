#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "realtime/NetworkView.h"
#include "tests/support/RoomFixture.h"

namespace player_tests {

// Two clients over a link of 50 ms each way, each with the run scene's joystick and HUD and the
// game's hero template; client 0 owns the hero, client 1 holds its copy. The hero is created with
// the named model.
class HeroFixture : public ::testing::Test {
 protected:
  explicit HeroFixture(const std::string& modelName = "model");

  engine::GameObject& Hero(int client) { return room.client(client).FindView(heroId)->gameObject(); }
  template <class T>
  T& On(int client) {
    return *Hero(client).GetComponent<T>();
  }
  engine::Vector3 Position(int client) { return Hero(client).transform().position(); }
  void Wait(double seconds) { room.world.RunFor(seconds); }
  template <class F>
  auto In(int client, F&& f) {
    return room.world.In(client, std::forward<F>(f));
  }

  // A finger of the owner's client: down at from, then held at to.
  void Touch(engine::Vector2 from, engine::Vector2 to);
  void Lift();

  testing_support::RoomFixture room;
  std::int32_t heroId = 0;
};

}  // namespace player_tests
