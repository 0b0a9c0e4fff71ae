#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "realtime/NetworkView.h"
#include "tests/support/RoomFixture.h"

namespace player_tests {

// Two clients in one room (client 0 is the master), with the combatant templates on each.
class CombatFixture : public ::testing::Test {
 protected:
  CombatFixture();

  template <class T>
  T* On(int client, std::int32_t viewId) {
    realtime::NetworkView* view = room.client(client).FindView(viewId);
    return view ? view->GetComponent<T>() : nullptr;
  }

  // Runs f in each client's context with that client's component of the view.
  template <class T, class F>
  void OnEach(std::int32_t viewId, F&& f) {
    for (int i = 0; i < 2; ++i) {
      engine::ContextScope scope(room.ctx(i));
      f(i, *On<T>(i, viewId));
    }
  }

  template <class F>
  auto In(int client, F&& f) {
    return room.world.In(client, std::forward<F>(f));
  }

  // A hero owned by that client, alive and past its spawn activation on both once this returns.
  std::int32_t SpawnHero(int client, float hp, const std::string& templateName = "Hero", const std::string& heroName = "hero");
  // A scene object of the master, present on both once this returns.
  std::int32_t SpawnSceneObject(const std::string& templateName);
  // An empty object template of that name on both clients, for pooled effects.
  void RegisterMarker(const std::string& name);
  // That client's active objects of that name.
  std::vector<engine::GameObject*> ActiveNamed(int client, const std::string& name);
  // Steps the world for that long.
  void Wait(double seconds) { room.RunUntil([] { return false; }, seconds); }

  testing_support::RoomFixture room;
};

}  // namespace player_tests
